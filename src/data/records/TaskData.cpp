/*
 * Decodes a daily task and the answer to claiming it, both from any JSON object.
 */
#include "data/records/TaskData.h"

#include "data/records/JsonFields.h"

using namespace engine;

bool TaskData::decode(const Json& json) {
    if (!json.isObject())
        return false;
    // The level sits in a nested object and is assigned outright, so a task without one falls back
    // to 0, even in a reused record.
    roomLevel = json["achieve"]["lv"].asInt().value_or(0);
    JsonFields(json)
        .integer("id", id)
        .integer("type", type)
        .integer("target", target)
        .text("imgurl", imageUrl)
        .text("title", title)
        .text("desc", description)
        .integer("btn", action)
        .integer("btn2", secondAction)
        .text("btndesc", buttonText)
        .integer("finish", progress)
        .integer("isaward", status);
    return true;
}

bool TaskAwardData::decode(const Json& json) {
    return JsonFields(json).integer("flag", flag).text("msg", message).isObject();
}

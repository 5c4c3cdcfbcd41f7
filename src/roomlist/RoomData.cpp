#include "roomlist/RoomData.h"

#include "data/records/JsonFields.h"

bool RoomActivityInfo::decode(const engine::Json& json) {
    return JsonFields(json)
        .text("ico", icon)
        .text("txt1", firstText)
        .text("txt2", secondText)
        .text("smallico", flag)
        .integer("taskid", activityId)
        .isObject();
}

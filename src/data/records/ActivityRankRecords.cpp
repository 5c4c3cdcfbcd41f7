#include "data/records/ActivityRankRecords.h"

#include "data/records/JsonFields.h"

using namespace engine;

bool ActivityRankItemData::decode(const Json& json) {
    constexpr std::size_t kColumns = 10;
    if (!json.isArray() || json.size() != kColumns)
        return false;
    userId = json.at(0).asInt().value_or(userId);
    rank = json.at(1).asString().value_or(rank);
    imageId = json.at(2).asInt().value_or(imageId);
    imageUrl = json.at(3).asString().value_or(imageUrl);
    valueKind = json.at(4).asInt().value_or(valueKind);
    value = json.at(5).asString().value_or(value);
    name = json.at(6).asString().value_or(name);
    awardState = json.at(7).asInt().value_or(awardState);
    awardText = json.at(8).asString().value_or(awardText);
    note = json.at(9).asString().value_or(note);
    return true;
}

bool ActivityRankData::decode(const Json& json) {
    JsonFields(json["c"]).integer("id", id).texts("tab", tabs);
    return JsonFields(json).records("d", rows).isObject();
}

bool ActivityRankAwardData::decode(const Json& json) {
    if (!json.isObject())
        return false;
    desc4.clear();
    info.awardType = 0;
    JsonFields(json)
        .integer("type", type)
        .text("rankno", rank)
        .integer("imgid", imageId)
        .text("title", title)
        .text("imgurl", imageUrl)
        .text("desc1", desc1)
        .text("desc2", desc2)
        .text("desc3", desc3)
        .text("desc4", desc4)
        .integer("btntype", buttonType)
        .text("btntitle", buttonTitle);
    JsonFields(json["awardinfo"])
        .integer("awardtype", info.awardType)
        .integer("issave", info.isSaved)
        .integer("grid", info.goodsId)
        .text("goodsname", info.goodsName)
        .text("tel", info.tel)
        .text("email", info.email)
        .text("bigimg", info.bigImageUrl);
    return true;
}

bool ActivityRankAwardAndConfigData::decode(const Json& json) {
    if (!json.isObject())
        return false;
    clear();
    JsonFields(json["display"]).texts("blind", blinds).integers("type", types);
    JsonFields(json).records("reward", rewards);
    return true;
}

/*
 * Fills the wheel's data records from the server's JSON. Each decode reads named keys into its
 * members through JsonFields and reports whether it was given an object. Lists, the feed and the
 * no-turns tip go through a type check first, so a value of the wrong kind leaves the held one in
 * place.
 */
#include "activity/wheel/WheelRecords.h"

#include "app/Numbers.h"
#include "data/records/JsonInterfaceHelper.h"

using engine::Json;

namespace {

/// The server's list replaces the held one; what is not an object in it is left out.
template <class Record>
void readObjects(const Json& json, std::string_view key, std::vector<Record>& list) {
    // A missing key or a value that is no array leaves the list untouched.
    if (const Json array = json[key]; array.isArray())
        list = decodeSoundRecords<Record>(array);
}

void readTexts(const Json& json, std::string_view key, std::vector<std::string>& list) {
    if (json[key].isArray()) {
        // Emptied only once an array is known to have come, so the earlier texts survive an answer
        // without the key.
        list.clear();
        JsonFields(json).texts(key, list);
    }
}

/// The action's parameters sit beside its type, numbers as texts.
JsonFields& readAction(JsonFields& fields, std::string_view typeKey, WheelButtonActionDef& action) {
    // The key of the type differs between records, "btn" in the tip and "btnType" in the
    // configuration. Returning the fields lets the caller go on with the chain.
    return fields.text(typeKey, action.type)
        .text("param1", action.param1)
        .text("param2", action.param2)
        .text("param3", action.param3);
}

// The result of the inner decode is dropped, so a bad feed does not fail the record around it.
void readFeed(const Json& json, CommonAwardFeedParam& feed) {
    if (const Json object = json["feedParam"]; object.isObject())
        feed.decode(object);
}

} // namespace

bool WheelRecord::decode(const Json& json) {
    return JsonFields(json)
        .integer("userid", userId)
        .text("imgurl", imgUrl)
        .integer("imgtype", imgType)
        .text("mnick", nick)
        .integer("reward", reward)
        .text("time", time)
        .text("rewardUrl", rewardUrl)
        .isObject();
}

bool WheelAwardItemData::decode(const Json& json) {
    return JsonFields(json)
        .integer("id", id)
        .text("url", url)
        .text("top", top)
        .text("desc", desc)
        .integer("type", type)
        .isObject();
}

// The underscore keeps the numbers apart: type 1 with id 12 gives icon1_12, type 11 with id 2
// gives icon11_2.
std::string WheelAwardItemData::getPropImgName() const {
    return "wheel_award_cfg_prop_icon" + converttoString(type) + "_" + converttoString(id) + ".png";
}

std::string WheelAwardItemData::getDescImgName() const {
    return "wheel_award_cfg_desc_img" + converttoString(type) + "_" + converttoString(id) + ".png";
}

bool WheelNoTimesTipData::decode(const Json& json) {
    JsonFields fields(json);
    return readAction(fields.text("title", title).text("content", content).text("btndesc", btnDesc), "btn", action)
        .isObject();
}

bool WheelAwardInitConfigData::decode(const Json& json) {
    // Checked before anything is read, so a wrong answer changes no member.
    if (!json.isObject())
        return false;
    JsonFields fields(json);
    readAction(fields.text("title", title).text("desc", desc).integer("count", count), "btnType", action);
    readTexts(json, "timesDesc", timesDesc);
    readObjects(json, "record", records);
    readObjects(json, "conf", conf);
    if (const Json tip = json["notimes"]; tip.isObject())
        noTimes.decode(tip);
    btnImg = JsonInterfaceHelper::GetIntFromObj(json, "btnImg", 0);
    return true;
}

// The count read here is the number of turns left after this one; runTurnStopCallback passes it to
// updateLeftTimes.
bool WheelGetAwardData::decode(const Json& json) {
    if (!json.isObject())
        return false;
    JsonFields(json)
        .integer("dlgType", dlgType)
        .integer("count", count)
        .integer("reward", reward)
        .text("title", title)
        .text("btnType1", btnType1)
        .text("btnDesc1", btnDesc1)
        .text("content1", content1)
        .text("content2", content2)
        .text("email", email)
        .text("tel", tel)
        .text("disTitle", disTitle)
        .text("disCont", disCont)
        .text("disBtnText1", disBtnText1)
        .text("disBtnText2", disBtnText2);
    readFeed(json, feedParam);
    return true;
}

bool WheelSendInfoResponse::decode(const Json& json) {
    if (!json.isObject())
        return false;
    JsonFields(json).text("title", title).text("btnType", btnType).text("btnDesc", btnDesc).text("content", content);
    readFeed(json, feedParam);
    return true;
}

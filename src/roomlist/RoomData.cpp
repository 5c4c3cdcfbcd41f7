/*
 * Fills the badge and tab picture records from JSON, then finds them by number. The maps keep the
 * JSON's member names as keys, so each look-up first turns its number into decimal text.
 */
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

// Adds to the maps without clearing them, so a record that is decoded twice keeps its earlier
// entries.
bool RoomListActivities::decode(const engine::Json& json) {
    // A name given twice counts the first time, as a look-up by name would find it.
    for (const auto& [tab, picture] : json["tab"].members())
        tabPictures.try_emplace(tab, picture.asString().value_or(""));
    for (const auto& [blind, badges] : json["pic"].members())
        badgesByBlind.try_emplace(blind, decodeSoundRecords<RoomActivityInfo>(badges));
    return json.isObject();
}

std::string RoomListActivities::tabPicture(int tab) const {
    // Tab 1 is looked up as "1"; a form such as "01" would not match.
    const auto found = tabPictures.find(std::to_string(tab));
    return found != tabPictures.end() ? found->second : "";
}

std::vector<RoomActivityInfo> RoomListActivities::badgesOf(std::int64_t blind) const {
    const auto found = badgesByBlind.find(std::to_string(blind));
    // A blind without badges gives an empty list, which the room's entry shows as its logo.
    return found != badgesByBlind.end() ? found->second : std::vector<RoomActivityInfo>();
}

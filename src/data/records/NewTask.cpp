/*
 * Turns the task center's JSON into tasks, boxes and awards, and picks the textures and refusal
 * texts shown for them. TaskData::decode is the entry: it reads the tasks and boxes, whose own
 * decode methods fill their awards through appendList. Lists are appended to and not replaced, so
 * a state that is decoded again without clear() also keeps its former entries.
 */
#include "data/records/NewTask.h"

#include "app/Tr.h"
#include "data/records/JsonFields.h"

#include <fmt/format.h>

#include <array>

using namespace engine;

namespace NewTask {

namespace {

constexpr std::size_t kTasksShown = 3;

/// A list may be left out, but one that is there must hold something.
template <class Record>
bool appendList(const Json& array, std::vector<Record>& list) {
    for (const Record& record : decodeSoundRecords<Record>(array))
        list.push_back(record);
    // The test looks at the whole list, not at what this call added. An empty array fails on an
    // empty list but passes when the list already held a record.
    return !array.isArray() || !list.empty();
}

} // namespace

bool AwardData::decode(const Json& json) {
    constexpr std::pair<std::string_view, AwardKind> kKinds[] = {
        {"chips", AwardKind::Chips}, {"hd", AwardKind::Prop}, {"gift", AwardKind::Gift}};
    // The loop runs to the end, so the last key present wins: with both "chips" and "gift", the
    // award is a gift. With none of the three, kind and id stay as they were.
    for (const auto& [key, kindOfKey] : kKinds)
        if (const auto value = json[key].asInt()) {
            kind = kindOfKey;
            id = *value;
        }
    // Chips carry their amount in the key itself, so {"chips": 500} gives id 500 and count 500,
    // while {"hd": 7, "num": 2} gives prop 7 with count 2. "num" is read last and overrides
    // "chips" in the count.
    return JsonFields(json).integer("chips", count).integer("num", count).text("desc", description).isObject();
}

bool ItemData::decode(const Json& json) {
    JsonFields(json)
        .integer("id", id)
        .integer("type", type)
        .text("desc", description)
        .integer("btn", action)
        .text("btndesc", buttonText)
        .integer("target", target)
        .integer("finish", progress)
        .integer("isaward", status)
        .integer("difficulty", difficulty);
    // The object test comes first, so other JSON appends no awards.
    return json.isObject() && appendList(json["reward"], awards);
}

bool BoxData::decode(const Json& json) {
    return JsonFields(json).integer("boxstatus", status).isObject() && appendList(json["award"], awards);
}

bool TaskData::decode(const Json& json) {
    const Json list = json["tasklist"];
    for (const ItemData& task : decodeSoundRecords<ItemData>(list))
        if (task.status != TaskStatus::None && task.status != TaskStatus::NotStarted)
            tasks.push_back(task);
    // The count is taken after the status filter: four sound entries with one NotStarted leave
    // three and pass, with two they leave two and fail. A missing list skips the count. Tasks
    // appended before a failure stay in the record.
    if (!json.isObject() || (list.isArray() && tasks.size() < kTasksShown))
        return false;

    JsonFields(json).integer("spend", refreshCost);
    // A single "task" joins the list without the status filter, and one that does not decode is
    // passed over without failing the whole.
    if (ItemData task; task.decode(json["task"]))
        tasks.push_back(task);
    JsonFields(json["box"]).integer("boxpace", boxProgress).integer("boxtarget", boxTarget);
    return appendList(json["box"]["boxaward"], boxes);
}

std::string getTextureByType(Difficulty difficulty) {
    if (difficulty == Difficulty::Gold)
        return "task_golden.png";
    return difficulty == Difficulty::Silver ? "task_silver.png" : "task_copper.png";
}

std::string getBoxTextureName(BoxStatus status, int boxIndex) {
    constexpr std::array kClosed = {"dt_cu_box_close.png", "dt_ag_box_close.png", "dt_au_box_close.png"};
    constexpr std::array kOpen = {"dt_cu_box_open.png", "dt_ag_box_open.png", "dt_au_box_open.png"};
    // The status can come from a server number, so it may lie outside the enumerators; the index
    // is checked because it goes straight into the arrays.
    if (status < BoxStatus::Closed || status > BoxStatus::Opened || boxIndex < 0 || boxIndex >= std::ssize(kOpen))
        return {};
    // Openable shares the open picture with Opened: box 1 when Openable gives
    // "dt_ag_box_open.png".
    return (status == BoxStatus::Closed ? kClosed : kOpen)[boxIndex];
}

std::string getAwardTextureName(const AwardData& award, Difficulty difficulty) {
    switch (award.kind) {
    case AwardKind::Chips: {
        // Difficulty{} is 0, which no enumerator names, and counts as Gold: 3 + 2 gives
        // "store_chip_1005.png". Copper gives 1 + 2, so "store_chip_1003.png".
        const auto pile = static_cast<std::int64_t>(difficulty == Difficulty{} ? Difficulty::Gold : difficulty) + 2;
        return fmt::format("store_chip_100{}.png", pile);
    }
    case AwardKind::Prop:
        return fmt::format("user_prop_{}.png", award.id);
    case AwardKind::Gift:
        return fmt::format("gift_{}.png", award.id);
    }
    return {};
}

std::string getErrorString(int code) {
    // The enumerators count on from 2, so codes 2 and 4 mean claimed, 3 and 5 unfinished. Any
    // other code gets the network error text.
    enum Refusal { TaskClaimed = 2, TaskUnfinished, BoxClaimed, BoxUnfinished };
    if (code == TaskClaimed || code == BoxClaimed)
        return tr("new_task.error_already_get");
    if (code == TaskUnfinished || code == BoxUnfinished)
        return tr("new_task.error_not_finish");
    return tr("common.common_network_err_tips");
}

} // namespace NewTask

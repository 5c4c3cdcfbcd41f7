/*
 * Turns the server's JSON for free chips, the timed box, sign-ins and new-player awards into
 * records, and answers what can be claimed now. Most decoders leave a field alone when its key is
 * missing, so decoding onto a filled record merges the two. The claim queries work from the
 * decoded positions: the server counts steps and days from 1, while the lists here count from 0.
 */
#include "data/records/AwardRecords.h"

#include "data/records/JsonFields.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

// Padding `claimStates` to `kDays` makes a day without a state count as not taken, and cuts off
// surplus states. A day that is not an object gets no entry.
std::vector<RegisterOneDay> registerDays(const Json& awardsByDay, std::vector<std::int32_t> claimStates) {
    constexpr std::int32_t kTaken = 2;
    claimStates.resize(RegisterAwardInfo::kDays);

    std::vector<RegisterOneDay> days;
    for (std::size_t index = 0; index < claimStates.size(); ++index) {
        const Json day = awardsByDay[std::to_string(index + 1)];
        if (day.isObject())
            days.push_back({claimStates[index] == kTaken,
                            {{RegisterAward::kChips, day["1000"].asInt().value_or(0)},
                             {RegisterAward::kProp, day["8000"].asInt().value_or(0)}}});
    }
    return days;
}

} // namespace

bool FreeChipDatas::decode(const Json& json) {
    return JsonFields(json)
        .integer("sigaward", signAward)
        .integer("loginaward", loginAward)
        .integer("task", task)
        .integer("activity_center", activityCenter)
        .integer("boxaward", boxAward)
        .integer("regaward", registerAward)
        .integer("curLeftRound", gamesLeft)
        .isObject();
}

// The pair is [time, amount]: [300, 500] pays 500 after 300 seconds. An item that is not an
// integer keeps its default of 100.
bool CountBoxAwardInfo::AwardCfg::decode(const Json& json) {
    if (!json.isArray() || json.size() != 2)
        return false;
    time = json.at(0).asInt().value_or(time);
    amount = json.at(1).asInt64().value_or(amount);
    return true;
}

bool CountBoxAwardInfo::decode(const Json& json) {
    if (!json.isObject())
        return false;
    JsonFields(json).integer("duration", duration).integer("step", step);
    // Replaced even when "conf" is missing, which empties it. A malformed step stays in as a
    // default record, so the later steps keep their positions.
    conf = decodeRecords<AwardCfg>(json["conf"]);
    return true;
}

bool BoxClaimReply::decode(const Json& json) {
    return JsonFields(json).integer64("chips", chips).isObject();
}

std::optional<CountBoxAwardInfo::AwardCfg> CountBoxAwardInfo::currentStep() const {
    // With three entries, step 3 gives `conf[2]`, while steps 0 and 4 give nothing.
    if (step < 1 || step > std::ssize(conf))
        return std::nullopt;
    return conf[step - 1];
}

std::int32_t CountBoxAwardInfo::getLeftTime() const {
    const auto current = currentStep();
    if (!current)
        return -1;
    // Subtracted in 64 bits, as a negative `duration` could overflow 32. A time of 300 leaves 180
    // after 120 seconds, and 0 after 400.
    const std::int64_t left = std::int64_t{current->time} - duration;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t CountBoxAwardInfo::getCurStepAmount() const {
    const auto current = currentStep();
    return current ? current->amount : 0;
}

bool DailySignAwardInfo::decode(const Json& json) {
    // A missing or empty list keeps the gifts already held.
    const std::vector<Json> days = json["signin_awards_this_month"].items();
    if (!days.empty())
        gifts.clear();
    SignGift gift; // a day repeats the values of the day before for the keys that it leaves out
    for (const Json& day : days) {
        JsonFields(day)
            .integer("propid", gift.propId)
            .integer("count", gift.count)
            .integer("proptype", gift.propType)
            .integer("imgId", gift.imageId)
            .integer("share", gift.share);
        gifts.push_back(gift);
    }
    return JsonFields(json).integer("is_award", isAward).integer("signin_times_this_month", signedTimes).isObject();
}

bool LoginAwardInfo::decode(const Json& json) {
    JsonFields(json)
        .integer("step", step)
        .integer("chips", chips)
        .integer("fbadd", extraChips)
        .integer("outtime", outTime);
    return true;
}

bool RegisterAwardInfo::decode(const Json& json) {
    std::vector<std::int32_t> claimStates;
    JsonFields(json).integer("is_award", isAward).integers("award_cont", claimStates);
    // Comes after the reads, so a refused answer may still have changed `isAward`. A missing
    // "award_cont" is accepted.
    if (!json.isObject() || (json["award_cont"] && !json["award_cont"].isArray()))
        return false;

    const std::int32_t day = json["award_day"].asInt().value_or(0);
    // Day 1 becomes 0 and day 5 becomes 4; 0, 6 or a missing day becomes `kDays`, which means
    // over.
    dayIndex = day >= 1 && day <= kDays ? day - 1 : kDays;

    const Json awardsByDay = json["award_array"];
    if (awardsByDay.isObject())
        days = registerDays(awardsByDay, claimStates);
    return !awardsByDay || awardsByDay.isObject();
}

bool RegisterAwardInfo::isTodayOpen() const {
    if (dayIndex < 0 || dayIndex >= kDays)
        return false;
    // A day beyond the list counts as open, so with no days loaded day 0 is open.
    return dayIndex >= std::ssize(days) || !days[dayIndex].taken;
}

bool RegisterAwardClaim::decode(const Json& json) {
    return JsonFields(json).integer("is_award", isAward).integer("award_day", day).isObject();
}

std::optional<std::int32_t> RegisterAwardClaim::claimedDayIndex() const {
    if (isAward > 0 && day >= 1 && day <= RegisterAwardInfo::kDays)
        return day - 1;
    return std::nullopt;
}

bool ExchangeCodeAward::decode(const Json& json) {
    // Assigned outright: an answer without a text clears an earlier message.
    message = json["msg"].asString();
    return message.has_value();
}

/*
 * Turns durations and amounts of gifts and props into localized text. Durations pass through
 * timeText, which picks the units, and countedText then picks the word form and fills in the
 * number.
 */
#include "hall/gifts/GoodsTexts.h"

#include "app/Language.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

std::string daysText(std::chrono::seconds time) {
    return countedText("common.common_number_unit_day", time / 24h);
}

std::string hoursText(std::chrono::seconds time) {
    return countedText("common.common_number_unit_hour", time / 1h);
}

// Divisions round down. 1500 minutes are 25 hours and give one day and one hour; 1470 give just
// one day, as the half hour is dropped.
std::string timeText(std::chrono::seconds time) {
    if (time >= 24h)
        return daysText(time) + (time % 24h >= 1h ? hoursText(time % 24h) : "");
    // The comparison is strict, so 60 minutes stay minutes while 61 become one hour.
    return time > 1h ? hoursText(time) : countedText("common.common_number_unit_minute", time / 1min);
}

} // namespace

std::string countedText(const std::string& key, std::int64_t count) {
    std::string text = Language::instance().getStringByKey(key);
    if (const auto bar = text.find('|'); bar != std::string::npos)
        text = count == 1 ? text.substr(0, bar) : text.substr(bar + 1);
    Language::findAndReplacePara(text, std::to_string(count), 0);
    return text;
}

std::string remainingTimeText(std::int64_t minutes) {
    return timeText(std::chrono::minutes(minutes));
}

std::optional<std::int32_t> minutesOf(const GiftData& gift) {
    constexpr std::int32_t kAbsent = -1;
    // Both fields must agree that there is no limit: no valid minutes, and timed either 0 or
    // absent.
    if (gift.validMinutes == 0 && (gift.timed == 0 || gift.timed == kAbsent))
        return std::nullopt;
    return gift.minutesLeft == kAbsent ? gift.validMinutes : gift.minutesLeft;
}

std::string propDurationText(const PropData& prop) {
    return timeText(std::chrono::seconds(prop.durationOnUse));
}

std::string propAmountText(const PropData& prop) {
    switch (prop.cardType) {
    case PropData::kTimeCard: {
        // For this type the count is in seconds: 90000 is 25 hours and reads as one day, without
        // the odd hour.
        const std::chrono::seconds left(prop.count);
        return left >= 24h ? daysText(left) : hoursText(left);
    }
    case PropData::kCountedCard:
    case PropData::kVipCard:
        return tr("common.common_number_unit_zhang", prop.count);
    case PropData::kRandomChipCard:
        return tr("common.common_number_unit_he", prop.count);
    case PropData::kBearFaceCard:
        return propDurationText(prop);
    case PropData::kInteractCard:
        return tr("common.common_number_unit_times", prop.count);
    default:
        return {};
    }
}

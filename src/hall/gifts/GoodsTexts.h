#pragma once

#include "data/records/GiftData.h"
#include "data/records/PropData.h"

/// The text of that key for a count, which it fills in. A text that counts in words gives the form for one, a "|",
/// and the form for any other count: "{0} day|{0} days".
std::string countedText(const std::string& key, std::int64_t count);
/// Days and hours, hours, or minutes: the largest units that fit. A full hour is still 60 minutes.
std::string remainingTimeText(std::int64_t minutes);
/// The minutes that a gift has left, or will last once bought. Nothing for one that lasts for ever.
std::optional<std::int32_t> minutesOf(const GiftData& gift);
/// How long one use of the prop lasts.
std::string propDurationText(const PropData& prop);
/// How much of the prop is left, in the unit of its type. Empty for an unknown type.
std::string propAmountText(const PropData& prop);

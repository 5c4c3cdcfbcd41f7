#pragma once

#include <string>
#include <type_traits>

/// Where an item of that size starts when it is centred between a and b.
int getMidPointOfTwoPoint(int a, int b, int size);
bool isEqualOne(float value);

/// From 0 to n - 1; 0 when n is not positive.
int makeRandomN(int n);
/// A key for a timer that no other is to replace.
std::string makeTimerRandomName();

/// The decimal text of an integer; a text comes back as it is.
template <class Value>
std::string converttoString(const Value& value) {
    if constexpr (std::is_convertible_v<const Value&, std::string>)
        return std::string(value);
    else
        return std::to_string(value);
}

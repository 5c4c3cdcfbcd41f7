#pragma once

#include <string>

/// Where an item of that size starts when it is centred between a and b.
int getMidPointOfTwoPoint(int a, int b, int size);
bool isEqualOne(float value);

/// From 0 to n - 1; 0 when n is not positive.
int makeRandomN(int n);
/// A key for a timer that no other is to replace.
std::string makeTimerRandomName();

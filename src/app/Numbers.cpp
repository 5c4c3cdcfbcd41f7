/*
 * Small helpers for layout, comparison and random values, the random ones drawing on the
 * process-wide lrand48 sequence.
 */
#include "app/Numbers.h"

#include "engine/core/Clock.h"

#include <cmath>
#include <cstdlib>

int getMidPointOfTwoPoint(int a, int b, int size) {
    // Between 10 and 110, an item of 40 starts at 10 + 60 / 2 = 40.
    return a + (b - a - size) / 2;
}

bool isEqualOne(float value) {
    return std::abs(value - 1) < 0.0001;
}

int makeRandomN(int n) {
    return n > 0 ? static_cast<int>(lrand48() % n) : 0;
}

std::string makeTimerRandomName() {
    const std::int64_t now = engine::clock().wallMilliseconds();
    const std::int64_t seconds = now / 1000, microseconds = now % 1000 * 1000;
    return std::to_string(static_cast<std::int32_t>(microseconds + seconds + lrand48()));
}

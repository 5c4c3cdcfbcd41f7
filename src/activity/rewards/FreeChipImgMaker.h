#pragma once

#include <fmt/format.h>

#include <string>

/// Names the pictures of the free-chip awards.
class FreeChipImgMaker {
public:
    static FreeChipImgMaker& getInstance() {
        static FreeChipImgMaker maker;
        return maker;
    }

    /// Day 1 shows the second of the pictures, which grow with the day.
    std::string getRegisterAwardChipsImgByDay(int day) const {
        return fmt::format("free_chip_award_chip_{}.png", day + 1);
    }
};

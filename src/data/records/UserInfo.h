/*
 * Holds a table player's id, seat, chips, name and picture as a plain value.
 */
#pragma once

#include <cstdint>
#include <string>

/// A player as the table knows them.
struct UserInfo {
    std::int32_t userId = 0;
    std::int32_t seatId = 0;
    std::int64_t chips = 0;
    std::string name{};
    std::int32_t imageId = 0;
    std::string imageUrl{};

    void copy(const UserInfo& other) { *this = other; }
    // Only the id counts, so differing chips or seats still match.
    bool isSame(const UserInfo& other) const { return userId == other.userId; }
};

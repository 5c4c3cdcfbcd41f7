/*
 * Turns epoch seconds into display text through localtime_r and local buffers, so calls share no
 * static result.
 */
#pragma once

#include <array>
#include <ctime>
#include <string>

namespace server {

/// In local time, as "2026-03-02 12:00".
inline std::string timeText(std::time_t seconds) {
    std::tm time{};
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", localtime_r(&seconds, &time));
    return text.data();
}

} // namespace server

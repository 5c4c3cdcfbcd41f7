#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace server {

/// What newcomers get, and how players rise.
struct Progress {
    std::int64_t startingChips = 0;
    std::int64_t winExperience = 0;
    std::int64_t lossExperience = 0;
    /// The experience at which each level starts, from level 1.
    std::vector<std::int64_t> levels;

    int levelAt(std::int64_t experience) const {
        return static_cast<int>(std::ranges::upper_bound(levels, experience) - levels.begin());
    }

    /// At the top level, where that level starts.
    std::int64_t nextLevelAt(std::int64_t experience) const {
        return levels.at(std::min<std::size_t>(levelAt(experience), levels.size() - 1));
    }

    static void fields(auto& m, auto& io) {
        io("startingChips", m.startingChips)("winExperience", m.winExperience)("lossExperience", m.lossExperience);
        io("levels", m.levels);
    }
};

} // namespace server

/*
 * Fills two records from JSON objects by chaining typed reads through `JsonFields`, each of which
 * names a key and the member that receives it.
 */
#include "data/records/UserStat.h"

#include "data/records/JsonFields.h"

#include <fmt/format.h>

using namespace engine;

bool UserStat::decode(const Json& json) {
    return JsonFields(json)
        .integer("timeType", timeType)
        .text("user_win_rounds", winRounds)
        .text("user_lost_rounds", lostRounds)
        .text("user_allin_win", allInWon)
        .text("user_allin_lost", allInLost)
        .text("user_win_pre_flop", won.preFlop)
        .text("user_win_flop", won.flop)
        .text("user_win_turn", won.turn)
        .text("user_win_river", won.river)
        .text("user_win_showdown", won.showdown)
        .text("user_hold_pre_flop", held.preFlop)
        .text("user_hold_flop", held.flop)
        .text("user_hold_turn", held.turn)
        .text("user_hold_river", held.river)
        .text("user_hold_showdown", held.showdown)
        .text("user_fold_pre_flop", folded.preFlop)
        .text("user_fold_flop", folded.flop)
        .text("user_fold_turn", folded.turn)
        .text("user_fold_river", folded.river)
        .text("user_fold_showdown", folded.showdown)
        .text("user_check", checks)
        .text("user_fold", folds)
        .text("user_call", calls)
        .text("user_raise", raises)
        .isObject();
}

// The keys are numbered from 1 while the vector counts from 0: in an empty `entries`,
// `ach_obtained1` lands in `entries[0]` and `ach_obtained24` in `entries[23]`. A second call
// without `clear` in between puts its first entry at index 24.
bool UserAch::decode(const Json& json) {
    constexpr int kAchievements = 24;
    // Checked before the loop, so that a value of another kind adds no entries.
    if (!json.isObject())
        return false;
    for (int number = 1; number <= kAchievements; ++number) {
        // The reference holds for this round only, as the next `emplace_back` may move the
        // entries.
        Entry& entry = entries.emplace_back();
        JsonFields(json)
            .text(fmt::format("ach_obtained{}", number), entry.obtained)
            .text(fmt::format("ach_awardget{}", number), entry.awardTaken);
    }
    return true;
}

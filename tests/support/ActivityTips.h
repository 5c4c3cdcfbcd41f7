#pragma once

#include "support/Stage.h"

/// What the tests of the activities' counting at a table share.
namespace activityTips {

/// A tip stays for a few seconds only, so this must follow soon after the round's end.
inline void waitForTip(Stage& game, const std::string& text) {
    game.waitUntil([&] { return game.showsText(text) && game.find("activityTip"); }, "the tip " + text);
}

} // namespace activityTips

/*
 * Shows activity tips over the lobby at three states of progress: part way (3 of 10), complete (5
 * of 5), and one short (39 of 40) with a long text.
 */
#include "activity/center/ActivityTipsHelper.h"
#include "tour/Stops.h"

namespace {

/// A tip over the lobby, once it has come down.
tour::Stop tip(std::string name, std::string text, std::int32_t count, std::int32_t target) {
    // The values are captured by copy, because the stop runs long after this call has returned.
    return {name, [=](Harness& game) {
                game.logIn();
                ActivityTipsHelper::getInstance().makeTips(text, count, target);
                game.run(0.5f);
            }};
}

const tour::Stops kStops{
    tip("activity-tip-bar", "Play ten rounds at the tables of 1K or more", 3, 10),
    tip("activity-tip-button", "Win five rounds this week", 5, 5),
    tip("activity-tip-long",
        "Play forty rounds at the tables of one thousand chips or more before the end of the month", 39, 40),
};

} // namespace

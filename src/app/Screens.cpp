/*
 * Holds the current Screens, a do-nothing one until setScreens swaps it, which ends references
 * taken earlier.
 */
#include "app/Screens.h"

namespace {

struct ScreensSlot {
    std::unique_ptr<Screens> screens = std::make_unique<Screens>();
};

} // namespace

Screens& screens() {
    return *engine::shared<ScreensSlot>().screens;
}

void setScreens(std::unique_ptr<Screens> screens) {
    engine::shared<ScreensSlot>().screens = std::move(screens);
}

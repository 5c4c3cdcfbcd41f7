#pragma once

#include "engine/scene/Layer.h"

/// The lobby of one session: the bottom of the stack, on which room lists and tables are pushed.
class HallScene : public engine::Scene {
public:
    bool init() { return createHall(); }

    /// The tutorial's status has arrived. The lobby starts its tutorial by other means.
    void checkHallWizard() {}

protected:
    void onEnter() override;

private:
    bool createHall();
};

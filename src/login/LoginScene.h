#pragma once

#include "engine/scene/Layer.h"

/// The first scene, and the one to which every ended session returns.
class LoginScene : public engine::Scene {
public:
    /// The flag is set at start-up. It starts no login: the screen always waits for a button.
    bool init(bool autoFlag);

protected:
    void onEnter() override;
};

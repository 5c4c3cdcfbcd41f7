#pragma once

#include "engine/core/Shared.h"

#include <memory>

/// How the lower layers reach a screen. The top layer fills it; until then every operation does nothing.
class Screens {
public:
    virtual ~Screens() = default;

    /// Replaces whatever is shown with the login scene.
    virtual void showLogin(bool /*autoLogin*/) {}
};

Screens& screens();
void setScreens(std::unique_ptr<Screens> screens);

#pragma once

#include "support/Stage.h"

/// The real application on a stage, launched and with its resources loaded.
class Harness : public Stage {
public:
    explicit Harness(engine::Size pixels = {1136, 640});

    /// Replaces all scenes with bare felt, for showing a dialog or a widget by itself.
    engine::Scene* showFelt();
};

#include "tour/Stops.h"

using namespace engine;

namespace {

/// Each step of the lobby's tutorial stays 4 s, then the next follows.
constexpr float kStepSeconds = 4;
/// Until the bubble has opened.
constexpr float kOpening = 1.1f;

/// A new player closes the welcome gifts, and the tutorial has come to the step.
void showStep(Harness& game, int step) {
    game.claimFirstGift();
    game.tapAt({10, 10});
    game.run(kStepSeconds * static_cast<float>(step) + kOpening);
}

const tour::Stops kStops{
    {"lobby-tutorial-above", [](Harness& game) { showStep(game, 1); }},
    {"lobby-tutorial-below", [](Harness& game) { showStep(game, 6); }},
};

} // namespace

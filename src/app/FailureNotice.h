#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Scene;
} // namespace engine

/// What the failure box says when the game ends on an error: whether it could not start or stopped in play, why, and
/// that the player's things are safe. These are the shell's own words, not the language's, whose texts may be what
/// failed.
struct FailureNotice {
    std::string title;
    std::string text;
};

/// `reason` is the error's own sentence, without its full stop. The game is in play once it has shown a screen.
FailureNotice failureNotice(bool wasPlaying, std::string_view reason);

/// Runs `play`, which opens the game and runs it to its end, and gives what it returns; `onShown` hears of each screen
/// that the director shows meanwhile. When `play` throws, the error goes to standard error and `tell` gets the notice
/// for it, in play from the first screen shown on, and the result is false.
bool playTellingFailure(const std::function<bool()>& play, const std::function<void(engine::Scene&)>& onShown,
                        const std::function<void(const FailureNotice&)>& tell);

#pragma once

#include <string>
#include <string_view>

/// What the failure box says when the game ends on an error: whether it could not start or stopped in play, why, and
/// that the player's things are safe. These are the shell's own words, not the language's, whose texts may be what
/// failed.
struct FailureNotice {
    std::string title;
    std::string text;
};

/// `reason` is the error's own sentence, without its full stop. The game is in play once it has shown a screen.
FailureNotice failureNotice(bool wasPlaying, std::string_view reason);

#pragma once

#include <optional>

namespace engine {

/// When the player's touch or key came, on the engine's clock, that the main thread's work now answers. A handler of
/// the touch or key answers it, and so does what the handler starts: its timers, actions and the tasks that it posts,
/// and what those start in turn. Work that comes by itself (a reply, a count-down) answers none. Each thread has its
/// own: work that comes from another thread answers none.
std::optional<double> inputBeingAnswered();

/// While it lives, the work on this thread answers the player's input of that time, or none.
class AnsweringInput {
public:
    explicit AnsweringInput(std::optional<double> inputTime);
    ~AnsweringInput();
    AnsweringInput(const AnsweringInput&) = delete;
    AnsweringInput& operator=(const AnsweringInput&) = delete;

private:
    std::optional<double> m_outer;
};

} // namespace engine

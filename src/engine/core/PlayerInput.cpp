/*
 * Keeps one current input time per thread; an AnsweringInput swaps in its own and later restores
 * the outer one, so scopes nest.
 */
#include "engine/core/PlayerInput.h"

#include <utility>

namespace engine {
namespace {

thread_local std::optional<double> t_answered;

} // namespace

std::optional<double> inputBeingAnswered() {
    return t_answered;
}

AnsweringInput::AnsweringInput(std::optional<double> inputTime) : m_outer(std::exchange(t_answered, inputTime)) {}

AnsweringInput::~AnsweringInput() {
    t_answered = m_outer;
}

} // namespace engine

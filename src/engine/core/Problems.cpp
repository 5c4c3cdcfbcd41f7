/*
 * Passes a problem to the installed handler or, without one, prints each distinct text once to
 * stderr.
 */
#include "engine/core/Problems.h"

#include <fmt/core.h>

#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

// The handler runs with this lock held; being recursive, it lets the handler report a problem
// itself.
std::recursive_mutex mutex;
ProblemHandler currentHandler;
std::set<std::string> printed;

} // namespace

void reportProblem(const std::string& problem) {
    std::lock_guard lock(mutex);
    if (currentHandler)
        currentHandler(problem);
    else if (printed.insert(problem).second)
        fmt::print(stderr, "tamo: {}\n", problem);
}

ProblemHandler setProblemHandler(ProblemHandler handler) {
    std::lock_guard lock(mutex);
    return std::exchange(currentHandler, std::move(handler));
}

} // namespace engine

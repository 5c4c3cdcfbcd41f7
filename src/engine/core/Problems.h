#pragma once

#include <functional>
#include <string>

namespace engine {

using ProblemHandler = std::function<void(const std::string&)>;

/// Reports something that the game required and did not get: a picture, a text, a layout node, a sound. The game goes
/// on; by default the report is printed once, and in tests it is a failure. Any thread.
void reportProblem(const std::string& problem);

/// Returns the previous handler. An empty one restores the default.
ProblemHandler setProblemHandler(ProblemHandler handler);

} // namespace engine

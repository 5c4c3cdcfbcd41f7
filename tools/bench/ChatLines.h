#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// Lines of chat as players in many lands type them, each different from the others and the same from run to run.
enum class Writing { Latin, Emoji, Chinese, Thai, Mixed };

/// By the names that the bench's options take.
const std::vector<std::pair<std::string_view, Writing>>& writings();
/// The line of that number, of `characters` characters (code points).
std::string chatLine(Writing writing, int number, int characters = 220);

} // namespace bench

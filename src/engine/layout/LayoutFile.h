#pragma once

#include "engine/core/Json.h"
#include "engine/widgets/Layout.h"

namespace engine {

/// The name of the `Timeline` in a layout that has tracks.
inline constexpr std::string_view kTimelineName = "Timeline";

/// Builds the tree of a layout file (".csb"). Never null: a missing or damaged file is reported and gives an empty
/// panel. Resizing the root lays the tree out again.
Layout* loadLayout(const std::string& file);

/// Builds the nodes of a JSON list and adds them to the parent. `file` names the source in reports.
void addLayoutNodes(Node& parent, const Json& nodes, const std::string& file);

/// Turns the "textKey" of a layout's node into the text to show. The game fills this in.
struct LayoutTexts {
    std::function<std::string(const std::string& key)> lookUp = [](const std::string& key) { return key; };
};

} // namespace engine

#pragma once

#include "engine/widgets/Layout.h"

/// The frame of the table's menu and pop-up panels. Touches on it go no further.
engine::Layout* makeTablePanel(engine::Size size);
/// The line between two of its rows.
engine::Node* makeTableSeparator(float width);

/// The colours of text on it.
namespace tableInk {
inline constexpr engine::Color row{139, 103, 80};
} // namespace tableInk

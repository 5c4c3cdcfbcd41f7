#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class Node;
}

/// Short messages that need no answer and go by themselves. The texts are ready for display.
class TipsHelper {
public:
    /// Where a pointer tip lies, seen from its point.
    enum class PopDirection { Above = 0, Below = 1, Left = 2, Right = 3 };

    /// The toast, at the top of the screen.
    static void makeTips(const std::string& text);
    /// In the middle of the screen; dropped when it follows the last one too closely.
    static void makeFloatTips(const std::string& text);
    /// A bare label that flashes up on the node.
    static void makeFloatTips(const std::string& text, engine::Node* node, engine::Vec2 position);
    /// An icon over a text, in the middle of the screen.
    static void makeFailuerFloatTips(const std::string& text,
                                     const std::string& icon = "common_save_info_faile_icon.png");
    static void makeSuccessFloatTips(const std::string& text);
    /// The broadcast bar, through which the text scrolls twice.
    static void makeClipTips(const std::string& text);
    /// A bubble that points at a spot of the parent. It takes the place of the last one.
    static void makePopTips(const std::string& text, engine::Vec2 position, engine::Node* parent, float width,
                            PopDirection direction);
};

#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class EditBox;
class Label;
class Node;
} // namespace engine

/// Makes a layout's name panel, with its "Text_name" and its pencil "Sp_icon", into a field for the player's name. The
/// panel is as wide as the name needs. It must not outlive this object's owner.
class NameEditboxDelegate {
public:
    using EnterCallback = std::function<void(const std::string& name)>;

    /// Where the parts of a field go, counted from the name's width.
    struct Places {
        /// By how much the panel is wider than the name.
        float pencilRoom = 0;
        /// The pencil's place: x beyond the name's width, y from the panel's middle.
        engine::Vec2 pencil;
        /// Where "Text_name" starts at first, and once a name has been entered; the layout's place when not given.
        std::optional<float> nameX;
        std::optional<float> nameXAfterEntry;
    };

    void attach(engine::Node& panel, int fontSize, int maxNameWidth, const Places& places);
    /// Called when the player has entered a name that is not the present one.
    void setEnterCallback(EnterCallback callback) { m_onEnter = std::move(callback); }

    /// Shortened when it is long.
    void showName(const std::string& name);
    void setEditable(bool editable);

private:
    void editBoxReturn();
    void layOut();
    void placeName(float x);

    EnterCallback m_onEnter;
    engine::Node* m_panel = nullptr;
    engine::Label* m_label = nullptr;
    engine::Node* m_pencil = nullptr;
    engine::EditBox* m_editBox = nullptr;
    int m_fontSize = 0;
    int m_maxNameWidth = 0;
    Places m_places;
};

#pragma once

#include <functional>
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

    /// `pencilRoom` is by how much the panel is wider than the name.
    void attach(engine::Node& panel, int fontSize, int maxNameWidth, float pencilRoom);
    /// Called when the player has entered a name that is not the present one.
    void setEnterCallback(EnterCallback callback) { m_onEnter = std::move(callback); }

    /// Shortened when it is long.
    void showName(const std::string& name);
    void setEditable(bool editable);

private:
    void editBoxReturn();
    void layOut();

    EnterCallback m_onEnter;
    engine::Node* m_panel = nullptr;
    engine::Label* m_label = nullptr;
    engine::Node* m_pencil = nullptr;
    engine::EditBox* m_editBox = nullptr;
    int m_fontSize = 0;
    int m_maxNameWidth = 0;
    float m_pencilRoom = 0;
};

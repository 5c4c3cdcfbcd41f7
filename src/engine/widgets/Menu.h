#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A clickable widget whose looks are any nodes. It is as large as the normal one.
class MenuItemSprite : public Widget {
public:
    bool init(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr);

    /// The last two may be null.
    Node* normalImage() const { return m_normal; }
    Node* selectedImage() const { return m_selected; }

    /// The finger comes onto the item, and leaves it.
    virtual void selected() { showOnly(m_selected); }
    virtual void unselected() { showOnly(isEnabled() ? m_normal : m_disabled); }

protected:
    void updateLook() override { isPressed() ? selected() : unselected(); }
    /// Null stands for the normal image.
    void showOnly(const Node* image);

private:
    Node* m_normal = nullptr;
    Node* m_selected = nullptr;
    Node* m_disabled = nullptr;
};

/// Shows one of its faces, and the next on each click, before the click handler runs.
class MenuItemToggle : public Widget {
public:
    bool init(const std::vector<Node*>& faces);

    int selectedIndex() const { return m_index; }
    void setSelectedIndex(int index);

protected:
    void onClick() override { setSelectedIndex((m_index + 1) % static_cast<int>(m_faces.size())); }

private:
    std::vector<Node*> m_faces;
    int m_index = 0;
};

/// A group of items that are enabled together. It has no size: their positions count from its own.
class Menu : public Widget {
public:
    /// Lines the items up from left to right, centred on the menu's position.
    void alignInRow(float padding);
};

} // namespace engine

/*
 * Menu items here keep their looks as overlapping parts and switch by visibility alone, so a
 * change of state creates no nodes. The toggle also takes on the size of the face it shows.
 */
#include "engine/widgets/Menu.h"

#include "engine/widgets/Layout.h"

#include <algorithm>

namespace engine {

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled) {
    const Placement corner{.at = {0, 0}, .anchor = anchor::bottomLeft};
    m_normal = addPart(normal, corner);
    m_selected = addPart(selected, corner);
    m_disabled = addPart(disabled, corner);
    if (normal)
        setSize(normal->size());
    showOnly(m_normal);
    setTouchEnabled(true);
    return true;
}

void MenuItemSprite::showOnly(const Node* image) {
    // A missing image falls back to the normal one; if that is null too, nothing is shown.
    for (Node* each : {m_normal, m_selected, m_disabled})
        if (each)
            each->setVisible(each == (image ? image : m_normal));
}

bool MenuItemToggle::init(const std::vector<Node*>& faces) {
    if (faces.empty())
        return false;
    for (Node* face : faces)
        m_faces.push_back(addPart(face, {.at = {0, 0}, .anchor = anchor::bottomLeft}));
    setSelectedIndex(0);
    setTouchEnabled(true);
    return true;
}

void MenuItemToggle::setSelectedIndex(int index) {
    // The clamp needs at least one face, which is why init() refuses an empty list.
    m_index = std::clamp(index, 0, static_cast<int>(m_faces.size()) - 1);
    for (Node* face : m_faces)
        face->setVisible(face == m_faces[m_index]);
    setSize(m_faces[m_index]->size());
}

void Menu::alignInRow(float padding) {
    // Widths 100 and 60 with padding 20 make 180, so the items start at -90 and 30.
    float total = -padding;
    for (const Node* item : children())
        total += item->boundingBox().width + padding;
    float left = -total / 2;
    for (Node* item : children()) {
        placeTopLeft(*item, {left, item->boundingBox().height / 2});
        left += item->boundingBox().width + padding;
    }
}

} // namespace engine

#include "hall/profile/NameEditboxDelegate.h"

#include "app/StringUtils.h"
#include "app/Tr.h"
#include "data/player/PlayerProfile.h"
#include "engine/core/Notify.h"
#include "engine/widgets/TextField.h"

using namespace engine;

namespace {

enum Depth { kBoxZ = 1, kNameZ = 2, kPencilZ = 3, kTypingZ = 4 };

} // namespace

void NameEditboxDelegate::attach(Node& panel, int fontSize, int maxNameWidth, const Places& places) {
    constexpr int kLongestName = 18;
    m_panel = &panel;
    m_fontSize = fontSize;
    m_maxNameWidth = maxNameWidth;
    m_places = places;
    m_label = panel.require<Label>("Text_name");
    m_label->setZ(kNameZ);
    if (m_places.nameX)
        placeName(*m_places.nameX);
    m_pencil = panel.require("Sp_icon");
    m_pencil->setZ(kPencilZ);

    m_editBox = panel.add(create<EditBox>(panel.size(), "common_editbox_bg.png"),
                          {.anchor = anchor::bottomLeft, .z = kBoxZ, .name = "edit_name"});
    m_editBox->setTextStyle({.font = localFont(), .size = m_label->fontSize()}, {54, 52, 49});
    m_editBox->setMaxLength(kLongestName);
    m_editBox->setOnEdit([this](TextField::Edit edit) {
        // While the player types, the box is the keyboard's own field, which lies over the name and the pencil.
        if (edit == TextField::Edit::Began || edit == TextField::Edit::Ended)
            m_editBox->setZ(edit == TextField::Edit::Began ? kTypingZ : kBoxZ);
        if (edit == TextField::Edit::Changed)
            editBoxReturn();
    });
    showName(playerProfile().get_user_name());
}

void NameEditboxDelegate::showName(const std::string& name) {
    m_label->setText(longStringFormatShort(name, m_fontSize, m_maxNameWidth));
    layOut();
}

void NameEditboxDelegate::setEditable(bool editable) {
    m_editBox->setVisible(editable);
    m_pencil->setVisible(editable);
}

void NameEditboxDelegate::editBoxReturn() {
    const std::string name = m_editBox->text();
    m_editBox->setText("");
    if (name.empty() || name == playerProfile().get_user_name())
        return;
    notify(m_onEnter, name);
    m_label->setText(name);
    layOut();
    if (m_places.nameXAfterEntry)
        placeName(*m_places.nameXAfterEntry);
}

void NameEditboxDelegate::layOut() {
    const float nameWidth = m_label->width();
    m_panel->setSize({nameWidth + m_places.pencilRoom, m_panel->height()});
    m_editBox->setSize(m_panel->size());
    m_pencil->setPosition({nameWidth + m_places.pencil.x, m_panel->height() / 2 + m_places.pencil.y});
}

void NameEditboxDelegate::placeName(float x) {
    m_label->setAnchor(anchor::left);
    m_label->setPosition({x, m_panel->height() / 2});
}

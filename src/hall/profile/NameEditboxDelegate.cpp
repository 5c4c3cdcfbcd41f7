#include "hall/profile/NameEditboxDelegate.h"

#include "app/StringUtils.h"
#include "app/Tr.h"
#include "data/player/PlayerProfile.h"
#include "engine/core/Notify.h"
#include "engine/widgets/TextField.h"

using namespace engine;

void NameEditboxDelegate::attach(Node& panel, int fontSize, int maxNameWidth, float pencilRoom) {
    constexpr int kLongestName = 18;
    m_panel = &panel;
    m_fontSize = fontSize;
    m_maxNameWidth = maxNameWidth;
    m_pencilRoom = pencilRoom;
    m_label = panel.require<Label>("Text_name");
    m_label->setZ(2);
    m_pencil = panel.require("Sp_icon");
    m_pencil->setZ(3);

    m_editBox = panel.add(create<EditBox>(panel.size(), "common_editbox_bg.png"),
                          {.anchor = anchor::bottomLeft, .z = 1, .name = "edit_name"});
    m_editBox->setTextStyle({.font = localFont(), .size = m_label->fontSize()}, {54, 52, 49});
    m_editBox->setMaxLength(kLongestName);
    m_editBox->setOnEdit([this](TextField::Edit edit) {
        if (edit == TextField::Edit::Changed)
            editBoxReturn();
        layOut();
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
    m_label->setText(name);
    notify(m_onEnter, name);
}

// While the player types, the box shows the new name in place of the old, and has room for the longest.
void NameEditboxDelegate::layOut() {
    const bool isTyping = m_editBox->isEditing();
    m_label->setVisible(!isTyping);
    m_pencil->setOpacity(isTyping ? 0 : 255);
    m_panel->setSize({(isTyping ? m_maxNameWidth : m_label->width()) + m_pencilRoom, m_panel->height()});
    m_editBox->setSize(m_panel->size());
}

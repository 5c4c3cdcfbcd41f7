/*
 * Turns a listed player's raw fields into states, texts and pictures, and builds the small nodes
 * that show them. PlayerHead puts up a default picture at once and lets ImageHelper replace it.
 * IconText measures its icon and label and lays itself out again after a change to either, so its
 * size can be used for placing it.
 */
#include "hall/rank/PlayerParts.h"

#include "app/ImageHelper.h"
#include "app/Language.h"
#include "engine/scene/NineSlice.h"

#include <algorithm>

using namespace engine;

PLAYER_STATE stateOf(const ListedPlayer& player) {
    // A status outside the enum is pulled to its nearest end: -1 gives Offline and 7 gives
    // Playing. Code that indexes by state relies on this range.
    return static_cast<PLAYER_STATE>(std::clamp(player.onlineStatus, 0, static_cast<int>(PLAYER_STATE::Playing)));
}

std::string textOf(PLAYER_STATE state) {
    const std::vector<std::string> texts = trList("fame.palyer_state");
    const auto index = static_cast<std::size_t>(state);
    // A translation with too few entries gives an empty text instead of a read past the end.
    return index < texts.size() ? texts[index] : "";
}

std::string sexIconOf(int sex) {
    return sex == 0 ? "user_sex_icon_0.png" : "user_sex_icon_1.png";
}

bool PlayerHead::init(float side) {
    setSize({side, side});
    setAnchor(anchor::center);
    return true;
}

void PlayerHead::addFrame(const std::string& picture, const Rect& insets, float extra) {
    add(create<NineSlice>(picture, size() + Size(extra, extra), insets), {.at = size().center(), .z = 1});
}

// Each player gets a new sprite, so that a slow photo can't land on the player who came after.
void PlayerHead::show(const ListedPlayer& player) {
    // The old sprite is found by the name that the new one gets below.
    removeChild("picture");
    auto* sprite = add(create<Sprite>(player.sex == 0 ? "user_head_img_default_male.png" : ImageHelper::kDefaultFrame),
                       {.at = size().center(), .name = "picture"});
    sprite->stretchTo(size());
    // The callback fits the head to the square again, since a new picture can bring its own size.
    // It captures the size by value and so doesn't depend on this node.
    ImageHelper::instance().updateUserHeadImage(sprite, player.imageId, player.userId, player.headUrl,
                                                [size = size()](Sprite* head, bool) { head->stretchTo(size); });
}

bool IconText::init(const std::string& icon, Label* label, float gap) {
    m_icon = add(create<Sprite>(icon), {.anchor = anchor::left, .name = "icon"});
    m_label = add(label, {.anchor = anchor::left, .name = "text"});
    m_gap = gap;
    arrange();
    return true;
}

void IconText::setIcon(const std::string& picture) {
    m_icon->setPicture(picture);
    arrange();
}

void IconText::setText(std::string text) {
    m_label->setText(std::move(text));
    arrange();
}

void IconText::arrange() {
    // With an icon 30 wide, a gap of 10 and a text 50 wide, the node is 90 wide and the text
    // starts at 40. The size is set first because both positions use height().
    setSize({m_icon->width() + m_gap + m_label->width(), std::max(m_icon->height(), m_label->height())});
    m_icon->setPosition({0, height() / 2});
    m_label->setPosition({m_icon->width() + m_gap, height() / 2});
}

IconText* makeAmount(const std::string& icon, float fontSize, Color color, float gap) {
    return create<IconText>(icon, create<Label>("0", Language::instance().getAlphaFont(), fontSize, color), gap);
}

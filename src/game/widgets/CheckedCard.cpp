/*
 * Builds the small meld card on top of Card, adding a colour tag and a light as children of the
 * face.
 */
#include "game/widgets/CheckedCard.h"

#include "engine/actions/Actions.h"
#include "game/table/TableTimes.h"
#include "game/widgets/PokerSpriteFactory.h"

using namespace engine;

bool CheckedCard::init(POKERCOLOR color, POKERPOINT point) {
    if (!build({color, point}, PokerSpriteFactory::getInstance().getCCard(color, point), "cardC_grey.png"))
        return false;
    // Raising the pips to 2 leaves 0 for the light and 1 for the tag. It has to come first, since
    // the face may already contain those two, and they get their own z afterwards.
    for (Node* pip : Children(face()->children()))
        pip->setZ(2);
    m_colorTag = hiddenMark("card_color", "cardtype_red.png", 1);
    m_light = hiddenMark("card_light", "small_cardLight.png", 0);
    return true;
}

Sprite* CheckedCard::hiddenMark(const std::string& name, const std::string& picture, int z) {
    auto* mark = face()->child<Sprite>(name);
    // A mark that the face brings along is reused.
    if (!mark)
        mark = face()->add(create<Sprite>(picture), {.at = size().center(), .name = name});
    mark->setZ(z);
    mark->setVisible(false);
    return mark;
}

void CheckedCard::setCardColor(std::int8_t kind) {
    constexpr const char* kTags[] = {"cardtype_blue.png", "cardtype_yellow.png", "cardtype_green.png"};
    // Kinds 0 to 2 pick from the table; anything else, such as 3 or -1, gives red.
    m_colorTag->setPicture(kind >= 0 && kind < std::ssize(kTags) ? kTags[kind] : "cardtype_red.png");
    m_colorTag->setVisible(true);
}

void CheckedCard::onSelectionChanged() {
    run(act::scaleTo(tableTimes::kChosenCardPop, isSelected() ? 1.2f : 1));
}

/*
 * Shows a won prize in a dialog that the base class lays out. The picture is found by its tag on
 * the content layer at each call, and it is shown either from a loaded frame or through the image
 * helper. Both ways end in fitPrize and then make the sprite visible, so when no picture is found
 * the dialog stays as it was.
 */
#include "activity/wheel/WheelShowDlg.h"

#include "app/ImageHelper.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

/// What the prize picture may fill, left of the texts.
constexpr Size kPrizeRoom{170, 170};

void fitPrize(Sprite* sprite) {
    // A scale left from an earlier picture would otherwise stay on one that fits, since only
    // larger ones reach fitInto: 100 by 100 keeps scale 1, 340 by 170 is fitted.
    sprite->setScale(1);
    if (sprite->width() > kPrizeRoom.width || sprite->height() > kPrizeRoom.height)
        sprite->fitInto(kPrizeRoom);
}

} // namespace

WheelShowDlg* WheelShowDlg::create(const std::string& title, const std::string& content1, const std::string& content2,
                                   const std::string& buttonText, const std::string& iconName) {
    return engine::create<WheelShowDlg>(title, content1, content2, buttonText, iconName, true);
}

Sprite* WheelShowDlg::iconSprite() const {
    return contentLayer->child<Sprite>(kPictureTag);
}

void WheelShowDlg::setImgFrame(const std::string& name) {
    Sprite* sprite = iconSprite();
    if (!sprite || !hasPicture(name))
        return;
    sprite->setPicture(name);
    fitPrize(sprite);
    sprite->setVisible(true);
}

void WheelShowDlg::setImgUrl(const std::string& url, const std::string& key) {
    Sprite* sprite = iconSprite();
    if (!sprite)
        return;
    // The size is known only once the picture is there, so fitting waits for the callback.
    ImageHelper::instance().updateSpriteImage(sprite, url, key, [](Sprite* shown, bool found) {
        if (!found)
            return;
        fitPrize(shown);
        shown->setVisible(true);
    });
}

void WheelShowDlg::setDlgSize(float, float) {
    // The shift is relative to the current position, so each call moves the picture and the texts
    // further left.
    constexpr float kIconShift = 28, kTextShift = 56;
    if (Node* icon = contentLayer->child(kPictureTag))
        icon->setX(icon->position().x - kIconShift);
    for (const int tag : {kFirstTextTag, kSecondTextTag})
        if (Node* text = contentLayer->child(tag))
            text->setX(text->position().x - kTextShift);
}

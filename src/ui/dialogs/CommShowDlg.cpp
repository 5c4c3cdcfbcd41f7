/*
 * Lays out four notices that grow out of one another. Each `init` first runs the one of its base
 * class, then finds the pieces already placed in `contentLayer` by their tags and sets its own
 * against them. A missing picture therefore shows up later as a missing child, which stops the
 * countdown variant but not the one with two buttons. The positions come from `contentSize`, which
 * the popup base sets to 521 by 310 for this frame.
 */
#include "ui/dialogs/CommShowDlg.h"

#include "app/Format.h"
#include "app/Language.h"

using namespace engine;

namespace {

constexpr int kPieceZ = 11;
constexpr float kMargin = 32;
constexpr float kButtonHeight = 68;
constexpr float kTextX = 228;

ButtonStyle buttonStyle(float width) {
    return {.size = {width, kButtonHeight}, .skin = skins::dialog};
}

Label* makeBoldLabel(std::string text) {
    return create<Label>(std::move(text), Language::instance().getAlphaBoldFont(), 28, ink::body);
}

} // namespace

bool CommShowDlg1::init(const std::string& title, const std::string& firstText, const std::string& secondText,
                        const std::string& buttonText, const std::string& picture, bool closeVisible) {
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::small, POPUP_TITLE_TYPE::Standing);
    setCloseBtVisible(closeVisible);
    addTitle(title)->setTag(kTitleTag);
    // `closeThen` keeps a reference to the member, so `button1Callback` may still be assigned
    // after `init` has returned.
    button1 = contentLayer->add(makeButton(buttonText, buttonStyle(223), closeThen(button1Callback)),
                                {.at = {contentSize.width / 2, kMargin},
                                 .anchor = anchor::bottom,
                                 .z = kPieceZ,
                                 .tag = kButtonTag,
                                 .name = "button1"});
    // The picture's centre is halfway between the button's top edge, 32 + 68 = 100, and the
    // content's top: (310 + 100) / 2 = 205.
    if (!picture.empty() && hasPicture(picture))
        contentLayer->add(create<Sprite>(picture),
                          {.at = {kTextX / 2, (contentSize.height + 100) / 2}, .z = kPieceZ, .tag = kPictureTag});
    addTexts(firstText, secondText);
    return true;
}

void CommShowDlg1::addTexts(const std::string& firstText, const std::string& secondText) {
    Label* first = makeWrappedLabel(firstText, 24, ink::body, contentSize.width - 238);
    Label* second = makeWrappedLabel(secondText, 24, {156, 66, 75}, contentSize.width - 248);
    // Centres the two texts as one block in the space above the button. With heights 60 and 30 the
    // top is (310 + 60 + 30 + 32 + 68) / 2 = 250, so the block runs from 250 down to 160, about
    // the same middle of 205 as the picture.
    const float top = (contentSize.height + first->height() + second->height() + kMargin + kButtonHeight) / 2;
    contentLayer->add(first, {.at = {kTextX, top}, .anchor = anchor::topLeft, .z = kPieceZ, .tag = kFirstTextTag});
    contentLayer->add(
        second,
        {.at = {kTextX, top - first->height()}, .anchor = anchor::topLeft, .z = kPieceZ, .tag = kSecondTextTag});
}

bool CommShowDlg2::init(const std::string& title, const std::string& firstText, const std::string& secondText,
                        const std::string& buttonText, const std::string& picture, const std::string& caption,
                        bool closeVisible) {
    CommShowDlg1::init(title, firstText, secondText, buttonText, picture, closeVisible);
    // The caption is placed from the picture, so without one `init` reports failure, though the
    // title, texts and button are already in place.
    const Node* sprite = contentLayer->child(kPictureTag);
    if (!sprite)
        return false;
    contentLayer->add(makeLabel(caption, 40, ink::body, Align::Center),
                      {.at = sprite->position() + Vec2(0, sprite->height() / 2 + 2),
                       .anchor = anchor::bottom,
                       .z = kPieceZ,
                       .tag = kCaptionTag});
    return true;
}

bool CommShowDlg3::init(const std::string& title, const std::string& firstText, const std::string& secondText,
                        const std::string& buttonText, const std::string& picture, const std::string& caption,
                        int seconds, bool closeVisible) {
    // Past this check the picture exists, so the lookup below needs no test of its own.
    if (!CommShowDlg2::init(title, firstText, secondText, buttonText, picture, caption, closeVisible))
        return false;
    m_remainingSeconds = std::max(seconds, 0);
    const Node* sprite = contentLayer->child(kPictureTag);
    m_countdownLabel = makeBoldLabel(convertTimeToStr(m_remainingSeconds));
    // The strip is as wide as the picture unless the time needs more: a picture of 120 and a label
    // of 110 give 134.
    const Size stripSize(std::max(sprite->width(), m_countdownLabel->width() + 24), 40);
    auto* strip = contentLayer->add(create<NineSlice>("countdown_back.png", stripSize, Rect(22, 18, 4, 4)),
                                    {.at = sprite->position() - Vec2(0, sprite->height() / 2 + 10),
                                     .anchor = anchor::top,
                                     .z = kPieceZ,
                                     .tag = kCountdownTag});
    strip->add(m_countdownLabel, {.at = strip->size().center()});
    // With no time left the count passed here would be -1, so no timer starts and the label keeps
    // its first text. The callback counts down before it formats: from 10, its first call shows 9.
    if (m_remainingSeconds > 0)
        timers().repeat("countdown", 0.001f, 1, m_remainingSeconds - 1,
                        [this] { m_countdownLabel->setText(convertTimeToStr(--m_remainingSeconds)); });
    return true;
}

bool CommShowDlg4::init(const std::string& title, const std::string& firstText, const std::string& secondText,
                        const std::string& thirdText, const std::string& button1Text, const std::string& button2Text,
                        const std::string& picture, const std::string& caption, bool closeVisible) {
    // The result is ignored on purpose of the optional picture: a false here means that there is
    // no caption, while the texts and `button1` used below exist either way.
    CommShowDlg2::init(title, firstText, secondText, button1Text, picture, caption, closeVisible);
    addThirdText(thirdText);

    // Two buttons and three margins fill the width: (521 - 96) / 2 = 212.5 each.
    const ButtonStyle style = buttonStyle((contentSize.width - 3 * kMargin) / 2);
    button1->setSize(style.size);
    // The first button was centred on its x, so its anchor has to change along with its position;
    // its y stays as it was.
    button1->setAnchor(anchor::bottomLeft);
    button1->setX(kMargin);
    button2 = contentLayer->add(
        makeButton(button2Text, style, closeThen(button2Callback)),
        {.at = {contentSize.width - kMargin, kMargin}, .anchor = anchor::bottomRight, .z = kPieceZ, .name = "button2"});
    return true;
}

void CommShowDlg4::addThirdText(const std::string& text) {
    auto* second = contentLayer->child<Label>(kSecondTextTag);
    // A single line then ends where its words do.
    if (second->lineCount() <= 1)
        second->setBox({});
    // Measured after the box may have been dropped, since the third text starts at this right
    // edge.
    const Rect before = second->boundingBox();
    contentLayer->add(
        makeBoldLabel(text),
        {.at = {before.maxX(), before.center().y}, .anchor = anchor::left, .z = kPieceZ, .tag = kThirdTextTag});
}

void CommShowDlg4::enableButtons(bool enabled) {
    // `CommShowDlg1` calls this from its touch hooks, so both buttons go off while the dialog
    // opens or closes and come on once it is open.
    CommShowDlg2::enableButtons(enabled);
    button2->setEnabled(enabled, true);
}

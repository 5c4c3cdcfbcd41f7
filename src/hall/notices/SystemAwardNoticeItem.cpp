/*
 * Builds the cards of the notice row, both the real ones and the faded blanks that pad it. A real
 * card keeps its own copy of the notice, from which its picture, text and button are made, and the
 * notice's kind decides the lower part: a button, a stamp or a taller text box. A click first
 * follows the notice's action; if that succeeds, the card announces the id and swaps its button
 * for the stamp.
 */
#include "hall/notices/SystemAwardNoticeItem.h"

#include "app/ImageHelper.h"
#include "app/Tr.h"
#include "engine/scene/NineSlice.h"
#include "hall/notices/NoticeActions.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

using Kind = SystemNoticeData::Kind;

constexpr Size kCard = SystemAwardNoticeItem::kSize;
constexpr float kMiddle = kCard.width / 2;
constexpr Color kInk{131, 70, 39};
constexpr Size kPictureSize{184, 184};
constexpr Vec2 kPictureCenter{kMiddle, 260};
constexpr Vec2 kButtonCenter{kMiddle, 33};
constexpr const char* kBuiltInPictures[] = {"notice_pic_offline_frinds.jpg", "notice_pic_offline_sign.jpg",
                                            "notice_pic_offline_task.jpg",   "notice_pic_offline_first_pay.jpg",
                                            "notice_pic_offline_common.jpg", "notice_pic_offline_online_ward.jpg"};

Node* addBackground(Node& card) {
    return card.add(create<NineSlice>("props-bg.png", kCard), {.at = kCard.center(), .name = "backgroundSprite"});
}

Node* addPictureFrame(Node& card, const std::string& frame) {
    return card.add(create<NineSlice>(frame, Size(192, 194), Rect(12, 12, 6, 3)),
                    {.at = kPictureCenter, .z = 2, .name = "picBackgroundSprite"});
}

} // namespace

bool SystemAwardNoticeItem::init(const SystemNoticeData& notice) {
    Layout::init(kSize);
    setTouchEnabled(true);
    // Must come before the add functions below, which read m_notice rather than the parameter.
    m_notice = notice;
    addBackground(*this);
    const TextStyle bold{.font = localBoldFont(), .size = 30, .fitWidth = kSize.width - 24};
    add(create<Label>(notice.title, bold, kInk), {.at = {kMiddle, 380.5}});
    addPicture();
    addText();
    // The stamp is also added, hidden, to cards with a button, so that deleteButton() has it to
    // reveal. Text-only cards get neither.
    if (notice.kind != Kind::TextOnly)
        add(create<Sprite>("freechip_dailysign_receivemark.png"),
            {.at = kButtonCenter, .name = "image_finish", .hidden = notice.kind == Kind::WithButton});
    if (notice.kind == Kind::WithButton)
        addButton();
    return true;
}

void SystemAwardNoticeItem::addPicture() {
    auto* content = add(create<Sprite>(), {.at = kPictureCenter, .z = 1, .name = "content"});
    const int type = m_notice.pictureType;
    // Types 1 to 6 pick a built-in picture by type - 1, so 6 gives index 5, the last. Other
    // values, such as 0, leave the sprite empty behind its frame.
    if (type == SystemNoticeData::kPictureFromUrl)
        ImageHelper::instance().updateSpriteImage(content, m_notice.pictureUrl, m_notice.pictureUrl,
                                                  [](Sprite* sprite, bool found) {
                                                      // A fetched picture can have any size, so it is
                                                      // fitted to 184 by 184, inside the 192 by 194 frame
                                                      // that lies over it.
                                                      if (found)
                                                          sprite->fitInto(kPictureSize);
                                                  });
    else if (type >= 1 && type <= std::ssize(kBuiltInPictures))
        content->setPicture(kBuiltInPictures[type - 1]);
    addPictureFrame(*this, "notice_pic_background.png");
}

void SystemAwardNoticeItem::addText() {
    constexpr float kTop = 156;
    const bool isBig = m_notice.kind == Kind::TextOnly;
    // The box hangs from its top edge at 156. The small one ends at 156 - 93 = 63, just above the
    // button, whose top is at 33 + 27 = 60; the big one runs down to 13, over the place a button
    // would take.
    const Size size(230, isBig ? 143 : 93);
    Node* box =
        add(create<NineSlice>("notice_text_sprite.png", size),
            {.at = {kMiddle, kTop}, .anchor = anchor::top, .name = isBig ? "bigTextSprite" : "smallTextSprite"});
    const TextStyle style{.font = localFont(),
                          .size = 22,
                          .box = size - Size(24, 10),
                          .align = Align::Center,
                          .verticalAlign = VerticalAlign::Center};
    box->add(create<Label>(m_notice.text, style, kInk), {.at = size.center()});
}

void SystemAwardNoticeItem::addButton() {
    add(makeButton(m_notice.buttonText, {.size = {160, 54}, .fontSize = 22, .skin = skins::smallGreen},
                   [this] { clickedCallBack(); }),
        {.at = kButtonCenter, .name = "_button"});
}

void SystemAwardNoticeItem::clickedCallBack() {
    // When the action number leads nowhere, the button stays and no event goes out, so the
    // dialog's list keeps the notice as unused too.
    if (!followNotice(m_notice))
        return;
    events().raise(kSystemAwardNoticeItemClicked, m_notice.id);
    deleteButton();
}

void SystemAwardNoticeItem::deleteButton() {
    removeChild("_button");
    require("image_finish")->setVisible(true);
    m_notice.kind = Kind::Used;
}

bool SystemAwardNoticeBlankItem::init(Side side) {
    Layout::init(kCard);
    Node* speaker = add(create<Sprite>("notice_blank_laba.png"), {.at = kPictureCenter, .z = 5, .name = "labaSprite"});
    // Half opacity for the background, frame and speaker; the mask added below is left out of this
    // and lies above them at z 10.
    for (Node* part : {addBackground(*this), addPictureFrame(*this, "notice_text_sprite.png"), speaker})
        part->setOpacity(128);
    // The mask is 254 by 408 and centred, so it reaches 2 units past the card on every side.
    // Turning it by 180 degrees lets one image serve both ends of the row.
    add(create<NineSlice>("notice_blank_zhezhao.png", kCard + Size(4, 4), NineSlice::kWhole),
        {.at = kCard.center(), .z = 10, .name = "maskSprite"})
        ->setRotation(side == Side::Left ? 180 : 0);
    return true;
}

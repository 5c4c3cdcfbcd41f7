/*
 * Builds a popup with the player's own row, an award line, a note and one button, then fills it
 * from an award record. The work has two steps: `init` lays out the nodes, several of them hidden,
 * and `setRankAwardDetails` writes their texts, decides which ones show and arms the button. The
 * layout has to exist first, because the fill goes straight to the stored node pointers. The
 * picture takes a slower path: the fill requests it, and it joins `topLayer` when the image helper
 * reports it found.
 */
#include "activity/rank/ActivityRankAwardChargeCardDlg.h"

#include "activity/rank/ActivityRankHelper.h"
#include "app/ImageHelper.h"
#include "app/Language.h"
#include "app/StringUtils.h"
#include "app/bridge/DeviceBridge.h"
#include "data/player/PlayerProfile.h"
#include "engine/actions/Actions.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 88;
constexpr float kRowMargin = 36;
constexpr float kHeadX = 88;
constexpr float kTextGap = 12;
constexpr float kEdge = 14;
constexpr float kAwardLineY = 130;
// Only where the value label starts out; `showAwardLine` moves it on every fill, after measuring
// the text before it.
constexpr float kAwardValueX = 222;
constexpr float kNoteY = 123;
constexpr Size kButtonSize{220, 65};
constexpr float kButtonBottom = 30;

enum Depth { kOnRow = 2, kPictureZ = 10 };

// The values of the record's `buttonType` that `onButton` acts on.
enum class ButtonAction { Close = 1, Copy = 2 };

} // namespace

ActivityRankAwardChargeCardDlg*
ActivityRankAwardChargeCardDlg::create(const std::string& rank, const ActivityRankAwardData& award, bool animate) {
    return engine::create<ActivityRankAwardChargeCardDlg>(rank, award, animate);
}

ActivityRankAwardChargeCardDlg* ActivityRankAwardChargeCardDlg::create(const std::string& rank, bool animate) {
    return engine::create<ActivityRankAwardChargeCardDlg>(rank, animate);
}

// The base comes first because the rows are placed by `contentSize`, and `m_rank` is set before
// `addOwnRow` reads it. Nothing here depends on an award, so the popup can stand without one until
// `setRankAwardDetails` is called.
bool ActivityRankAwardChargeCardDlg::init(const std::string& rank, bool animate) {
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::small, POPUP_TITLE_TYPE::Standing);
    m_rank = rank;
    m_animate = animate;
    addTitle(tr("freechip.active_rank_award_title"));
    addOwnRow();
    addAwardLines();
    // The sprite has no parent yet, so the reference held by the member is what keeps it alive
    // until `showPicture` adds it.
    m_picture = engine::create<Sprite>("freechip_activity_tab_button_normal.png");
    // Hidden until the fill gives it a title and an action; before that a tap would have nothing
    // to do.
    m_button =
        contentLayer->add(makeButton(tr("common.common_confirm_btn_label"), {.size = kButtonSize, .fontSize = 30}),
                          {.at = {contentSize.width / 2, kButtonSize.height / 2 + kButtonBottom},
                           .z = 2,
                           .name = "awardButton",
                           .hidden = true});
    return true;
}

// The short `init` must run first: the fill uses the icon, labels and button that it creates.
bool ActivityRankAwardChargeCardDlg::init(const std::string& rank, const ActivityRankAwardData& award, bool animate) {
    init(rank, animate);
    setRankAwardDetails(award);
    return true;
}

void ActivityRankAwardChargeCardDlg::addOwnRow() {
    const Size size(contentSize.width - 2 * kRowMargin, kRowHeight);
    auto* row = contentLayer->add(
        engine::create<NineSlice>("fame_rank_self_bg.png", size, Rect(20, 20, 4, 4)),
        {.at = {contentSize.width / 2, contentSize.height - kRowMargin - size.height / 2}, .z = 1, .name = "ownRow"});
    // `makeRankIcon` returns null for an empty rank, so "1" stands in and the icon is hidden
    // below. That leaves a real node which the fill can update and show if the award brings a rank
    // of its own.
    m_rankIcon = row->add(ActivityRankHelper::makeRankIcon(m_rank.empty() ? "1" : m_rank),
                          {.at = {44, size.height / 2}, .anchor = anchor::center, .z = kOnRow, .name = "rankIcon"});
    m_rankIcon->setVisible(!m_rank.empty());

    const PlayerProfile& player = playerProfile();
    auto* head = row->add(ActivityRankHelper::makeHead(), {.z = kOnRow});
    // The bounding box includes the head's scale, so the text starts beside the head as drawn.
    // With a head 60 wide, its middle is at 60 / 2 + 88 = 118 and the text begins at 60 + 88 + 12
    // = 160.
    const float headWidth = head->boundingBox().width;
    head->setPosition({headWidth / 2 + kHeadX, size.height / 2});
    ActivityRankHelper::loadHead(head, player.get_user_img_id(), static_cast<int>(player.get_user_id()),
                                 player.get_user_head_url());

    const float textX = headWidth + kHeadX + kTextGap;
    row->add(engine::create<Label>(longStringFormatShort(player.get_user_name(), 28, 230), localFont(), 28,
                                   ActivityRankHelper::kNameInk),
             {.at = {textX, size.height - kEdge}, .anchor = anchor::topLeft, .z = kOnRow, .name = "name"});
    m_valueLabel =
        row->add(engine::create<Label>("", localFont(), 23, ActivityRankHelper::kAmountInk),
                 {.at = {textX, kEdge}, .anchor = anchor::bottomLeft, .z = kOnRow, .name = "value", .hidden = true});
}

void ActivityRankAwardChargeCardDlg::addAwardLines() {
    m_awardText = contentLayer->add(
        engine::create<Label>("", localFont(), 28, ActivityRankHelper::kNameInk),
        {.at = {kRowMargin, kAwardLineY}, .anchor = anchor::bottomLeft, .z = 1, .name = "awardText", .hidden = true});
    m_awardValue = contentLayer->add(
        engine::create<Label>("", Language::instance().getAlphaBoldFont(), 28, ActivityRankHelper::kAmountInk),
        {.at = {kAwardValueX, kAwardLineY},
         .anchor = anchor::bottomLeft,
         .z = 1,
         .name = "awardValue",
         .hidden = true});
    const TextStyle note{.font = localFont(), .size = 24, .align = Align::Center};
    m_note = contentLayer->add(engine::create<Label>("", note, ActivityRankHelper::kNameInk),
                               {.at = {contentSize.width / 2, kNoteY}, .z = 1, .name = "note", .hidden = true});
}

// Can be called again with another award: texts, visibility, positions and the button's action are
// all set anew. The exception is the rank, which an award with an empty one leaves as it was.
void ActivityRankAwardChargeCardDlg::setRankAwardDetails(const ActivityRankAwardData& award) {
    // Without a place of its own, the award keeps the rank that the dialog was opened with, or none.
    if (!award.rank.empty()) {
        m_rankIcon->setVisible(true);
        ActivityRankHelper::updateRankIcon(m_rankIcon, award.rank);
    }
    m_valueLabel->setText(award.desc1);
    m_valueLabel->setVisible(true);
    loadPicture(award);
    showAwardLine(award);
    showNote(award);

    m_button->setTitle(award.buttonTitle);
    m_button->setVisible(true);
    // The award is captured by value, since the caller's record may be gone by the time of the
    // tap. The button belongs to this dialog, so a plain `this` is enough; a counted reference
    // would make the two hold each other.
    m_button->setCallBack([this, award] { onButton(award); });
}

void ActivityRankAwardChargeCardDlg::loadPicture(const ActivityRankAwardData& award) {
    // On a second fill this takes the former award's picture off the stage while the new one
    // loads, and lets `showPicture` add a sprite that has no parent.
    m_picture->removeFromParent();
    const std::string cacheName = fmt::format("activit_rank_award_img{}{}", award.type, award.imageId);
    // The callback holds a counted reference, so the dialog still exists when the download ends,
    // even if it was closed meanwhile. When nothing is found the sprite stays unattached, and the
    // popup simply has no picture.
    ImageHelper::instance().updateUserHeadImage(
        m_picture, ImageHelper::kUploadedImageId, 0, award.imageUrl,
        [self = RefPtr(this)](Sprite*, bool found) {
            if (found)
                self->showPicture();
        },
        cacheName);
}

// Runs after the download because the place depends on the picture's width: its right edge, before
// the tilt, lies 20 from the layer's right side.
void ActivityRankAwardChargeCardDlg::showPicture() {
    constexpr float kRightMargin = 20;
    constexpr float kBelowTitle = 90;
    constexpr float kTilt = -15;
    topLayer->add(m_picture.get(),
                  {.at = {topLayer->width() - kRightMargin - m_picture->width() / 2, topLayer->height() - kBelowTitle},
                   .anchor = anchor::center,
                   .z = kPictureZ,
                   .name = "awardPicture"});
    m_picture->setRotation(kTilt);
    if (!m_animate)
        return;
    m_picture->setScale(1.2f);
    m_picture->setOpacity(35);
    m_picture->setVisible(false);
    // Hidden for 0.2 s, then shown large and faint; over 0.4 s it turns opaque while shrinking
    // from 1.2 to 0.8, and a last 0.02 s snaps it to full size.
    m_picture->run(act::sequence(act::delay(0.2f), act::show(),
                                 act::spawn(act::fadeTo(0.4f, 255), act::scaleTo(0.4f, 0.8f)), act::scaleTo(0.02f, 1)));
}

void ActivityRankAwardChargeCardDlg::showAwardLine(const ActivityRankAwardData& award) {
    m_awardValue->setText(award.desc3);
    m_awardValue->setVisible(true);
    m_awardText->setVisible(!award.desc2.empty());
    // With no leading text the value stands alone, so it is centred by its bottom middle. The
    // other branch has to restore the left anchor, as an earlier fill may have left this one.
    if (award.desc2.empty()) {
        m_awardValue->setAnchor(anchor::bottom);
        m_awardValue->setPosition({contentSize.width / 2, kAwardLineY});
        return;
    }
    m_awardText->setText(award.desc2);
    m_awardText->setPosition({kRowMargin, kAwardLineY});
    m_awardValue->setAnchor(anchor::bottomLeft);
    // The width is read after `setText`, so it is that of the new text. A text 150 wide puts the
    // value at 36 + 150 = 186, directly behind it.
    m_awardValue->setPosition({kRowMargin + m_awardText->width(), kAwardLineY});
}

// Beneath the award line, if there is one, so that the two don't overlap.
void ActivityRankAwardChargeCardDlg::showNote(const ActivityRankAwardData& award) {
    constexpr float kLineGap = 4;
    m_note->setText(award.desc4);
    m_note->setVisible(!award.desc4.empty());
    // Either part is enough to make a line. The note then hangs by its top edge from 130 - 4 = 126
    // and grows downwards; otherwise it is centred on 123.
    const bool hasAwardLine = !award.desc2.empty() || !award.desc3.empty();
    m_note->setAnchor(hasAwardLine ? anchor::top : anchor::center);
    m_note->setY(hasAwardLine ? kAwardLineY - kLineGap : kNoteY);
}

void ActivityRankAwardChargeCardDlg::onButton(const ActivityRankAwardData& award) {
    // A `buttonType` other than these two matches no case, and the tap does nothing. Copying takes
    // `desc3`, the same text that the value label shows, and leaves the popup open.
    switch (static_cast<ButtonAction>(award.buttonType)) {
    case ButtonAction::Close:
        destroy();
        break;
    case ButtonAction::Copy:
        copyStringToClipboard(award.desc3);
        TipsHelper::makeFloatTips(tr("freechip.active_rank_award_copy_ok"));
        break;
    }
}

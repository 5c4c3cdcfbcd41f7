/*
 * Lays out one ranking row and refills it for whichever player it is given. `init` creates all
 * lasting nodes once and works out where the text column starts; `setItemData` then sets rank,
 * name, head, score and award state in that order. The award state comes last because, without a
 * button or status, it moves the name and score that the earlier steps placed. Each fill starts
 * from the normal layout, which undoes such a move on a reused row.
 */
#include "activity/rank/ActivityRankListItem.h"

#include "activity/rank/ActivityRankHelper.h"
#include "app/Language.h"
#include "app/StringUtils.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kRankX = 54;
constexpr float kHeadX = 108;
constexpr float kTextGap = 12;
constexpr float kEdge = 14;
constexpr float kIconWidth = 26;
/// From the row's right end to the middle of the button.
constexpr float kAwardInset = 15 + 12 + 70;
constexpr float kRightMargin = 22;
constexpr Size kButtonSize{154, 64};
constexpr Size kHighlightMargins{20, 10};

// Chooses the icon before the score; any other value shows the score without one.
enum class ValueKind { Gold = 1, Points = 2 };
// Any value beyond these two shows the award text as a plain status.
enum class AwardState { None = 0, Button = 1 };

std::string alphaBoldFont() {
    return Language::instance().getAlphaBoldFont();
}

} // namespace

bool ActivityRankListItem::init(Size size) {
    Layout::init(size);
    const float middle = size.height / 2;
    m_rankIcon =
        add(ActivityRankHelper::makeRankIcon("2"), {.at = {kRankX, middle}, .anchor = anchor::center, .name = "rank"});
    m_head = add(ActivityRankHelper::makeHead(), {.name = "head"});
    const float headWidth = m_head->boundingBox().width;
    m_head->setPosition({headWidth / 2 + kHeadX, middle});
    // Kept for later fills, which place name and score by it. A head 60 wide gives 60 + 108 + 12 =
    // 180.
    m_textX = headWidth + kHeadX + kTextGap;
    m_nameLabel = add(create<Label>("", localFont(), 28, ActivityRankHelper::kNameInk), {.name = "name"});
    m_valueIcon = add(create<Sprite>("common_gold_icon.png"), {.anchor = anchor::bottomLeft, .name = "valueIcon"});
    m_valueLabel = add(create<Label>("", alphaBoldFont(), 24, ActivityRankHelper::kAmountInk),
                       {.anchor = anchor::bottomLeft, .name = "value"});
    m_statusLabel = add(create<Label>("", alphaBoldFont(), 28, ActivityRankHelper::kAmountInk),
                        {.at = {size.width - kAwardInset, middle}, .name = "status", .hidden = true});
    // The callback is read from the member at the time of the tap, so the list can replace it on
    // each fill without touching the button.
    m_awardButton = add(makeButton("", {.size = kButtonSize}, [this] { notify(m_getAward); }),
                        {.at = {size.width - kAwardInset, middle}, .name = "getAward", .hidden = true});
    return true;
}

void ActivityRankListItem::setItemData(const ActivityRankItemData& row) {
    m_rank = row.rank;
    // The full name is kept because `spreadOut` shortens it a second time, for a larger font.
    m_name = row.name;
    ActivityRankHelper::updateRankIcon(m_rankIcon, row.rank);
    setName(28, 220);
    showHead(row);
    showValue(row);
    showAwardState(row);
}

// Also resets anchor and position, so that a name centred by `spreadOut` returns to the top of the
// row.
void ActivityRankListItem::setName(float fontSize, int width) {
    m_nameLabel->setFontSize(fontSize);
    m_nameLabel->setText(longStringFormatShort(m_name, static_cast<int>(fontSize), width));
    m_nameLabel->setAnchor(anchor::topLeft);
    m_nameLabel->setPosition({m_textX, height() - kEdge});
}

// Each player gets a new sprite, so that a photo that comes late can't land on the player who came after.
void ActivityRankListItem::showHead(const ActivityRankItemData& row) {
    // The place is taken over from the old head, since `init` alone computes it.
    const Vec2 at = m_head->position();
    m_head->removeFromParent();
    m_head = add(ActivityRankHelper::makeHead(), {.at = at, .name = "head"});
    ActivityRankHelper::loadHead(m_head, row.imageId, row.userId, row.imageUrl);
}

void ActivityRankListItem::showValue(const ActivityRankItemData& row) {
    m_valueLabel->setFontSize(24);
    m_valueLabel->setText(row.value);
    m_valueIcon->setPosition({m_textX, kEdge});
    const auto kind = static_cast<ValueKind>(row.valueKind);
    m_valueIcon->setVisible(kind == ValueKind::Gold || kind == ValueKind::Points);
    if (m_valueIcon->isVisible())
        m_valueIcon->setPicture(kind == ValueKind::Gold ? "common_gold_icon.png" : "act_item_score_icon.png");
    // With an icon the score moves right by 26 + 12 = 38, so a text column at 180 puts it at 218;
    // without one it starts at 180.
    m_valueLabel->setPosition({m_textX + (m_valueIcon->isVisible() ? kIconWidth + kTextGap : 0), kEdge});
}

void ActivityRankListItem::showAwardState(const ActivityRankItemData& row) {
    const auto state = static_cast<AwardState>(row.awardState);
    m_awardButton->setVisible(state == AwardState::Button);
    m_statusLabel->setVisible(state != AwardState::Button && state != AwardState::None);
    if (state == AwardState::Button) {
        m_awardButton->setTitle(row.awardText);
    } else if (state == AwardState::None) {
        spreadOut();
    } else {
        m_statusLabel->setText(row.awardText);
        // The label is placed by its middle, so half its width is added to the margin. A text 80
        // wide is centred 62 from the row's end and its right edge stays 22 away. This needs the
        // width of the new text, hence `setText` first.
        m_statusLabel->setPosition({width() - (m_statusLabel->width() / 2 + kRightMargin), height() / 2});
    }
}

void ActivityRankListItem::spreadOut() {
    // Must come before the anchor and height below, because `setName` sets both back to the top.
    setName(32, 210);
    m_nameLabel->setAnchor(anchor::left);
    m_nameLabel->setY(height() / 2);
    m_valueLabel->setFontSize(28);
    const float middle = height() / 2;
    // Works from the right end inwards. In a row 700 wide with an icon 26 wide, `right` starts at
    // 678, the icon stands at 652, and the score ends at 640; a score 100 wide therefore begins at
    // 540. Icon and score are anchored at the bottom left, so half their height is taken off to
    // centre them.
    float right = width() - kRightMargin;
    if (m_valueIcon->isVisible()) {
        right -= m_valueIcon->width();
        m_valueIcon->setPosition({right, middle - m_valueIcon->height() / 2});
        right -= kTextGap;
    }
    m_valueLabel->setPosition({right - m_valueLabel->width(), middle - m_valueLabel->height() / 2});
}

// The frame is made the first time a row needs it and only shown or hidden afterwards. Switching
// it off on a row that never had one creates nothing.
void ActivityRankListItem::setBgHighlight(bool on) {
    if (!m_highlight && on) {
        // The margins are totals for both sides: in a row 90 high the frame is 80 high, which
        // leaves 5 above and below.
        auto* frame = create<NineSlice>("fame_rank_self_bg.png", size() - kHighlightMargins, Rect(20, 20, 4, 4));
        frame->add(create<Sprite>("fame_rank_self_arrow.png"),
                   {.at = {0, frame->height() / 2}, .anchor = anchor::left});
        m_highlight = add(frame, {.at = size().center(), .z = 1, .name = "highlight"});
    }
    if (m_highlight)
        m_highlight->setVisible(on);
}

/*
 * Builds a box from a frame, a list of rows and a strip of icon and text, and switches between its
 * closed and open look. Touches on the frame and clicks on the rows both end in toggle, which
 * starts ExpandBox or CloseBox. These animate the frame alone, while the node keeps the strip's
 * size, and settle then brings arrows, list and frame into line with m_expanded. SetData may be
 * called in either state.
 */
#include "hall/profile/UserInfoNewsBox.h"

#include "app/StringUtils.h"
#include "app/Tr.h"
#include "engine/core/Notify.h"
#include "engine/scene/NineSlice.h"
#include "hall/LobbyTimes.h"
#include "ui/widgets/ListViewX.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/UserInfoNewsExpandButton.h"

using namespace engine;

namespace {

constexpr float kExpandedHeight = 239;
// The list begins 4 below the top of the frame, so 4 + 231 leaves another 4 of the 239 free at the
// bottom.
constexpr float kListHeight = 231;
constexpr int kFontSize = 24;
constexpr float kGap = 20;

} // namespace

bool DashBoardItem::init(Size size) {
    Layout::init(size);
    setTouchEnabled(true);
    m_icon = add(create<Sprite>("user_info_message_icon_up.png"), {.at = {kGap, 0}, .anchor = anchor::topLeft});
    // The text begins at 20 + icon + 20 and is 104 + icon narrower than the row, which leaves 64
    // free on the right.
    m_label = add(makeWrappedLabel("", kFontSize, {129, 101, 85}, size.width - kGap - m_icon->width() - 84),
                  {.at = {kGap + m_icon->width() + kGap, 0}, .anchor = anchor::left});
    Node* line =
        add(create<NineSlice>("feed_back_page_part_line.png"), {.at = {kGap, 2}, .anchor = anchor::bottomLeft});
    line->setSize({size.width - 74, line->height()});
    line->setOpacity(50);
    return true;
}

void DashBoardItem::SetItemData(const std::string& text) {
    m_label->setText(text);
    // Leaves 18 above and below the text and has to come first, as the lines below use the new
    // height. With a label of 60 the row is 96 high, the label is centred at 48, and the icon's
    // top goes to (96 + 60) / 2 = 78, level with the top of the text.
    setSize({width(), m_label->height() + 36});
    m_label->setY(height() / 2);
    m_icon->setY((height() + m_label->height()) / 2);
}

bool UserInfoNewsBox::init(Size size, StateCallback onState) {
    m_onState = std::move(onState);
    setAnchor(anchor::bottomLeft);
    setSize(size);
    setTouchEnabled(true);
    // The order matters: addStrip measures the arrow made by addFrame, and SetData needs the list
    // and the first line.
    addFrame();
    addList();
    addStrip();
    SetData({});
    return true;
}

void UserInfoNewsBox::addFrame() {
    m_frame = add(create<UserInfoNewsExpandButton>(),
                  {.at = {0, height()}, .anchor = anchor::topLeft, .size = size(), .name = "news_frame"});
    m_frame->setOnTouch([this](TouchPhase phase) { OnThisTouchHandler(phase); });
    for (const char* look : {"NORMAL", "DOWN"})
        m_frame->restyle(look, "dlgbg-k-002.png", {15, 0, 10, 51});
    m_frame->restyle("SELECT", "dlgbg-k-004.png", {20, 20, 2, 8});

    // Both arrows share one spot, and settle shows one of them at a time.
    const Vec2 end(width() - kGap, height() / 2);
    m_downArrow = add(create<Sprite>("array_down.png"), {.at = end, .anchor = anchor::right});
    m_upArrow = add(create<Sprite>("array_up.png"), {.at = end, .anchor = anchor::right, .hidden = true});
}

void UserInfoNewsBox::addList() {
    m_list = add(create<ListViewX>(), {.at = {-2, height() - 4}, .anchor = anchor::topLeft});
    m_list->setItemMargin(0);
    m_list->setClickReach(20);
    m_list->setRowListener([this](TouchPhase phase) { OnNewsBoxTouchHandler(phase); });
}

void UserInfoNewsBox::addStrip() {
    m_icon = add(create<Sprite>("user_info_message_icon_up.png"), {.at = {18, height() / 2}, .anchor = anchor::left});
    // The 64 is made up of 18 before the icon, 20 after it, 20 behind the arrow and 6 between text
    // and arrow.
    const TextStyle style{
        .font = localFont(), .size = kFontSize, .fitWidth = width() - m_icon->width() - m_downArrow->width() - 64};
    m_firstLine = add(create<Label>("", style, Color(119, 88, 53)),
                      {.at = m_icon->position() + Vec2(m_icon->width() + kGap, 0), .anchor = anchor::left});
}

void UserInfoNewsBox::SetData(const std::vector<std::string>& lines) {
    m_list->removeAllItems();
    float rowsHeight = 0;
    for (const std::string& line : lines) {
        auto* row = m_list->addItem(create<DashBoardItem>(Size(width(), 76)));
        row->SetItemData(line);
        rowsHeight += row->height();
    }
    // No higher than its rows, so that a tap below them reaches the frame.
    m_list->setSize({width() + 4, std::min(rowsHeight, kListHeight)});
    m_list->scrollToStart(lobbyTimes::kListScrollSeconds);
    m_firstLine->setText(lines.empty() ? tr("message.no_message_label")
                                       : longStringFormatShort(lines.front(), kFontSize, 200));
    // Needed after each change of data, because the number of rows decides whether the strip's
    // text stays visible in an open box.
    showList(m_expanded);
}

// With no rows the icon and first line stay even when the box is open, so the message about having
// no news isn't hidden.
void UserInfoNewsBox::showList(bool shown) {
    m_list->setVisible(shown);
    for (Node* part : std::initializer_list<Node*>{m_icon, m_firstLine})
        part->setVisible(!shown || m_list->itemCount() == 0);
}

void UserInfoNewsBox::ExpandBox() {
    // Set before the animation, so that a tap while the frame is still growing closes the box. The
    // list itself appears only in settle, once the frame has its full height.
    m_expanded = true;
    m_frame->SetSelected(true);
    notify(m_onState, true);
    m_frame->resize(height(), kExpandedHeight, [this] { settle(); });
}

void UserInfoNewsBox::CloseBox() {
    m_expanded = false;
    // The rows go before the frame shrinks, as they would otherwise stick out of it. Unlike
    // opening, closing is reported only at the end, by settle.
    showList(false);
    m_list->scrollToStart();
    m_frame->resize(kExpandedHeight, height(), [this] { settle(); });
}

void UserInfoNewsBox::CloseBoxNoAction() {
    m_expanded = false;
    m_frame->CloseButton();
    // No animation runs here, so the final state is applied and reported at once.
    settle();
}

// Reads m_expanded instead of being told a state, so a call that comes late still shows the
// current one.
void UserInfoNewsBox::settle() {
    m_downArrow->setVisible(!m_expanded);
    m_upArrow->setVisible(m_expanded);
    showList(m_expanded);
    m_frame->SetSelected(m_expanded);
    notify(m_onState, m_expanded);
}

void UserInfoNewsBox::OnThisTouchHandler(TouchPhase phase) {
    // The pressed look is for the closed strip only; an open box keeps its selected look until the
    // touch ends.
    if (phase == TouchPhase::Began && !m_expanded)
        m_frame->SetDown();
    else if (phase == TouchPhase::Ended)
        toggle();
    else if (phase == TouchPhase::Cancelled)
        m_frame->SetSelected(m_expanded);
}

void UserInfoNewsBox::OnNewsBoxTouchHandler(TouchPhase phase) {
    // The end of a touch counts only if the list calls it a click, so scrolling through the rows
    // doesn't close the box.
    if (phase != TouchPhase::Ended || m_list->isClick())
        OnThisTouchHandler(phase);
}

bool UserInfoNewsBox::onTouchBegan(const Touch&) {
    if (m_expanded)
        CloseBox();
    return false;
}

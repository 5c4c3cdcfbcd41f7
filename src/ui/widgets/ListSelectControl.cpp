/*
 * Shows the chosen entry's light picture in a head and keeps the other entries in a list under it.
 * A touch on the head toggles the box; a click on a row first changes the selection and then
 * closes the box. Opening and closing set m_isExpand at once, animate the backing button and
 * finish in BoxExpandDone or BoxCloseDone, and the latter reports the selection. The control holds
 * references to its entries, because the list is emptied and refilled at each selection.
 */
#include "ui/widgets/ListSelectControl.h"

#include "engine/widgets/Button.h"
#include "ui/widgets/ListViewX.h"
#include "ui/widgets/UserInfoNewsExpandButton.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Size kHeadSize{257, 81};
constexpr float kRowHeight = 66;
constexpr int kMostRowsShown = 4;
constexpr Rect kBoxInsets{30, 30, 6, 6};

} // namespace

bool ListSelectItem::init(Size size, std::string imageName) {
    Layout::init(size);
    setTouchEnabled(true);
    m_imageName = std::move(imageName);
    m_back = add(create<NineSlice>("lsc_item_back.png", size), {.anchor = anchor::bottomLeft, .hidden = true});
    add(create<Sprite>(m_imageName), {.at = size.center()});
    auto* line = add(create<NineSlice>("lsc_item_line.png"), {.at = {5, 0}, .anchor = anchor::bottomLeft});
    line->setSize({size.width - 10, line->height()});
    return true;
}

// Replaces the first "dark" only: "pay_dark_2.png" becomes "pay_light_2.png". A name without it
// comes back unchanged.
std::string ListSelectItem::lightImageName() const {
    constexpr std::string_view kDark = "dark";
    std::string name = m_imageName;
    if (const auto at = name.find(kDark); at != std::string::npos)
        name.replace(at, kDark.size(), "light");
    return name;
}

bool ListSelectControl::init(const std::vector<ListSelectItem*>& items, std::function<void(int)> callback) {
    m_items.assign(items.begin(), items.end());
    m_callback = std::move(callback);
    setAnchor(anchor::bottomLeft);
    setSize(kHeadSize);
    setTouchEnabled(true);
    setSwallowTouches(false);
    CreateBoxBtn();
    CreateSelectList();
    // Uses the head's picture and the list, so both must exist by now. Without entries it does
    // nothing.
    setSelectedIndex(0);
    return true;
}

float ListSelectControl::openHeight() const {
    // Three entries open the box to 3 * 66 + 50 = 248, four or more to 314.
    return std::min<float>(m_items.size(), kMostRowsShown) * kRowHeight + 50;
}

float ListSelectControl::listHeight() const {
    // The chosen entry takes no row, so three entries give 2 * 66 - 8 = 124, and five or more give
    // 256. std::ssize is signed: without entries the count is -1 and the height ends at 0 instead
    // of wrapping around.
    const float others = std::min<float>(std::ssize(m_items) - 1, kMostRowsShown);
    return std::max(others * kRowHeight - 8, 0.f);
}

void ListSelectControl::CreateBoxBtn() {
    m_expandButton =
        add(create<UserInfoNewsExpandButton>(),
            {.at = {0, height()}, .anchor = anchor::topLeft, .size = size(), .name = "box", .hidden = true});
    for (const char* look : {"NORMAL", "DOWN", "SELECT"})
        m_expandButton->restyle(look, "lsc_back.png", kBoxInsets);

    auto* head = add(create<Button>("lsc_btn.png", "lsc_btns.png", "lsc_btn.png"),
                     {.at = size().center(), .size = {226, 52}, .name = "head"});
    head->setNineSlice({25, 28, 2, 3});
    head->setOnTouch([this](TouchPhase phase) { OnThisTouchHandler(phase); });

    m_light = add(create<Sprite>("store_pay_type_light_1.png"),
                  {.at = size().center() - Vec2(20, 0), .scale = 0.8f, .name = "chosen"});
    m_arrow = add(create<Sprite>("lsc_arrow.png"), {.at = {width() - 35, height() / 2}, .anchor = anchor::right});
}

void ListSelectControl::CreateSelectList() {
    // Hangs from the control's bottom edge, 81 below its top. With five entries it ends at 337,
    // past the open box's 314; with four it ends at 271.
    m_list = add(create<ListViewX>(Size(width(), listHeight())),
                 {.anchor = anchor::topLeft, .name = "entries", .hidden = true});
    m_list->setItemMargin(0);
    m_list->setClickReach(20);
    m_list->setRowListener([this](TouchPhase phase) { OnNewsBoxTouchHandler(phase); });
    // The longest list reaches below the box, so it brings its own backing.
    if (height() + listHeight() > openHeight())
        m_list->setBackground("lsc_back_foot.png", kBoxInsets);
}

void ListSelectControl::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(m_items))
        return;
    m_selected = index;
    m_light->setPicture(m_items[index]->lightImageName());
    updateSelectList();
}

void ListSelectControl::updateSelectList() {
    m_list->removeAllItems();
    // As the chosen entry is skipped, a row's number in the list is not its index in m_items.
    for (ListSelectItem* item : m_items)
        if (item != m_items[m_selected])
            m_list->addItem(item);
}

void ListSelectControl::OnThisTouchHandler(TouchPhase phase) {
    if (phase == TouchPhase::Began && !m_isExpand)
        m_expandButton->SetDown();
    else if (phase == TouchPhase::Ended)
        toggle();
    else if (phase == TouchPhase::Cancelled)
        m_expandButton->SetSelected(false);
}

void ListSelectControl::OnNewsBoxTouchHandler(TouchPhase phase) {
    // A drag picks nothing and only restores the look that fits the box's state.
    if (!m_list->isClick()) {
        m_expandButton->SetSelected(m_isExpand);
    } else if (phase == TouchPhase::Ended) {
        // Finds the entry by its pointer. If the row is gone, the search yields an index past the
        // last entry, which setSelectedIndex ignores, and the box still closes.
        const auto chosen =
            std::ranges::find(m_items, m_list->selectedRow<ListSelectItem>(), &RefPtr<ListSelectItem>::get);
        setSelectedIndex(static_cast<int>(chosen - m_items.begin()));
        toggle();
    }
}

void ListSelectControl::ExpandBox() {
    m_isExpand = true;
    m_expandButton->SetSelected(true);
    m_expandButton->setVisible(true);
    m_expandButton->resize(height(), openHeight(), [this] { BoxExpandDone(); });
}

void ListSelectControl::CloseBox() {
    m_isExpand = false;
    // The list disappears before the box shrinks and returns only in BoxExpandDone, so no rows
    // hang outside a half-open box.
    m_list->setVisible(false);
    m_list->scrollToStart();
    m_expandButton->resize(openHeight(), height(), [this] { BoxCloseDone(); });
}

void ListSelectControl::CloseBoxNoAction() {
    m_isExpand = false;
    m_expandButton->CloseButton();
    // No resize is started that could call this at its end, so it is called here, and the owner
    // hears the callback in this case too.
    BoxCloseDone();
}

void ListSelectControl::BoxExpandDone() {
    showLookOf(true);
}

void ListSelectControl::BoxCloseDone() {
    showLookOf(false);
    // Comes last, so that a callback which opens the box again is not undone by showLookOf(false).
    notify(m_callback, m_selected);
}

void ListSelectControl::showLookOf(bool open) {
    m_arrow->setFlippedY(open);
    m_list->setVisible(open);
    m_expandButton->SetSelected(open);
    m_expandButton->setVisible(open);
}

bool ListSelectControl::onTouchBegan(const Touch& touch) {
    if (m_isExpand || Rect(position() + Vec2(0, 50), kHeadSize).contains(touch.location))
        CloseBox();
    return false;
}

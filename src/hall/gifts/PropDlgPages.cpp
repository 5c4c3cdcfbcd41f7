/*
 * Lays out belongings in a scrolling grid of five columns, with the add button in the slot after
 * the last cell. A page's setter stores the records, lets arrange bring the number of cells in
 * line, then fills cell i from record i. A tap comes back with the same index and looks the record
 * up, so records and cells must keep the same order and count.
 */
#include "hall/gifts/PropDlgPages.h"

#include "data/CurrentUser.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/gifts/OwnGifts.h"
#include "hall/store/StoreDlg.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ScrollviewSliders.h"

using namespace engine;

namespace {

constexpr std::size_t kColumns = 5;
constexpr Size kCell = PropDlgGoodsItem::kSize;
constexpr float kGapAbove = 32;
constexpr float kRowPitch = kCell.height + kGapAbove;
constexpr float kScrollBarShare = 0.94f;

} // namespace

void PropDlgPage::CreateContent(Size size, std::function<void()> onAdd) {
    Layout::init(size);
    m_view = add(create<ScrollView>(size - Size(0, 18)), {.at = {0, 18}});
    m_view->setBounce(true);
    auto* button = create<ButtonEx>("prop_add_btn_up.png");
    button->setCallBack(std::move(onAdd));
    m_addButton = m_view->content()->add(button, {.anchor = anchor::top, .name = "add"});
    // A second row shows only its top, so a bar in the right margin tells that the grid scrolls, and how far.
    m_scrollBar = create<ScrollviewSliders>("scrollview_slider_bk.png", "scrollview_slider_thumb.png",
                                            m_view->height() * kScrollBarShare);
    // The cells take 5 * 140 = 700, and the rest is split into six equal gaps: a page 1000 wide
    // has gaps of 50, and the bar is centred in the last one, at 975.
    const float margin = (width() - kColumns * kCell.width) / (kColumns + 1);
    add(m_scrollBar, {.at = {width() - margin / 2, m_view->position().y + m_view->height() / 2},
                      .anchor = anchor::center,
                      .z = 1,
                      .name = "scrollBar"});
    m_view->setOnScroll([this](ScrollView::Scroll) { m_scrollBar->showFor(*m_view); });
    // Comes last, because arrange moves the add button and updates the scroll bar.
    arrange(0);
}

// Slot 7 is column 2 of row 1: with gaps of 50 its left edge is at 50 + 2 * 190 = 430. The height
// is counted down from the top of the content, so the content needs its new size before this is
// called.
Vec2 PropDlgPage::topLeftOf(std::size_t slot) const {
    const float gap = (width() - kColumns * kCell.width) / (kColumns + 1);
    return {gap + slot % kColumns * (gap + kCell.width),
            m_view->content()->height() - kGapAbove - slot / kColumns * kRowPitch};
}

void PropDlgPage::arrange(std::size_t count) {
    // The add button takes a slot too, hence the extra row when the last one is full: 4 cells need
    // 4 / 5 + 1 = 1 row, 5 cells need 2.
    m_view->setContentSize({width(), (count / kColumns + 1) * kRowPitch});
    for (; m_cells.size() > count; m_cells.pop_back())
        m_cells.back()->removeFromParent();
    // Cells come and go at the end of the list, so the index caught by a cell that stays is still
    // its own.
    for (std::size_t i = m_cells.size(); i < count; ++i)
        m_cells.push_back(m_view->content()->add(create<PropDlgGoodsItem>([this, i] { OnShowItemDetailDlg(i); }),
                                                 {.anchor = anchor::topLeft, .name = fmt::format("cell{}", i)}));
    // Cells that were kept move as well, since a change in the number of rows shifts the top they
    // are measured from.
    for (std::size_t i = 0; i < count; ++i)
        m_cells[i]->setPosition(topLeftOf(i));
    m_addButton->setPosition(topLeftOf(count) + Vec2(kCell.width / 2, 0));
    m_scrollBar->showFor(*m_view);
}

bool PropDlgGiftsPage::init(Size size) {
    CreateContent(size, [] { GiftStoreDlg::createOfSelfInHall()->showOnScene(); });
    // Stays hidden until SetGiftData is first called, even with an empty list. The props page
    // shows its button from the start.
    m_addButton->setVisible(false);
    return true;
}

void PropDlgGiftsPage::SetGiftData(const std::vector<GiftData>& gifts) {
    m_gifts = gifts;
    arrange(gifts.size());
    for (std::size_t i = 0; i < gifts.size(); ++i)
        m_cells[i]->SetData(gifts[i]);
    m_addButton->setVisible(true);
}

void PropDlgGiftsPage::OnShowItemDetailDlg(std::size_t index) {
    const auto sell = [](const GiftData& gift) { sellOwnGift(gift); };
    const auto toggleDisplay = [](const GiftData& gift) {
        toggleOwnGiftDisplay(gift, JsonText::object({{"user_id", currentUserId()}, {"gift_id", gift.giftId}}));
    };
    makeOwnGiftDialog(m_gifts.at(index), sell, toggleDisplay)->showOnScene();
}

bool PropDlgPropsPage::init(Size size) {
    CreateContent(size, [] { StoreDlg::create()->showOnScene(); });
    return true;
}

void PropDlgPropsPage::SetPropData(const std::vector<PropData>& props) {
    m_props = props;
    arrange(props.size());
    for (std::size_t i = 0; i < props.size(); ++i)
        m_cells[i]->SetData(props[i]);
}

void PropDlgPropsPage::OnShowItemDetailDlg(std::size_t index) {
    create<PropItemDetailDlg>(m_props.at(index))->showOnScene();
}

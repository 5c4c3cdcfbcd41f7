/*
 * Lists past purchases and lets the player remove them one at a time. The trash switch opens or
 * closes the delete buttons of all rows, and a row's button calls `DeleteItem`, which slides the
 * row out and tells the server. `finishDeleting` completes the removal, whether the slide has
 * ended, new data has come or the page is leaving. `m_leavingRow` links these steps.
 */
#include "hall/store/StoreBuyHistoryPage.h"

#include "app/Tr.h"
#include "hall/store/StoreBuyHistoryItem.h"
#include "hall/store/StoreGoodsPage.h"
#include "net/http/Api.h"
#include "ui/widgets/CheckBoxMenuItemSprite.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/MsgListView.h"

using namespace engine;

bool StoreBuyHistoryPage::init(Size size) {
    constexpr float kFoot = 18;
    setSize(size);
    m_list = add(create<MsgListView>(size - Size(0, kFoot)), {.at = {0, kFoot}, .name = "history"});
    m_list->setBounce(true);
    m_list->setGravity(0.5f);
    m_list->setItemMargin(8);
    m_emptyLabel = add(makeLabel(tr("store.store_buy_log_page_default_label"), 24, kEmptyPageInk),
                       {.at = size.center(), .hidden = true});
    addTrashSwitch();
    return true;
}

void StoreBuyHistoryPage::addTrashSwitch() {
    auto* trash = create<CheckBoxMenuItemSprite>(
        create<Sprite>("message_trash_btn_up.png"), nullptr, create<Sprite>("message_trash_btn_down.png"),
        [this] { ShowItemDeleteBtn(true); }, [this] { ShowItemDeleteBtn(false); });
    // The switch lies above the page's own top edge, beside the list rather than over it.
    add(trash, {.at = {45, height() + 64}, .anchor = anchor::topLeft, .z = 20, .name = "trash"});
}

void StoreBuyHistoryPage::SetHistoryListData(const std::vector<StoreBuyLogData>& purchases) {
    // The leaving row must not be given another purchase.
    finishDeleting();
    m_emptyLabel->setVisible(purchases.empty());
    resizeList(*m_list, purchases.size(), [&](int index) {
        auto* row = create<StoreBuyHistoryItem>(Size(width(), 106), rowStripePicture(index));
        row->setDeleteItemCallback(std::bind_front(&StoreBuyHistoryPage::DeleteItem, this));
        // A row made while the switch is on must open its button itself, since `ShowItemDeleteBtn`
        // has already run.
        if (m_offersDeleting)
            row->ShowDeleteBtn();
        return row;
    });
    // Filling is a separate pass so that it reaches every row, not just those made above.
    for (int i = 0; i < std::ssize(purchases); ++i)
        m_list->item<StoreBuyHistoryItem>(i)->SetItemData(purchases[i]);
    m_list->scrollToStart();
}

std::vector<StoreBuyHistoryItem*> StoreBuyHistoryPage::rows() const {
    std::vector<StoreBuyHistoryItem*> all;
    for (int i = 0; i < m_list->itemCount(); ++i)
        all.push_back(m_list->item<StoreBuyHistoryItem>(i));
    return all;
}

void StoreBuyHistoryPage::ShowItemDeleteBtn(bool show) {
    m_offersDeleting = show;
    for (StoreBuyHistoryItem* row : rows())
        show ? row->ShowDeleteBtn() : row->HideDeleteBtn();
}

void StoreBuyHistoryPage::DeleteItem(std::uint32_t orderId, StoreBuyHistoryItem* row) {
    // While one row is leaving, another press is ignored: nothing slides and nothing is sent.
    if (m_leavingRow)
        return;
    m_leavingRow = row;
    row->HideDeleteBtn();
    m_list->slidingRemoveItem(row, [this] { finishDeleting(); });
    // The row's departure does not wait for the server's answer.
    callPaymentApi("delStoreHistory", "setOrderVisible", "order", {{"order_id", orderId}, {"is_show", 0}});
}

void StoreBuyHistoryPage::finishDeleting() {
    // The pointer is cleared first, so a second call finds nothing to do. It is also null if the
    // row has been destroyed meanwhile.
    StoreBuyHistoryItem* gone = std::exchange(m_leavingRow, nullptr);
    if (!gone)
        return;
    // Stops a slide still under way, so the row can be taken out at once.
    m_list->stopAllActions();
    gone->removeFromParent();
    // The stripes are dealt out anew: when row 1 of three leaves, row 2 takes the picture for
    // index 1. Afterwards `index` is the number of rows left, and 0 brings up the empty page's
    // label.
    std::size_t index = 0;
    for (StoreBuyHistoryItem* row : rows())
        row->setBackground(rowStripePicture(index++));
    m_emptyLabel->setVisible(index == 0);
}

void StoreBuyHistoryPage::onExit() {
    finishDeleting();
    Layer::onExit();
}

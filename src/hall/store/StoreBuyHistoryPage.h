/*
 * Declares the history page, which owns the delete mode for all its rows and allows one removal at
 * a time.
 */
#pragma once

#include "data/records/StoreRecords.h"
#include "engine/scene/Layer.h"

class MsgListView;
class StoreBuyHistoryItem;

/// The store's page of past purchases. The switch named "trash" offers to delete them.
class StoreBuyHistoryPage : public engine::Layer {
public:
    bool init(engine::Size size);

    void SetHistoryListData(const std::vector<StoreBuyLogData>& purchases);

protected:
    void onExit() override;

private:
    void addTrashSwitch();
    std::vector<StoreBuyHistoryItem*> rows() const;
    void ShowItemDeleteBtn(bool show);
    void DeleteItem(std::uint32_t orderId, StoreBuyHistoryItem* row);
    void finishDeleting();

    MsgListView* m_list = nullptr;
    Node* m_emptyLabel = nullptr;
    // Set while a row slides out, and so also the sign that a deletion is running.
    engine::WeakPtr<StoreBuyHistoryItem> m_leavingRow;
    // Remembers the switch for rows made later.
    bool m_offersDeleting = false;
};

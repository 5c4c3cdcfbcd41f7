/*
 * Declares a history row that can be filled again and again, and that leaves the actual deleting
 * to its owner through a callback.
 */
#pragma once

#include "data/records/StoreRecords.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "hall/messages/DeletableListView.h"

#include <optional>

/// One past purchase, which slides aside for its button named "delete".
class StoreBuyHistoryItem : public engine::Layout {
public:
    using DeleteCallback = std::function<void(std::uint32_t orderId, StoreBuyHistoryItem* row)>;

    bool init(engine::Size size, const std::string& background);

    void SetItemData(const StoreBuyLogData& purchase);
    void setDeleteItemCallback(DeleteCallback callback) { m_onDelete = std::move(callback); }
    void ShowDeleteBtn();
    void HideDeleteBtn();

protected:
    void onExit() override;

private:
    // Set by `SetItemData`; it is 0 until the first purchase arrives.
    std::uint32_t m_orderId = 0;
    DeleteCallback m_onDelete;
    Node* m_content = nullptr;
    engine::Label* m_goods = nullptr;
    engine::Label* m_channel = nullptr;
    engine::Label* m_time = nullptr;
    engine::Button* m_deleteButton = nullptr;
    // Empty until `init`, because it needs the content and the button. Showing, hiding and leaving
    // the stage use it unchecked.
    std::optional<DeleteSlide> m_deleteMode;
};

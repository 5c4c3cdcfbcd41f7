#pragma once

#include "data/CurrentInfoHandler.h"
#include "hall/gifts/PropItemDetailDlg.h"

namespace engine {
class ScrollView;
}
class CommonTabControl;

/// Where gifts are bought, sold and put on display. There is one for the whole run: prepare it with one of the four
/// `createOf` functions, and then `showOnScene` it.
class GiftStoreDlg : public CommonPopupModelDlgBase, public CurrentInfoHandler {
public:
    using UserIds = std::vector<std::int32_t>;

    // `table` is kept alive while a request made at it is under way.
    static GiftStoreDlg* createOfSelfInRoom(UserIds seated, engine::Ref* table);
    static GiftStoreDlg* createOfSelfInHall();
    static GiftStoreDlg* createOfOtherInRoom(std::int32_t userId, engine::Ref* table, UserIds seated);
    static GiftStoreDlg* createOfOtherInHall(std::int32_t userId);

    bool init();
    /// Adds the dialog to the running scene.
    void showOnScene(int z = zOrder::dialog) override;
    void hide();

    void handle_user_gift_update(const std::vector<GiftData>& gifts) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class Mode { SelfInRoom, SelfInHall, OtherInRoom, OtherInHall };
    enum class BuyFor { Self, One, Table };
    /// A strip of two tabs, each with its list.
    struct Page {
        Node* node = nullptr;
        std::array<engine::ScrollView*, 2> views{};
    };
    struct Purchase;

    static GiftStoreDlg* prepare(Mode mode, std::int32_t friendId, engine::Ref* table = nullptr, UserIds seated = {});
    bool isAtTable() const { return m_mode == Mode::SelfInRoom || m_mode == Mode::OtherInRoom; }
    bool showsOwnGifts() const { return m_mode == Mode::SelfInRoom || m_mode == Mode::SelfInHall; }

    Page addPage(const std::string& name, const std::string& titlesKey, float listY);
    void loadStore();
    void loadOwnedGifts();
    void showOwnedGifts(std::vector<GiftData> gifts, GiftData::ListKind kind);
    void fillView(engine::ScrollView& view, const std::vector<GiftData>& gifts);

    void OnItemTouchHandler(const GiftData& gift);
    PropItemDetailDlg* makeOffer(const GiftData& gift);
    PropItemDetailDlg* makeOwnGiftDetail(const GiftData& gift);
    void buy(const GiftData& gift, BuyFor whom);
    void onBought(const Purchase& purchase, const GiftPurchaseReply& bought);
    void giftStoreSaleGift(const GiftData& gift);
    void toggleDisplay(const GiftData& gift);

    Mode m_mode = Mode::SelfInHall;
    std::int32_t m_friendId = 0;
    UserIds m_seated;
    engine::WeakPtr<engine::Ref> m_table;
    bool m_hasStoreList = false;
    CommonTabControl* m_tabs = nullptr;
    Page m_storePage;
    Page m_giftsPage;
};

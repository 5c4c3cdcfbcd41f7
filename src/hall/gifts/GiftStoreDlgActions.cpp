/*
 * Handles what follows a touch on a gift: the fitting detail dialog, then buying, selling or
 * displaying. A purchase is recorded in full before its request goes out, and the reply is judged
 * by that record. Success refreshes the gifts concerned and raises an event that names the gift
 * and its recipients. Selling and displaying are passed on to the helpers for own gifts, with
 * callbacks for what the table must learn.
 */
#include "activity/center/GameCountManager.h"
#include "app/CommonCustomEventType.h"
#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "data/PlayerInfoMgr.h"
#include "data/records/GiftStoreUserBuyGiftSuccessData.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/gifts/GoodsTexts.h"
#include "hall/gifts/OwnGifts.h"
#include "net/http/HttpServerMsgHandler.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

// A snapshot of one purchase. The shared dialog can be prepared for another mode or friend before
// the reply arrives, so the reply must not rely on the dialog's fields for these values. The table
// reference keeps that object alive for as long.
struct GiftStoreDlg::Purchase {
    GiftData gift;
    BuyFor whom;
    UserIds recipients;
    bool atTable;
    RefPtr<Ref> table;

    std::string successText(const GiftPurchaseReply& bought) const {
        if (whom == BuyFor::One)
            return tr("gift_store_dlg.gift_send_success");
        // The duration is named just away from a table, and when the reply holds both a row and a
        // number of minutes.
        if (!atTable && bought.rowId != 0 && bought.minutes != 0)
            return tr("gift_store_dlg.gift_buy_success_time", remainingTimeText(bought.minutes));
        return tr("gift_store_dlg.gift_buy_success");
    }

    // Lack of money is looked at first, and there the currency outranks the place: flag 0 with
    // success "1" gives the coins text for a nonzero currency, and otherwise the text for table or
    // hall. Whatever matches no case gets the general failure text for sending or buying.
    const char* failureKey(const HttpResponseData& reply = {}) const {
        const bool lacksMoney = reply.flag == 0 && reply.success == "1";
        if (lacksMoney && gift.currency != 0)
            return "user_info_detail_page.store_buy_no_coins";
        if (lacksMoney)
            return atTable ? "user_info_detail_page.store_buy_no_room_out_chips"
                           : "user_info_detail_page.store_buy_no_chips";
        if (reply.flag == 0 && reply.success == "2")
            return "gift_store_dlg.gift_buy_faile_of_bust_protect";
        return whom == BuyFor::One ? "gift_store_dlg.gift_send_faile" : "gift_store_dlg.gift_buy_faile";
    }
};

void GiftStoreDlg::OnItemTouchHandler(const GiftData& gift) {
    if (gift.listKind == GiftData::ListKind::ForSale)
        makeOffer(gift)->showOnScene();
    else if (showsOwnGifts())
        makeOwnGiftDetail(gift)->showOnScene();
    else
        create<PropItemDetailDlg>(gift, PropItemDetailDlg::Choice{tr("common.common_confirm_btn_label")})
            ->showOnScene();
}

PropItemDetailDlg* GiftStoreDlg::makeOffer(const GiftData& gift) {
    const auto choice = [this](const char* key, BuyFor whom) {
        return PropItemDetailDlg::Choice{tr(key), [this, whom](const GiftData& chosen) { buy(chosen, whom); }};
    };
    // The single choice follows whose gifts are shown: oneself, or the friend the dialog was
    // prepared for.
    const auto single = showsOwnGifts() ? choice("gift_store_dlg.gift_buy_to_self", BuyFor::Self)
                                        : choice("gift_store_dlg.gift_buy_to_friend", BuyFor::One);
    if (isAtTable())
        return create<PropItemDetailDlg>(gift, choice("gift_store_dlg.gift_buy_to_table", BuyFor::Table), single);
    return create<PropItemDetailDlg>(gift, single);
}

PropItemDetailDlg* GiftStoreDlg::makeOwnGiftDetail(const GiftData& gift) {
    auto* detail = makeOwnGiftDialog(
        gift, [this](const GiftData& chosen) { giftStoreSaleGift(chosen); },
        [this](const GiftData& chosen) { toggleDisplay(chosen); });
    // Both titles must be present before one is picked by index; with fewer, the detail dialog
    // keeps the title it has.
    if (const auto groups = trList("gift_store_dlg.gift_sale_type_text"); !isAtTable() && groups.size() >= 2)
        detail->setTitleString(groups[gift.canBeSold ? 0 : 1]);
    return detail;
}

void GiftStoreDlg::buy(const GiftData& gift, BuyFor whom) {
    const std::int32_t single = whom == BuyFor::One ? m_friendId : currentUserId();
    const Purchase purchase{gift, whom, whom == BuyFor::Table ? m_seated : UserIds{single}, isAtTable(), m_table.get()};
    // Refused before anything is sent or hidden: a table purchase with nobody seated, or a gift to
    // a friend whose id is 0. The dialog stays open.
    if (purchase.recipients.empty() || (whom == BuyFor::One && m_friendId == 0))
        return TipsHelper::makeFloatTips(tr(purchase.failureKey()));
    if (purchase.atTable)
        hide();
    const ApiParam param = {{"player_id_arr", JsonText::array(purchase.recipients)}, {"gift_id", gift.giftId}};
    callApi("getGiftData", "Gift", "buygift", param, [self = RefPtr(this), purchase](const HttpResponseData& reply) {
        if (!reply.ok())
            TipsHelper::makeFloatTips(tr(purchase.failureKey(reply)));
        else if (const Json result = reply.result()) // any JSON answer is a purchase
            self->onBought(purchase, decodeRecord<GiftPurchaseReply>(result));
    });
}

// Own gifts are fetched again if the player is among the recipients, which covers a table purchase
// too. A friend's list is reloaded when the dialog shows one at the time of the reply.
void GiftStoreDlg::onBought(const Purchase& purchase, const GiftPurchaseReply& bought) {
    if (const std::int32_t ownId = currentUserId(); std::ranges::count(purchase.recipients, ownId) > 0)
        HttpServerMsgHandler::queryUserGifts(ownId);
    if (!showsOwnGifts())
        loadOwnedGifts();
    events().raise(CommonCustomEventType::GIFT_STORE_USER_BUY_GIFT_SUCCESS, {purchase.gift, purchase.recipients});
    GameCountManager::getInstance().commonCountReport(STATISTICS_BUY_GIFT, 1);
    if (!purchase.atTable && purchase.gift.currency == GiftData::kCurrencyCoins)
        HttpServerMsgHandler::queryUserBaseInfo();
    TipsHelper::makeFloatTips(purchase.successText(bought));
}

void GiftStoreDlg::giftStoreSaleGift(const GiftData& gift) {
    // Decided at the touch, not at the reply, because the dialog may have changed its mode by
    // then. Selling the gift on display at a table replaces the player's latest gift with an empty
    // one.
    sellOwnGift(gift, [clearsSeat = gift.shown && isAtTable()] {
        if (clearsSeat)
            PlayerInfoMgr::instance().notifyUserLastestGift(currentUserId(), {});
    });
}

void GiftStoreDlg::toggleDisplay(const GiftData& gift) {
    if (isAtTable())
        hide();
    // Here gift.shown is the state before the change, so a gift that was on display is announced
    // as an empty one. The captured reference holds the table until the reply is handled.
    toggleOwnGiftDisplay(gift, JsonText::object(), [gift, table = RefPtr(m_table.get())] {
        events().raise(CommonCustomEventType::GIFT_STORE_USER_BUY_GIFT_SUCCESS,
                       {gift.shown ? GiftData() : gift, {currentUserId()}});
    });
}

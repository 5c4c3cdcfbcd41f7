/*
 * Sends the requests to sell a gift or change its display, and reports the outcome in a floating
 * tip. On success the caller's callback runs first and the player hub hears of the change after
 * it. A failure reaches neither.
 */
#include "hall/gifts/OwnGifts.h"

#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "engine/core/Notify.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

void sellOwnGift(const GiftData& gift, std::function<void()> onSold) {
    const ApiParam param = {{"gift_id", gift.giftId}, {"row_id", gift.rowId}};
    callApi("getGiftData", "Gift", "salemygift", param, [gift, onSold](const HttpResponseData& reply) {
        // Here any success value but "0" counts as sold, whereas the display request below insists
        // on "1".
        if (!reply.ok() || reply.success == "0")
            return TipsHelper::makeFloatTips(tr("gift_store_dlg.gift_sold_faile"));
        notify(onSold);
        playerHub().on_my_gift_data_change(GiftChange::Removed, gift);
        TipsHelper::makeFloatTips(tr("gift_store_dlg.gift_sold_success"));
    });
}

void toggleOwnGiftDisplay(const GiftData& gift, JsonText param, std::function<void()> onChanged) {
    // The caller's own fields stay in param. A gift on display sends -1 to take it down, any other
    // sends 1.
    param.add("row_id", gift.rowId).add("is_show", gift.shown ? -1 : 1);
    callApi("getGiftData", "Gift", "showgift", param, [gift, onChanged](const HttpResponseData& reply) {
        if (!reply.ok() || reply.success != "1")
            return TipsHelper::makeFloatTips(
                tr(gift.shown ? "gift_store_dlg.gift_cancle_show_faile" : "gift_store_dlg.gift_show_faile"));
        TipsHelper::makeFloatTips(
            tr(gift.shown ? "gift_store_dlg.gift_cancle_show_success" : "gift_store_dlg.gift_show_success"));
        notify(onChanged);
        // The captured gift still has its old state, so the new one is its opposite.
        playerHub().on_my_gift_status_update(!gift.shown, gift);
    });
}

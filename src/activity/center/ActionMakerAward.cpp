/*
 * Claims an activity's award from the server and shows what it gave. The click handler turns its
 * button off and sends the request; the reply is decoded into an ActivityAwardClaim, which updates
 * the center, then opens the reward presentation, whose closing opens further dialogs for cards
 * and goods. After a failed claim a tip is shown and the button works again. Apart from that path,
 * showAward and notifyPropUpdate work on a plain list of CommomAward, whose type numbers they read
 * in the same way.
 */
#include "activity/center/ActionMaker.h"
#include "activity/center/ActivityAwardClaim.h"
#include "activity/center/ActivityCenterDlg.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/CurrentUser.h"
#include "engine/scene/Director.h"
#include "hall/profile/RechargeCardAwardDlg.h"
#include "hall/profile/ShowOrSubmitAwardDlg.h"
#include "net/http/Api.h"
#include "net/http/HttpServerMsgHandler.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/rewards/RewardAnimation.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

using Item = RewardAnimation::REWARD_ITEM_DATA;
using Kind = RewardAnimation::Kind;

// Flattens the award's lists into one, in the order chips, props, gifts, cards, goods, which is
// also the order in which showPrizeDialogs walks it. Props and gifts carry their caption in desc,
// cards and goods in title.
std::vector<Item> rewardItems(const ActivityAwardClaim::Award& award) {
    // An id keeps its low 32 bits.
    const auto id = [](const ActivityAwardClaim::Prize& prize) { return static_cast<int>(prize.id); };
    std::vector<Item> items;
    // Tests whether an amount was sent, not its size: a sent 0 still makes an item, a missing key
    // makes none.
    if (award.chips)
        items.push_back({.kind = Kind::Chips, .id = 1, .text = convertAmount2StrTran(*award.chips, 2)});
    for (const auto& prop : award.props)
        items.push_back({.kind = Kind::Prop, .id = id(prop), .text = prop.desc});
    for (const auto& gift : award.gifts)
        items.push_back({.kind = Kind::Gift, .id = id(gift), .text = gift.desc});
    for (const auto& card : award.cards)
        items.push_back(
            {.kind = Kind::RechargeCard, .id = id(card), .cardNumber = card.cardNumber, .text = card.title});
    for (const auto& goods : award.goods)
        items.push_back({.kind = Kind::Goods, .id = id(goods), .imageUrl = goods.imageUrl, .text = goods.title});
    return items;
}

/// Cards and goods need a dialog of their own once the presentation has closed.
void showPrizeDialogs(const std::vector<Item>& items) {
    // Chips, props and gifts are passed over. Two cards and one goods open three dialogs in one
    // go, without waiting for one another.
    for (const Item& item : items) {
        if (item.kind == Kind::RechargeCard)
            create<RechargeCardAwardDlg>(
                tr("christmas_activity.christmas_activity_get_award_dlg_top_content2", item.text), item.cardNumber)
                ->showOnScene(zOrder::dialog);
        else if (item.kind == Kind::Goods)
            create<ShowOrSubmitAwardDlg>(item.id, item.text, item.imageUrl, "", "")->showOnScene(zOrder::dialog);
    }
}

// The center is updated before the presentation goes up, so it already shows the new state
// underneath. Either half may be missing from the answer, and center may be null.
void presentAward(const ActivityAwardClaim& claim, ActivityCenterDlg* center) {
    if (claim.status && center)
        center->updateActivity(*claim.status);
    if (claim.award) {
        const std::vector<Item> items = rewardItems(*claim.award);
        auto* presentation = runningScene()->add(create<RewardAnimation>(items), {.z = zOrder::dialog});
        // The items are captured by value, as this function has long returned when the user closes
        // the presentation.
        presentation->setCloseCallback([items] { showPrizeDialogs(items); });
    }
    // Reached for an answer without an award too, so the center's free-chip flag goes to 0 after
    // any claim that could be read.
    playerHub().notify_free_chip_flag(&FreeChipDatas::activityCenter, 0);
}

// Types 4 and 8 share one name. A type not listed, such as 7, gives an empty text, so showAward
// then prints the bare amount.
std::string propName(std::int32_t type) {
    switch (type) {
    case 1:
        return tr("common.common_chips");
    case 2:
        return tr("common.common_coin_label");
    case 3:
        return tr("common.common_vip_card_name");
    case 4:
    case 8:
        return tr("common.common_special_expression_card_name");
    case 5:
        return tr("common.common_random_chips_card_name");
    case 6:
        return tr("common.common_chips_plus_card_name");
    case 9:
        return tr("common.common_interact_card_name");
    case 10:
        return tr("common.common_gift_label");
    default:
        return {};
    }
}

} // namespace

ClickCallback ActionMaker::makeActiveAwardAction(int activityId, int second, const ActivitData& activity,
                                                 ActivityCenterDlg* center) {
    // The button goes off before the request leaves, so a second tap cannot send a second claim
    // while the first is under way. makeActiveAwardRequest turns it on again from the reply. If
    // the center has gone, get() passes null.
    return [activityId, second, activity, center = WeakPtr(center)](Node* sender) {
        if (auto* button = dynamic_cast<Widget*>(sender))
            button->setEnabled(false);
        makeActiveAwardRequest(activityId, second, activity, center.get(), sender);
    };
}

void ActionMaker::makeActiveAwardRequest(int activityId, int, const ActivitData&, ActivityCenterDlg* center,
                                         Node* button) {
    // The center is held by a strong pointer until the reply comes, so it can be updated even if
    // it was closed meanwhile. The button is held weakly, because a panel that is built again
    // drops it.
    callApi("on_user_active_award", "Activitycenter", "getreward", {{"aid", activityId}},
            [kept = RefPtr(center), button = WeakPtr(button)](const HttpResponseData& reply) {
                if (reply.ok()) {
                    const Json result = reply.result();
                    // A reply that can't be read leaves the button off until the panel is built again; any JSON
                    // answer is a claim.
                    if (!result)
                        return;
                    presentAward(decodeRecord<ActivityAwardClaim>(result), kept.get());
                } else {
                    TipsHelper::makeTips(tr("freechip.active_award_fail"));
                }
                // Asked for only now, after presentAward, whose update of the center may have
                // replaced the button; the weak pointer is then empty and the cast gives null.
                if (auto* widget = dynamic_cast<Widget*>(button.get()))
                    widget->setEnabled(true);
            });
}

// Writes one line per award, the shortened amount followed by the name, beneath a common opening
// text. An empty list still shows the dialog with that opening alone.
void ActionMaker::showAward(const std::vector<CommomAward>& awards) {
    std::string text = tr("freechip.award_dlg_content_begin");
    for (const CommomAward& award : awards)
        text += convertAmount2StrTran(award.amount, 2) + " " + propName(award.type) + "\r\n";
    create<CommShowDlg1>(tr("freechip.award_dlg_tile"), text, "", tr("common.common_confirm_btn_label"),
                         "freechip_bankruptcy.png")
        ->showOnScene(zOrder::dialog);
}

void ActionMaker::notifyPropUpdate(const std::vector<CommomAward>& awards) {
    constexpr std::int32_t kFirstCard = 3;
    constexpr std::int32_t kLastCard = 9;
    constexpr std::int32_t kGift = 10;
    for (const CommomAward& award : awards) {
        // Both ends count, so types 3 to 9 fetch the props. Chips (1) and coins (2) match neither
        // branch, as they are no props or gifts.
        if (award.type >= kFirstCard && award.type <= kLastCard)
            HttpServerMsgHandler::queryUserProps();
        else if (award.type == kGift)
            HttpServerMsgHandler::queryUserGifts(static_cast<std::int32_t>(currentUserId()), false);
    }
}

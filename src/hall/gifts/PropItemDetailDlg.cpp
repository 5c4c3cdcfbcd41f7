/*
 * Shows one prop or one gift in a small dialog. Both init overloads first let CreatePage make the
 * title and the picture, then stack texts to the right of it and add one or two buttons. A button
 * starts closing the dialog and then runs its action. For a gift the caller hands in the actions,
 * while using a random chip card is sent to the server from here.
 */
#include "hall/gifts/PropItemDetailDlg.h"

#include "app/ConfigHelpMgr.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "data/records/PropData.h"
#include "hall/gifts/GoodsPicture.h"
#include "hall/gifts/GoodsTexts.h"
#include "net/http/Api.h"
#include "net/http/HttpServerMsgHandler.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr float kFrameRight = 194;
constexpr Size kButtonSize{194, 64};
constexpr Color kGiftInk{122, 84, 58};

// A VIP card tells its duration and an interact card its number of uses; other cards fall back to
// the general amount text.
std::string useText(const PropData& prop) {
    if (prop.cardType == PropData::kVipCard)
        return propDurationText(prop);
    if (prop.cardType == PropData::kInteractCard)
        return tr("user_info_detail_page.user_prop_use_times", prop.count);
    return propAmountText(prop);
}

// The unit follows the length: 60 minutes are still told in minutes, 61 in hours, and from 1440, a
// full day, remainingTimeText takes over. A gift without minutes has no time limit.
std::string validityText(const GiftData& gift) {
    const auto minutes = minutesOf(gift);
    if (!minutes)
        return tr("user_info_detail_page.user_prop_always_validity");
    if (*minutes <= 60)
        return countedText("user_info_detail_page.user_prop_validity_time_minute", *minutes);
    if (*minutes < 24 * 60)
        return countedText("user_info_detail_page.user_prop_validity_time_hour", *minutes / 60);
    return remainingTimeText(*minutes);
}

/// In chips, whatever the gift was paid with.
std::int64_t resaleValue(const GiftData& gift) {
    // Coins are converted at the configured rate, and other currencies count one to one. A price
    // of 50 coins at a rate of 10 and 80 percent gives 50 * 10 * 80 / 100 = 400.
    const int rate = gift.currency == GiftData::kCurrencyCoins ? ConfigHelpMgr::getInstance().getCoinToChipLv() : 1;
    // Worked out in double, as the product of price, rate and percent could overflow an integer
    // before the division.
    const double value = static_cast<double>(gift.price) * rate * gift.resalePercent / 100;
    // The cap keeps the value within 64 bits, because casting a larger double to an integer is
    // undefined. A negative result becomes 0, and fractions are dropped.
    return value > 0 ? static_cast<std::int64_t>(std::min(value, 1e18)) : 0;
}

} // namespace

bool PropItemDetailDlg::init(const PropData& prop) {
    CreatePage(prop.name);
    // Ids outside 3000 to 9999 share one picture: 2999 and 10000 both ask for user_prop_3000.png.
    const bool hasOwnPicture = prop.imageId >= 3000 && prop.imageId <= 9999;
    m_picture->showFrame(fmt::format("user_prop_{}.png", hasOwnPicture ? prop.imageId : 3000), "user_prop_8000.png");

    const float x = kFrameRight + 20;
    // The use text is kept as a node because its measured height decides where the description
    // starts, 20 below it.
    const Label* use = addLine(useText(prop), 24, ink::body, {x, contentSize.height - 30});
    addLine(prop.description, 24, ink::body, use->position() - Vec2(0, use->height() + 20))
        ->setBox({contentSize.width - x - 24, 0});

    // A random chip card is the one kind that can be used here. For other cards the button reads
    // as a confirmation and merely closes the dialog.
    const bool isUsable = prop.cardType == PropData::kRandomChipCard;
    addButton(tr(isUsable ? "common.common_use_btn_label" : "common.common_confirm_btn_label"), contentSize.width / 2,
              "operation", [isUsable, id = prop.cardId] {
                  if (isUsable)
                      onRandomchipCardUse(id);
              });
    return true;
}

bool PropItemDetailDlg::init(const GiftData& gift, const Choice& left, const Choice& right) {
    CreatePage(gift.name);
    m_picture->showGift(gift);
    const Label* validity = addLine(validityText(gift), 28, kGiftInk, {kFrameRight + 32, contentSize.height - 60});
    addValue(gift, validity->position() - Vec2(0, validity->height() + 20));

    // Distance of a button's centre from its side of the dialog. A single button goes to the
    // middle; of two, each stands at 32 + 194 / 2 = 129 from its own edge.
    const float inset = right.text.empty() ? contentSize.width / 2 : 32 + kButtonSize.width / 2;
    // The gift and the action are copied into the callback, since the references passed to init
    // may be gone by the time of the tap.
    addButton(left.text, inset, "left", [gift, action = left.action] { notify(action, gift); });
    if (!right.text.empty())
        addButton(right.text, contentSize.width - inset, "right",
                  [gift, action = right.action] { notify(action, gift); });
    return true;
}

// Has to run before anything else in init: the base class sets up the content layer that lines and
// buttons are added to, and m_picture is null until the end of this.
void PropItemDetailDlg::CreatePage(const std::string& title) {
    CommonPopupModelDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::small, POPUP_TITLE_TYPE::Standing);
    m_title = addTitle(title);
    Node* frame = contentLayer->add(create<NineSlice>("dlgbg-d-013.png", Size(154, 157)),
                                    {.at = {40, 122}, .anchor = anchor::bottomLeft});
    m_picture = frame->add(create<GoodsPicture>(1.f), {.at = frame->size().center()});
}

Label* PropItemDetailDlg::addLine(std::string text, float fontSize, Color color, Vec2 topLeft) {
    return contentLayer->add(makeLabel(std::move(text), fontSize, color), {.at = topLeft, .anchor = anchor::topLeft});
}

void PropItemDetailDlg::addValue(const GiftData& gift, Vec2 topLeft) {
    if (!gift.canBeSold) {
        addLine(tr("user_info_detail_page.user_prop_not_sale_label"), 28, kGiftInk, topLeft);
        return;
    }
    // A gift listed for sale shows its full price, any other sellable gift what it would bring
    // when sold.
    const bool isForSale = gift.listKind == GiftData::ListKind::ForSale;
    const Label* caption = addLine(
        tr(isForSale ? "user_info_detail_page.user_prop_price_label" : "user_info_detail_page.user_prop_sale_label"),
        28, kGiftInk, topLeft);
    const bool costsCoins = gift.currency == GiftData::kCurrencyCoins;
    const Node* icon = contentLayer->add(create<Sprite>(costsCoins ? "show_giftitem_gold.png" : "common_gold_icon.png"),
                                         {.at = topLeft + Vec2(caption->width() + 8, -2), .anchor = anchor::topLeft});
    addLine(convertAmount2StrTran(isForSale ? gift.price : resaleValue(gift), 1), 28, {215, 81, 23},
            {icon->position().x + icon->width() + 4, topLeft.y});
}

void PropItemDetailDlg::addButton(const std::string& text, float x, const std::string& name,
                                  std::function<void()> action) {
    // A second tap while the dialog is closing must not pay twice.
    const auto onClick = [this, action = std::move(action)] {
        if (isBusy())
            return;
        destroy();
        action();
    };
    contentLayer->add(makeButton(text, {.size = kButtonSize}, onClick),
                      {.at = {x, 26}, .anchor = anchor::bottom, .name = name});
}

// Static, and its callback uses nothing of the dialog, which is already closing when the request
// goes out.
void PropItemDetailDlg::onRandomchipCardUse(std::int32_t cardId) {
    callApi("getUserProp", "Props", "useprop", {{"card_id", cardId}, {"card_count", 1}},
            [](const HttpResponseData& reply) {
                // The presence of an amount marks success, not its size. A reply that is ok but
                // has no result matches neither branch and shows nothing.
                if (const auto chips = decodeRecord<PropUseReply>(reply.result()).chips) {
                    // Using the card changes what the player holds, so the props are asked for
                    // again.
                    HttpServerMsgHandler::queryUserProps();
                    TipDlg::makeDlg(tr("common.common_tip_label"),
                                    tr("user_info_detail_page.random_chip_card_use_success_tip", *chips),
                                    tr("common.common_confirm_btn_label"), popupSize::medium);
                } else if (!reply.ok() || reply.result()) {
                    TipsHelper::makeTips(tr("user_info_detail_page.random_chip_card_use_faile_tip"));
                }
            });
}

PropItemDetailDlg* makeOwnGiftDialog(const GiftData& gift, GiftAction sell, GiftAction toggleDisplay) {
    using Choice = PropItemDetailDlg::Choice;
    const Choice display{tr(gift.shown ? "common.common_cancel_show_btn_label" : "common.common_show_btn_label"),
                         std::move(toggleDisplay)};
    // The sell action is dropped here, and the display button, passed as the left one without a
    // right one, ends up in the middle.
    if (!gift.canBeSold)
        return create<PropItemDetailDlg>(gift, display);
    return create<PropItemDetailDlg>(gift, Choice{tr("common.common_sale_btn_label"), std::move(sell)}, display);
}

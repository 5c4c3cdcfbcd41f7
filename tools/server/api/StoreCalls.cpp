/*
 * Sells packs of chips and coins and credits each paid order once. A purchase takes two steps:
 * saveOrder() copies a pack on sale into a new order and answers with its random key, then a
 * receipt or a provider's notice brings that key back to settle(), which marks the order paid and
 * adds the chips or coins. Both steps work on the buyer's Purchases, which also hold the player's
 * own offers and feed the history.
 */
#include "server/api/Areas.h"
#include "server/api/Store.h"
#include "server/api/TimeText.h"

namespace server {
namespace {

constexpr int kGooglePlay = 0;
constexpr int kEveryChannel = -1;
constexpr char kPaidPage[] = "paid.html";

/// The verdicts on a receipt. After any of them the client forgets the order.
enum Verdict { kCredited = 0, kUnknownOrder = 1 };

std::vector<Pack> catalogue(const World& world) {
    return world.content.read<std::vector<Pack>>("store_packs");
}

// Zero or negative once the offers have ended, which offers() turns into an empty list.
std::int64_t offerSecondsLeft(const Call& call) {
    return call.player.areas.get<Purchases>().offersEnd - call.world.agenda.wallSeconds();
}

std::vector<Pack> offers(const Call& call) {
    return offerSecondsLeft(call) > 0 ? call.player.areas.get<Purchases>().offers : std::vector<Pack>();
}

JsonText packList(const Call& call, int type) {
    const std::int64_t channel = call.number("by_channel", kEveryChannel);
    JsonText list = JsonText::array();
    const auto append = [&](const std::vector<Pack>& packs, std::int64_t secondsLeft) {
        for (const Pack& pack : packs)
            if (pack.type == type && (channel == kEveryChannel || pack.channel == channel))
                list.push(describe(pack, secondsLeft));
    };
    append(offers(call), offerSecondsLeft(call));
    append(catalogue(call.world), 0);
    return list;
}

/// The price and the bonus are the server's, whatever the order says of them.
Reply saveOrder(Call& call) {
    // Offers go in front of the catalogue, so if both have a pack of the same id, the search below
    // finds the offer.
    std::vector<Pack> packs = offers(call);
    std::ranges::copy(catalogue(call.world), std::back_inserter(packs));
    const auto pack = std::ranges::find(packs, call.number("product_id"), &Pack::id);
    // The client must name the pack's own channel, because settle() later decides by that channel
    // which way of payment may complete the order.
    if (pack == packs.end() || pack->channel != call.number("by_channel", kEveryChannel))
        return Reply::refused("not for sale");
    std::vector<Order>& orders = call.player.areas.get<Purchases>().orders;
    // The order keeps a copy of the pack, so a later change of the catalogue or the offers leaves
    // its price and amount alone. Ids count up from 1 for each player and stay unique only as long
    // as no order is erased.
    orders.push_back({.id = static_cast<int>(orders.size()) + 1, .key = randomText(24), .pack = *pack});
    return JsonText(orders.back().key);
}

/// Credits the order of that key, unless that has been done. False when the buyer has no such order. The buyer need not
/// be the caller: a device keeps its receipts when somebody else logs in.
bool settle(const OpenCall& call, const std::string& key, bool throughGooglePlay) {
    World& world = call.world;
    Player* buyer = world.players.find(static_cast<PlayerId>(call.number("user_id")));
    if (!buyer)
        return false;
    Purchases& purchases = buyer->areas.get<Purchases>();
    const auto order = std::ranges::find(purchases.orders, key, &Order::key);
    // confirmReceipt() settles only Google Play orders and takeProviderNotice() only the others; a
    // key that arrives the wrong way counts as unknown.
    if (order == purchases.orders.end() || (order->pack.channel == kGooglePlay) != throughGooglePlay)
        return false;
    // A receipt that comes again still succeeds, so that the client forgets the order, but it
    // credits nothing.
    if (order->paidAt != 0)
        return true;

    order->paidAt = world.agenda.wallSeconds();
    // Paying for one offer ends them all, since an end of 0 leaves no seconds in
    // offerSecondsLeft().
    if (std::ranges::count(purchases.offers, order->pack.id, &Pack::id) > 0)
        purchases.offersEnd = 0;
    // For 999 chips with a bonus of 15 percent, the bonus of 149.85 becomes 150 and the buyer gets
    // 1149.
    if (order->pack.type == Pack::kChips)
        world.addChips(*buyer, order->pack.total(), ChipsReason::Purchase);
    else
        world.addCoins(*buyer, order->pack.total());
    return true;
}

Reply confirmReceipt(Call& call) {
    const std::string key = call.param["oder_info"]["developerPayload"].asString().value_or("");
    // The unary plus turns the enumerator into a plain int for the JSON value.
    return Reply::legacy(JsonText::object({{"code", +(settle(call, key, true) ? kCredited : kUnknownOrder)}}));
}

/// The other channels' stand-ins report a payment here, as their providers would.
Reply takeProviderNotice(OpenCall& call) {
    if (!settle(call, call.text("key"), false))
        return Reply::refused("no such order");
    return texts({{"page", call.world.pictureUrl(kPaidPage)}});
}

Reply history(Call& call) {
    const std::vector<Order>& orders = call.player.areas.get<Purchases>().orders;
    JsonText list = JsonText::array();
    // Walks backwards to list the newest order first, by when it was announced and not by when it
    // was paid.
    for (auto order = orders.rbegin(); order != orders.rend(); ++order)
        if (const Pack& pack = order->pack; order->paidAt != 0 && !order->hidden)
            list.push(texts({{"order_id", order->id},
                             {"goods_id", pack.id},
                             {"goods_type", pack.type},
                             {"goods_num", pack.total()},
                             {"goods_price", pack.price},
                             {"buy_discount", pack.bonus},
                             {"buy_time", timeText(order->paidAt)},
                             {"by_channel", pack.channel},
                             {"by_merchant", pack.merchant}}));
    return list;
}

Reply setOrderVisible(Call& call) {
    std::vector<Order>& orders = call.player.areas.get<Purchases>().orders;
    const auto order = std::ranges::find(orders, call.number("order_id"), &Order::id);
    if (order == orders.end())
        return Reply::refused("no such order");
    // Hiding affects only history(); the order stays in the list and still counts as paid.
    order->hidden = call.number("is_show") == 0;
    return JsonText(1);
}

} // namespace

JsonText describe(const Pack& pack, std::int64_t secondsLeft) {
    // The amount goes out without the bonus, which has its own field, whereas history() sends the
    // total. On Google Play, pack 7 gets the product id "tamo.pack.7".
    return texts({{"goods_id", pack.id},
                  {pack.type == Pack::kChips ? "chips_num" : "coin_num", pack.amount},
                  {"goods_price", pack.price},
                  {"buy_discount", pack.bonus},
                  {"image_id", pack.imageId},
                  {"is_visble", 1},
                  {"by_channel", pack.channel},
                  {"by_merchant", pack.merchant},
                  {"pay_type", pack.payType},
                  {"marketProductID", pack.channel == kGooglePlay ? "tamo.pack." + std::to_string(pack.id) : ""}})
        .add("bankruptTime", secondsLeft);
}

void addStoreCalls(Api& api) {
    api.add("getOldChannelList.goods", [](Call& call) { return JsonText(call.world.content["store_channels"]); });
    api.add("getOldChipsShopList.goods", [](Call& call) { return packList(call, Pack::kChips); });
    api.add("getOldCoinsShopList.goods", [](Call& call) { return packList(call, Pack::kCoins); });
    api.add("insertOldPreOrder.order", saveOrder);
    api.add("getOrderInfoByUserId.order", history);
    api.add("setOrderVisible.order", setOrderVisible);
    api.add("googlePaySuccess.success", confirmReceipt);
    api.addOpen("providerNotice.success", takeProviderNotice);
    // Must be registered under the same name that takeProviderNotice() puts into its link.
    api.addPicture(kPaidPage, "<html><h1>Pretend payment received</h1><p>No money has moved. "
                              "Your purchase is waiting for you in the game.</p></html>");
}

} // namespace server

#pragma once

#include "server/World.h"

namespace server {

/// A pack of chips or coins, as one channel sells it.
struct Pack {
    static constexpr int kChips = 1, kCoins = 2;

    int id = 0;
    int type = kChips;
    std::int64_t amount = 0;
    /// The percentage given on top.
    int bonus = 0;
    /// Ready for display on Google Play, and a whole number on the other channels.
    std::string price;
    int imageId = 1000;
    int channel = 0;
    int merchant = 0;
    int payType = 0;

    /// With the bonus, rounded up.
    std::int64_t total() const { return amount + (amount * bonus + 99) / 100; }

    static void fields(auto& m, auto& io) {
        io("id", m.id)("type", m.type)("amount", m.amount)("bonus", m.bonus)("price", m.price);
        io("imageId", m.imageId)("channel", m.channel)("merchant", m.merchant)("payType", m.payType);
    }
};

/// A purchase, from when the client announces it.
struct Order {
    int id = 0;
    /// What a receipt must name. Nobody can guess it.
    std::string key;
    Pack pack;
    /// 0 until it has been paid.
    std::int64_t paidAt = 0;
    bool hidden = false;

    static void fields(auto& m, auto& io) {
        io("id", m.id)("key", m.key)("pack", m.pack)("paidAt", m.paidAt)("hidden", m.hidden);
    }
};

/// One player's dealings with the store.
struct Purchases {
    static constexpr auto kName = "purchases";

    std::vector<Order> orders;
    /// Packs that this player alone can buy, until the wall time `offersEnd` or until one of them is paid for.
    std::vector<Pack> offers;
    std::int64_t offersEnd = 0;

    bool hasPaid() const { return std::ranges::any_of(orders, &Order::paidAt); }

    static void fields(auto& m, auto& io) { io("orders", m.orders)("offers", m.offers)("offersEnd", m.offersEnd); }
};

/// The pack as the client reads it; an offer has seconds left.
JsonText describe(const Pack& pack, std::int64_t secondsLeft = 0);

} // namespace server

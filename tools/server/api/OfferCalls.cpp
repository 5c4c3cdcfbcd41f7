/*
 * Helps players who run out of chips and hands out a pack for a first payment. A round observer
 * calls relieveIfBroke, which grants chips up to a daily limit and pushes a notice, while
 * bankruptcyOffer opens a timed list of discounted packs when the client asks. What a player has
 * already had is kept in OffersTaken, and running offers and payments in Purchases. The terms are
 * read from the content at the time of use.
 */
#include "server/api/Areas.h"
#include "server/api/Gifts.h"
#include "server/api/Offers.h"
#include "server/api/Props.h"
#include "server/api/Store.h"

namespace server {
namespace {

struct ReliefTerms {
    std::int64_t chips = 0;
    int timesPerDay = 0;
    int offerSeconds = 0;
    std::vector<Pack> offers;

    static void fields(auto& m, auto& io) {
        io("chips", m.chips)("timesPerDay", m.timesPerDay)("offerSeconds", m.offerSeconds)("offers", m.offers);
    }
};

struct FirstPayPack {
    std::int64_t chips = 0;
    std::int64_t giftId = 0;
    /// Counts by card id.
    std::map<std::string, int> props;

    static void fields(auto& m, auto& io) { io("chips", m.chips)("giftId", m.giftId)("props", m.props); }
};

// reliefs counts for the day in reliefDay and stops at one past the daily limit. firstPayPack
// turns true once the pack has been claimed.
struct OffersTaken {
    static constexpr auto kName = "offers";
    std::int64_t reliefDay = 0;
    int reliefs = 0;
    bool firstPayPack = false;

    static void fields(auto& m, auto& io) {
        io("reliefDay", m.reliefDay)("reliefs", m.reliefs)("firstPayPack", m.firstPayPack);
    }
};

// Relies on rooms being non-empty with the cheapest room first. If that room asks for 200, 150
// chips and 40 in the bank are broke, but 150 and 50 are not.
bool isBroke(const World& world, const Player& player) {
    return player.chips + player.bankChips < world.rooms.front().min;
}

Reply bankruptcyOffer(Call& call) {
    Purchases& purchases = call.player.areas.get<Purchases>();
    const std::int64_t now = call.world.agenda.wallSeconds();
    // The client's word isn't enough: the balance is checked too. An offer still running isn't
    // restarted, so asking again doesn't extend it. With 3600 offer seconds, one opened at 1000
    // ends at 4600, and asking at 2000 shows 2600 left.
    if (call.number("isbankrupt") == 1 && isBroke(call.world, call.player) && purchases.offersEnd <= now) {
        const auto terms = call.world.content.read<ReliefTerms>("relief");
        purchases.offers = terms.offers;
        purchases.offersEnd = now + terms.offerSeconds;
    }
    // Past the end the difference is negative and becomes 0. The list is then sent empty, though
    // the old packs remain in purchases.
    const std::int64_t seconds = std::max<std::int64_t>(purchases.offersEnd - now, 0);
    JsonText list = JsonText::array();
    if (seconds > 0)
        for (const Pack& pack : purchases.offers)
            list.push(describe(pack, seconds));
    return JsonText::object({{"time", seconds}, {"isFirstPay", purchases.hasPaid() ? 0 : 1}, {"list", list}});
}

Reply bestBonus(Call& call) {
    // Stays 0 when there is no chip pack with a positive bonus.
    int best = 0;
    for (const Pack& pack : call.world.content.read<std::vector<Pack>>("store_packs"))
        if (pack.type == Pack::kChips)
            best = std::max(best, pack.bonus);
    return JsonText::object({{"discount", best}});
}

bool canClaimFirstPayPack(Player& player) {
    return !player.areas.get<OffersTaken>().firstPayPack && player.areas.get<Purchases>().hasPaid();
}

// With act 1 the pack is claimed first; any other act just reports the switches. The switches are
// read at the end, so a successful claim already shows them as off.
Reply firstPack(Call& call) {
    Player& player = call.player;
    if (call.number("act") == 1) {
        if (!canClaimFirstPayPack(player))
            return Reply::refused("nothing to claim");
        // Marked as taken before anything is handed out, so another claim is refused.
        player.areas.get<OffersTaken>().firstPayPack = true;
        const auto pack = call.world.content.read<FirstPayPack>("first_pay_pack");
        call.world.addChips(player, pack.chips, ChipsReason::Award);
        // JSON keys are text, so the card ids are converted here. std::stoi throws on a key that
        // doesn't start with a number, so the content must use numeric ids.
        for (const auto& [cardId, count] : pack.props)
            addProps(player, std::stoi(cardId), count);
        giveGift(call.world, player, pack.giftId);
        call.world.dataCenter.notify(player.id, DataCenter::Notice::GiftMessage);
    }
    JsonText state = JsonText::object();
    return addFirstPaySwitches(state, player);
}

} // namespace

void relieveIfBroke(World& world, Player& player) {
    if (!isBroke(world, player))
        return;
    const auto terms = world.content.read<ReliefTerms>("relief");
    OffersTaken& taken = player.areas.get<OffersTaken>();
    // The exchange stores today and yields the day recorded before; if they differ, the count
    // starts again from 0.
    if (const std::int64_t today = world.agenda.today(); std::exchange(taken.reliefDay, today) != today)
        taken.reliefs = 0;
    // With a limit of 3 the count runs 1, 2, 3, 4 and then stays at 4. The first three pay chips,
    // and 4 means the limit is used up.
    taken.reliefs = std::min(taken.reliefs, terms.timesPerDay) + 1;

    QB_UserBankrupt_Request notice;
    notice.reliefCount = taken.reliefs;
    notice.reliefLimit = terms.timesPerDay;
    if (taken.reliefs <= terms.timesPerDay) {
        notice.reliefAmount = terms.chips;
        world.addChips(player, terms.chips, ChipsReason::Award);
    }
    // Sent whether or not chips were given; past the limit, reliefAmount keeps its default.
    world.dataCenter.push(player.id, notice);
}

JsonText& addFirstPaySwitches(JsonText& object, Player& player) {
    return object.add("firstPayPackSwitch", player.areas.get<OffersTaken>().firstPayPack ? 0 : 1)
        .add("firstPayPackCan", canClaimFirstPayPack(player) ? 1 : 0);
}

void addOfferCalls(Api& api) {
    api.add("Bankrupt.rupt", bankruptcyOffer);
    api.add("GetBuyDiscount.goods", bestBonus);
    api.add("Other.firstPack", firstPack);
    api.world().roundObservers.push_back(
        [&world = api.world()](Player& player, const RoundResult&) { relieveIfBroke(world, player); });
}

} // namespace server

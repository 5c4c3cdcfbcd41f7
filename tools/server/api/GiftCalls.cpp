/*
 * Sells the gifts of the catalogue and keeps the copies each player owns on a shelf, one of which
 * can be on display. Giving, selling and showing all go through `display`, which keeps the shown
 * row and the player's `shownGiftPicture` in step. Expired copies are cleared when a call next
 * asks for the shelf through `shelfOf`, so code that reads the copies should start there.
 */
#include "server/World.h"
#include "server/api/Areas.h"
#include "server/api/Gifts.h"

#include <set>

namespace server {
namespace {

constexpr int kTooFewChips = 1;
constexpr int kWouldGoBroke = 2;
// The picture while no gift is on display.
constexpr int kNoPicture = 1;

/// The picture has the gift's id.
struct Gift {
    std::int64_t id = 0;
    std::string name;
    int category = 0;
    std::int64_t price = 0;
    /// 0: it can't be sold.
    int resalePercent = 0;
    /// 0: it lasts for ever.
    std::int64_t minutes = 0;
    int charm = 0;
    /// 1 new, 2 hot.
    int mark = 0;

    static void fields(auto& m, auto& io) {
        io("id", m.id)("name", m.name)("category", m.category)("price", m.price)("resalePercent", m.resalePercent);
        io("minutes", m.minutes)("charm", m.charm)("mark", m.mark);
    }
};

struct Copy {
    std::int64_t row = 0;
    std::int64_t giftId = 0;
    /// 0: never.
    std::int64_t expiry = 0;

    static void fields(auto& m, auto& io) { io("row", m.row)("giftId", m.giftId)("expiry", m.expiry); }
};

struct Shelf {
    static constexpr auto kName = "gifts";
    std::vector<Copy> copies;
    // The last row handed out. It only grows, so a row is not used again after its copy is sold or
    // expires, and 0 is no copy's row.
    std::int64_t lastRow = 0;
    std::int64_t shownRow = 0;

    static void fields(auto& m, auto& io) { io("copies", m.copies)("lastRow", m.lastRow)("shownRow", m.shownRow); }

    // The pointer leads into `copies` and must not be used once a copy is added or removed.
    const Copy* find(std::int64_t row) const {
        const auto found = std::ranges::find(copies, row, &Copy::row);
        return found == copies.end() ? nullptr : &*found;
    }
};

// Returns a copy of the entry, because the catalogue is read into a local list on each call.
std::optional<Gift> findGift(const World& world, std::int64_t id) {
    const auto gifts = world.content.read<std::vector<Gift>>("gifts");
    const auto found = std::ranges::find(gifts, id, &Gift::id);
    return found == gifts.end() ? std::nullopt : std::optional(*found);
}

/// A row that is not on the shelf empties the display.
void display(Player& player, std::int64_t row) {
    Shelf& shelf = player.areas.get<Shelf>();
    const Copy* copy = shelf.find(row);
    shelf.shownRow = copy ? row : 0;
    player.shownGiftPicture = copy ? copy->giftId : kNoPicture;
}

void discard(Player& player, const auto& matches) {
    Shelf& shelf = player.areas.get<Shelf>();
    // Displaying the same row again empties the display if that copy was among those removed, and
    // otherwise leaves it as it was.
    if (std::erase_if(shelf.copies, matches) > 0)
        display(player, shelf.shownRow);
}

/// Without the gifts that have expired.
Shelf& shelfOf(const World& world, Player& player) {
    discard(player, [&](const Copy& copy) { return copy.expiry != 0 && copy.expiry <= world.agenda.wallSeconds(); });
    return player.areas.get<Shelf>();
}

JsonText describe(const Gift& gift) {
    return texts({{"a", gift.id},
                  {"b", gift.category},
                  {"c", 0},
                  {"d", gift.name},
                  {"e", gift.price},
                  {"g", gift.resalePercent > 0 ? 1 : 0},
                  {"h", gift.resalePercent},
                  {"i", gift.minutes},
                  {"j", gift.charm},
                  {"k", gift.id},
                  {"o", gift.minutes > 0 ? 1 : 0}});
}

Reply listStore(Call& call) {
    JsonText list = JsonText::array();
    for (const Gift& gift : call.world.content.read<std::vector<Gift>>("gifts"))
        list.push(describe(gift).add("s", gift.mark));
    return list;
}

Reply listOwned(Call& call) {
    Player* owner = call.world.players.find(call.number("player_id", call.player.id));
    if (!owner)
        return Reply::refused();
    const Shelf& shelf = shelfOf(call.world, *owner);
    JsonText list = JsonText::array();
    // A copy whose gift is not in the catalogue is left out of the answer but stays on the shelf.
    for (const Copy& copy : shelf.copies)
        if (const auto gift = findGift(call.world, copy.giftId)) {
            JsonText item = describe(*gift).add("l", Text(copy.row)).add("m", copy.row == shelf.shownRow ? "1" : "0");
            // Rounds up to whole minutes: 61 seconds left gives 2, and 1 second gives 1.
            if (copy.expiry != 0)
                item.add("p", Text((copy.expiry - call.world.agenda.wallSeconds() + 59) / 60));
            list.push(item);
        }
    return list;
}

Reply buy(Call& call) {
    World& world = call.world;
    const auto gift = findGift(world, call.number("gift_id"));
    // A set, so a player named twice is paid for and served once. An id that finds nobody puts in
    // a null pointer, and then the whole purchase is refused.
    std::set<Player*> recipients;
    for (const Json& id : call.param["player_id_arr"].items())
        recipients.insert(world.players.find(id.asInt().value_or(0)));
    if (!gift || recipients.empty() || recipients.contains(nullptr))
        return Reply::refused();

    const std::int64_t cost = gift->price * std::ssize(recipients);
    if (cost > call.player.chips)
        return Reply::refused(kTooFewChips);
    // The buyer must keep at least the `min` of the first room. With 350 chips, a `min` of 100 and
    // a gift of 100 for three players, 50 would be left, so the purchase is refused.
    if (call.player.chips - cost < world.rooms.front().min)
        return Reply::refused(kWouldGoBroke);
    world.addChips(call.player, -cost, ChipsReason::Spent);
    std::int64_t row = 0;
    for (Player* recipient : recipients) {
        row = giveGift(world, *recipient, gift->id);
        // A gift to oneself brings neither charm nor a notice.
        if (recipient != &call.player) {
            recipient->charm += gift->charm;
            world.dataCenter.notify(recipient->id, DataCenter::Notice::GiftMessage);
        }
    }
    return texts({{"i", gift->minutes}}).add("l", row);
}

Reply sell(Call& call) {
    const std::int64_t row = call.number("row_id");
    const Copy* copy = shelfOf(call.world, call.player).find(row);
    const auto gift = copy ? findGift(call.world, copy->giftId) : std::nullopt;
    if (!gift || gift->resalePercent == 0)
        return JsonText(0);
    // Matches by row, as `copy` can't be relied on while copies are being erased. `gift` is a
    // value of its own and still holds the price afterwards.
    discard(call.player, [&](const Copy& other) { return other.row == row; });
    // Whole chips, rounded down: a price of 55 at 50 percent gives 27.
    call.world.addChips(call.player, gift->price * gift->resalePercent / 100, ChipsReason::Award);
    return JsonText(1);
}

Reply show(Call& call) {
    const std::int64_t row = call.number("row_id");
    if (!shelfOf(call.world, call.player).find(row))
        return JsonText(0);
    display(call.player, call.number("is_show") == 1 ? row : 0);
    return JsonText(1);
}

} // namespace

std::int64_t giveGift(World& world, Player& player, std::int64_t giftId) {
    const auto gift = findGift(world, giftId);
    if (!gift)
        return 0;
    Shelf& shelf = shelfOf(world, player);
    shelf.copies.push_back(
        {++shelf.lastRow, giftId, gift->minutes > 0 ? world.agenda.wallSeconds() + gift->minutes * 60 : 0});
    display(player, shelf.lastRow);
    return shelf.lastRow;
}

void addGiftCalls(Api& api) {
    api.add("Gift.getstoregifts", listStore);
    api.add("Gift.getusergifts", listOwned);
    api.add("Gift.buygift", buy);
    api.add("Gift.salemygift", sell);
    api.add("Gift.showgift", show);
}

} // namespace server

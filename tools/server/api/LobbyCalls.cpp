/*
 * Answers the lobby's calls for the game settings, the word list and the room badges, redeems gift
 * codes for chips, and provides the fan page. The answers draw on the content; the settings also
 * take in figures of the rooms and switches that depend on the player.
 */
#include "server/api/Areas.h"
#include "server/api/NumberText.h"
#include "server/api/Offers.h"

namespace server {
namespace {

Reply gameConfig(Call& call) {
    JsonText limits = JsonText::object();
    JsonText costs = JsonText::object();
    // Both objects are keyed by the blind written as text, so a room's figures are found by its
    // blind.
    for (const Room& room : call.world.rooms) {
        limits.add(std::to_string(room.blind), JsonText::object({{"min", room.min}, {"max", room.max}}));
        costs.add(std::to_string(room.blind), JsonText::object({{"face", room.faceCost}, {"prop", room.propCost}}));
    }
    JsonText config = call.world.content["game_config"];
    addFirstPaySwitches(config, call.player);
    return config.add("roomlimit", limits).add("propCostCfg", costs).add("dcenterhost", call.world.dataCenterAddress());
}

struct RedeemedCodes {
    static constexpr auto kName = "giftCodes";
    std::vector<std::string> codes;
    static void fields(auto& m, auto& io) { io("codes", m.codes); }
};

Reply redeemGiftCode(Call& call) {
    const std::string code = call.text("cdkey");
    const Json gift = call.world.content["gift_codes"][code];
    const auto chips = gift["chips"].asInt64();
    if (!chips)
        return Reply::refused("cdkeyerror");
    // A code without `until` does not run out. With one, it still works in that very second: an
    // `until` of 1000 is accepted at 1000 and refused at 1001.
    if (const auto until = gift["until"].asInt64(); until && *until < call.world.agenda.wallSeconds())
        return Reply::refused("timeerror");
    // Redeemed codes are kept with the player, so one code works once for each player.
    std::vector<std::string>& redeemed = call.player.areas.get<RedeemedCodes>().codes;
    if (std::ranges::count(redeemed, code) > 0)
        return Reply::refused("limiterror");
    redeemed.push_back(code);
    call.world.addChips(call.player, *chips, ChipsReason::Award);
    return texts({{"msg", fmt::format("You received {} chips!", grouped(*chips))}});
}

std::string fanPage(const World& world) {
    std::string html = "<!doctype html><meta charset=\"utf-8\">";
    for (const Json& paragraph : world.content["fan_page"].items())
        html += "<p>" + paragraph.asString().value_or("") + "</p>";
    return html;
}

} // namespace

void addLobbyCalls(Api& api) {
    // The page is built once, when the calls are added, not at each request.
    api.addPicture(World::kFanPage, fanPage(api.world()));
    api.add("Cdkeys.getaward", redeemGiftCode);
    api.add("Client.getgameinfo", gameConfig);
    api.add("Client.getdirtyword", [](Call& call) { return JsonText(call.world.content["dirty_words"]); });
    api.add("Roomlist.getroominfo", [](Call& call) { return JsonText(call.world.content["room_badges"]); });
}

} // namespace server

/*
 * Gathers in one reply what awaits a player after login: sign-in, registration and login awards,
 * free chips, open offers, unclaimed message awards and unread answers. It hands out nothing in
 * its own code but asks the helpers for each part.
 */
#include "server/api/Areas.h"
#include "server/api/Awards.h"
#include "server/api/Feedback.h"
#include "server/api/Messages.h"
#include "server/api/Store.h"

namespace server {
namespace {

Reply loginRewards(Call& call) {
    World& world = call.world;
    Player& player = call.player;
    // messagesOf fills a new player's mailbox, so awards in the content messages already count at
    // the first login.
    const bool hasAward =
        std::ranges::any_of(messagesOf(world, player), [](const Message& message) { return message.award > 0; });
    // Sent as isbankrupt, though it tells whether a discounted offer is still running, not whether
    // the player is short of chips. An offer that ends this very second counts as over, as in
    // bankruptcyOffer.
    const bool hasDiscount = player.areas.get<Purchases>().offersEnd > world.agenda.wallSeconds();
    return JsonText::object({{"loginReward", JsonText::object({{"signAwardInfo", signAwardInfo(world, player, false)},
                                                               {"registerAwardInfo", registerAwardInfo(world, player)},
                                                               {"loginAwardInfo", loginAwardInfo(world, player)},
                                                               {"freechipsTipInfo", freeChipSummary(world, player)},
                                                               {"isbankrupt", int{hasDiscount}},
                                                               {"msgreward", int{hasAward}},
                                                               {"feedback", unreadAnswers(world, player)}})}});
}

} // namespace

void addRewardCalls(Api& api) {
    api.add("Core.loginReward", loginRewards);
    api.add("Other.freechipstips", [](Call& call) { return freeChipSummary(call.world, call.player); });
    addAwardCalls(api);
}

} // namespace server

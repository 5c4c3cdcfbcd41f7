#include "server/api/Areas.h"
#include "server/api/Feedback.h"
#include "server/api/Messages.h"

namespace server {
namespace {

/// Which rewards wait to be claimed.
JsonText freeChipSummary() {
    JsonText summary = JsonText::object();
    for (const char* key : {"sigaward", "loginaward", "task", "activity_center", "boxaward", "regaward", "newactivity"})
        summary.add(key, 0);
    return summary;
}

Reply loginRewards(Call& call) {
    const bool hasAward = std::ranges::any_of(messagesOf(call.world, call.player),
                                              [](const Message& message) { return message.award > 0; });
    const JsonText nothingToClaim = JsonText::object({{"is_award", 0}});
    return JsonText::object(
        {{"loginReward", JsonText::object({{"signAwardInfo", nothingToClaim},
                                           {"registerAwardInfo", nothingToClaim},
                                           {"loginAwardInfo", JsonText::object({{"step", 0}})},
                                           {"freechipsTipInfo", freeChipSummary()},
                                           {"msgreward", int{hasAward}},
                                           {"feedback", unreadAnswers(call.world, call.player)}})}});
}

} // namespace

void addRewardCalls(Api& api) {
    api.add("Core.loginReward", loginRewards);
    api.add("Other.freechipstips", [](Call&) { return freeChipSummary(); });
}

} // namespace server

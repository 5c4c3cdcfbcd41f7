/*
 * Gathers the functions that register the API's calls, and runs them all on one Api through
 * addAllCalls.
 */
#pragma once

#include "server/World.h"

// Each area of the API has one file, which adds its calls through one function.

namespace server {

void addActivityCalls(Api& api);
void addActivityRankCalls(Api& api);
void addBoxCalls(Api& api);
void addFeedbackCalls(Api& api);
void addFriendCalls(Api& api);
void addMessageCalls(Api& api);
void addRankCalls(Api& api);
void addBankCalls(Api& api);
void addGiftCalls(Api& api);
void addLoginCalls(Api& api);
void addLobbyCalls(Api& api);
void addOfferCalls(Api& api);
void addPlayerCalls(Api& api);
void addProfileCalls(Api& api);
void addPropCalls(Api& api);
void addRewardCalls(Api& api);
void addStoreCalls(Api& api);
void addTableCalls(Api& api);
void addTaskCalls(Api& api);
void addTutorialCalls(Api& api);
void addWheelCalls(Api& api);

// Must run once per Api: Api::addOpen throws std::logic_error when a name is registered again, and
// some areas also push observers that would run twice. A new area needs both its declaration above
// and its line here, or its calls are answered as unknown.
inline void addAllCalls(Api& api) {
    addActivityCalls(api);
    addActivityRankCalls(api);
    addBoxCalls(api);
    addFeedbackCalls(api);
    addFriendCalls(api);
    addMessageCalls(api);
    addRankCalls(api);
    addBankCalls(api);
    addGiftCalls(api);
    addLoginCalls(api);
    addLobbyCalls(api);
    addOfferCalls(api);
    addPlayerCalls(api);
    addProfileCalls(api);
    addPropCalls(api);
    addRewardCalls(api);
    addStoreCalls(api);
    addTableCalls(api);
    addTaskCalls(api);
    addTutorialCalls(api);
    addWheelCalls(api);
}

} // namespace server

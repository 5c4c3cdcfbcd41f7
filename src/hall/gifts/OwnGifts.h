#pragma once

#include "data/records/GiftData.h"
#include "net/http/Api.h"

// What a player can do with a gift of their own. Each asks the server, shows how it went, and on success calls back and
// tells the player-state hub, whether or not the dialog that asked is still open.

void sellOwnGift(const GiftData& gift, std::function<void()> onSold = {});
/// Puts the gift on display, or takes it down when it is shown. `param` names the gift to the server.
void toggleOwnGiftDisplay(const GiftData& gift, engine::JsonText param, std::function<void()> onChanged = {});

#pragma once

#include "server/table/Table.h"

namespace server {

/// Passes chat, faces, props, gifts and relayed messages on to the table. False for any other request, and for one that
/// speaks in another player's name or aims at nobody here.
bool relayTalk(Table& table, int seat, const QB_Game_Msg& request);

} // namespace server

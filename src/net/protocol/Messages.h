#pragma once

#include "net/protocol/LobbyMessages.h"
#include "net/protocol/ServerSideMessages.h"
#include "net/protocol/SessionMessages.h"
#include "net/protocol/TableEvents.h"
#include "net/protocol/TableRequests.h"

#pragma once

#include "game/service/StepQueue.h"
#include "game/service/TableState.h"
#include "net/protocol/QB_Message.h"

#include <span>

class GameService;

/// A command that the table hears, with the phases in which it is legal. In any other phase it is dropped.
struct TableCommand {
    enum class Sender { GameServer, DataCenter };
    /// Does at once what the message asks, and hands back what must wait its turn to be shown, if anything.
    using Handler = std::function<StepQueue::Step(GameService&, const QB_Message&)>;

    std::int32_t cmd;
    TablePhases legal;
    Handler handler;
    /// What the table does with the command while the application is in the background; without it, nothing.
    Handler inBackground;
    Sender sender = Sender::GameServer;
};

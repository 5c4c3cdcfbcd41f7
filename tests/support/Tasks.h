#pragma once

#include "engine/scene/Director.h"
#include "hall/lobby/HallView.h"
#include "support/Harness.h"
#include "task/DailyTaskDlg.h"
#include "task/TaskDlg.h"

/// What the tests and the tour of the daily tasks and the task center share.
namespace tasks {

/// Counts rounds on the server as if the player had finished them at a table: won, and ended with a knock, as asked.
inline void finishRounds(Harness& game, int count, bool won = false, bool knocked = false) {
    game.onPlayer([&](server::World& world, server::Player& player) {
        server::RoundResult result;
        result.rank = won ? 1 : 3;
        result.knocked = knocked;
        for (int round = 0; round < count; ++round)
            for (const auto& observer : world.roundObservers)
                observer(player, result);
    });
}

/// Opens the task center, and lets it load.
inline NewTask::TaskDlg* openTaskCenter(Harness& game) {
    HallView::onGoTaskCenter();
    game.run(0.5f);
    return game.topmost<NewTask::TaskDlg>();
}

inline DailyTaskDlg* openDailyTasks(Harness& game) {
    auto* dialog = engine::runningScene()->add(engine::create<DailyTaskDlg>());
    dialog->showTask();
    game.run(0.5f);
    return dialog;
}

} // namespace tasks

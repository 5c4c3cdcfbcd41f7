/*
 * Tests the daily task dialog against the test server: the order of its rows, claims, failures, a
 * change of day and the buttons that lead to tables. Rounds are counted on the server by
 * `tasks::finishRounds`, and the dialog is opened after that, since it asks for its list as it
 * opens. `spoil` replaces the answers of one call, either the list or the claim, until the server
 * is mended.
 */
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerTasks.h"
#include "hall/lobby/HallEvents.h"
#include "roomlist/RoomListScene.h"
#include "support/Tasks.h"
#include "task/DailyTaskItem.h"
#include "ui/rewards/CoinsFalling.h"

using namespace engine;

namespace {

constexpr char kList[] = "Task.gettasklist";
constexpr char kClaim[] = "Task.getreward";

// Each test starts with a logged-in player of its own.
class DailyTasks : public testing::Test, public Harness {
protected:
    DailyTasks() { logIn(); }

    /// The ids of the rows, from the top.
    std::vector<int> rowIds() {
        std::vector<int> ids;
        runningScene()->forEachInTree([&](Node& node) {
            if (auto* row = dynamic_cast<DailyTaskItem*>(&node))
                ids.push_back(row->task().id);
        });
        return ids;
    }
    // The row must be on the screen, as the result is dereferenced unchecked.
    DailyTaskItem& row(int id) {
        return *topmost<DailyTaskItem>([id](DailyTaskItem& row) { return row.task().id == id; });
    }
};

TEST_F(DailyTasks, ListClaimableTasksFirstAndLeaveOutThoseNotBegun) {
    // By `isaward`, 3 comes first, then 2, then 4, while 1 and 5 are left out. Tasks 2 and 6 share
    // a state and keep the order of the reply, which gives 3, 2, 6, 1.
    spoil(kList, server::Fault::answer(R"({"flag": 1, "success": [
        {"id": 1, "isaward": 4, "btndesc": "Done"}, {"id": 2, "isaward": 2, "btndesc": "Go"},
        {"id": 3, "isaward": 3, "btndesc": "Claim"}, {"id": 4, "isaward": 1}, {"id": 5, "isaward": 5},
        {"id": 6, "isaward": 2, "achieve": {"lv": "2"}}]})"));
    tasks::openDailyTasks(*this);
    EXPECT_THAT(rowIds(), testing::ElementsAre(3, 2, 6, 1));
    EXPECT_TRUE(row(1).child("claimed") && !row(1).child("button"));
    EXPECT_EQ(playerTasks().getTaskDataByid(6)->roomLevel, 0);
    EXPECT_EQ(playerAwards().get_free_chip_datas().task, 1);

    // The second opening fails to load, and must not show the rows of the first.
    spoil(kList, server::Fault::httpError());
    tap("close");
    run(0.4f);
    tasks::openDailyTasks(*this);
    EXPECT_TRUE(rowIds().empty());
    EXPECT_TRUE(showsText(tr("common.common_network_err_tips")));
}

TEST_F(DailyTasks, AClaimRainsCoinsOnceAndMarksTheRow) {
    tasks::finishRounds(*this, 3, true);
    tasks::openDailyTasks(*this);
    EXPECT_THAT(rowIds(), testing::ElementsAre(1, 2, 3, 4));
    const std::int64_t chips = serverChips();

    click(row(1).child("button"));
    EXPECT_TRUE(showsText("You received 500 chips!"));
    EXPECT_TRUE(row(1).child("claimed"));
    EXPECT_FALSE(row(1).child("button")->isVisible());
    EXPECT_EQ(playerTasks().getTaskDataByid(1)->status, TaskStatus::Claimed);

    // Claims the second row by a direct call while the coins of the first still fall. It is paid
    // and marked, but starts no second rain.
    topmost<DailyTaskDlg>()->reviceTask(&row(2));
    run(0.5f);
    EXPECT_FALSE(showsText("You received 1000 chips!")) << "the first rain goes on";
    EXPECT_TRUE(row(2).child("claimed"));
    // 500 for the first row and 1000 for the second.
    EXPECT_EQ(serverChips(), chips + 1500);
    EXPECT_EQ(playerAwards().get_free_chip_datas().task, 0);

    spoil(kClaim, server::Fault::httpError());
    // With the three rounds above this makes ten, and row 4 can be claimed.
    tasks::finishRounds(*this, 7);
    run(3);
    tap("close");
    run(0.4f);
    tasks::openDailyTasks(*this);
    click(row(4).child("button"));
    EXPECT_TRUE(showsText(tr("common.common_network_err_tips")));
    // A failed claim leaves the button ready for another try.
    EXPECT_TRUE(row(4).child<Button>("button")->isEnabled());
}

TEST_F(DailyTasks, ClosingWhileTheServerThinksIsHarmless) {
    tasks::finishRounds(*this, 3, true);
    spoil(kList, server::Fault::stall());
    auto* dialog = tasks::openDailyTasks(*this);
    // A weak pointer tells whether the dialog has really been freed, and not just taken off the
    // screen.
    WeakPtr<DailyTaskDlg> first = dialog;
    tap("close");
    run(0.4f);
    mendServer();
    run(0.5f);
    EXPECT_FALSE(first.get());

    tasks::openDailyTasks(*this);
    spoil(kClaim, server::Fault::stall());
    click(row(1).child("button"));
    WeakPtr<DailyTaskItem> claimed = &row(1);
    tap("close");
    run(0.4f);
    // The held-back claim is answered only now, when its row is already closed.
    mendServer();
    run(0.5f);
    EXPECT_FALSE(claimed.get());
    EXPECT_FALSE(topmost<CoinsFalling>());
    EXPECT_EQ(playerTasks().getTaskDataByid(1)->status, TaskStatus::Claimed) << "the server has paid";
}

TEST_F(DailyTasks, EveryDayOfTheServerStartsAfresh) {
    constexpr double kDay = 24 * 60 * 60;
    tasks::finishRounds(*this, 3, true);
    tasks::openDailyTasks(*this);
    click(row(1).child("button"));
    run(3);
    tap("close");
    run(0.4f);

    server().advance(kDay);
    tasks::finishRounds(*this, 1);
    tasks::openDailyTasks(*this);
    EXPECT_THAT(rowIds(), testing::ElementsAre(1, 2, 3, 4));
    // Only the round after midnight counts: 1 of 3 played, and 0 of 1 as it was not won. The three
    // wins of the day before are gone.
    EXPECT_TRUE(showsText("1/3") && showsText("0/1"));
    EXPECT_FALSE(row(1).child("claimed"));
    EXPECT_EQ(playerAwards().get_free_chip_datas().task, 0);
}

TEST_F(DailyTasks, GoButtonsLeadToTheTables) {
    // No round has been finished, so the buttons lead to a game instead of claiming.
    tasks::openDailyTasks(*this);
    click(row(2).child("button"));
    EXPECT_FALSE(topmost<DailyTaskDlg>());
    waitUntil([this] { return topmost<RoomListScene>() != nullptr; }, "the room list");
    // Back to the lobby, so that the second button starts from the same place.
    director().popScene();
    waitForLobby();

    int playNows = 0;
    Subscriptions subscriptions;
    // Listening here shows that the button only sends the event, once.
    subscriptions.listen(kPlayNowEvent, [&] { ++playNows; });
    tasks::openDailyTasks(*this);
    click(row(1).child("button"));
    EXPECT_EQ(playNows, 1);
    EXPECT_FALSE(topmost<DailyTaskDlg>());
}

} // namespace

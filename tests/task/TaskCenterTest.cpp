/*
 * Tests the task center, with its three rows of tasks, the boxes that fill as tasks are claimed,
 * and the swapping of a task for chips. Rounds finished on the server decide what the rows offer
 * when the dialog opens; taps then claim, swap or open, and the tests read labels, buttons and the
 * server's chips. Loading, claiming, swapping and opening a box all go through one server call, so
 * a spoiled answer hits whichever request comes next.
 */
#include "app/Tr.h"
#include "data/player/PlayerAwards.h"
#include "support/Tasks.h"
#include "task/TaskItem.h"
#include "task/TaskTip.h"
#include "ui/rewards/RewardAnimation.h"

using namespace engine;
using NewTask::TaskDlg;

namespace {

// Shared by all requests of the task center, so `callCount(kCall)` counts loads and claims
// together.
constexpr char kCall[] = "Task.tasknew";

// Logs in for each test and finds the parts of the dialog by their node names.
class TaskCenter : public testing::Test, public Harness {
protected:
    TaskCenter() { logIn(); }

    TaskDlg& open() { return *tasks::openTaskCenter(*this); }

    // Row 1 and "btnGetAward" give "task1/Item/btnGetAward"; rows count from 0.
    std::string path(int row, const std::string& node) const { return fmt::format("task{}/Item/{}", row, node); }
    std::string content(int row) const { return get<Label>(path(row, "content")).text(); }
    bool shows(int row, const std::string& node) const { return find(path(row, node)); }

    void claim(int row) {
        tap(path(row, "btnGetAward"));
        // Time for the reply and for the reward animation to appear, which `collect` looks for.
        run(1.5f);
    }
    /// Confirms the reward animation, and says what it showed.
    std::vector<std::string> collect() {
        std::vector<std::string> captions;
        auto* rewards = topmost<RewardAnimation>();
        // An empty result means that no reward was shown.
        if (!rewards)
            return captions;
        rewards->forEachInTree([&](Node& node) {
            if (node.name() == "caption")
                captions.push_back(dynamic_cast<Label&>(node).text());
        });
        // The captions are copied before this, as confirming closes the animation.
        tap("confirm");
        run(0.3f);
        return captions;
    }
    // The status is kept in the button's tag: the tests see 1 for a box not yet filled, 2 for one
    // that can be opened and 3 for one that has been.
    int boxStatus(int box) const { return get(fmt::format("btn_{}", box)).tag(); }
    std::string progressText() const { return get<Label>("total_show").text(); }
    void answerWith(const std::string& reply) { spoil(kCall, server::Fault::answer(reply)); }
};

TEST_F(TaskCenter, ClaimsTasksAndOpensTheBoxThatTheyFill) {
    // One round, won with a knock, fulfils the tasks of rows 1 and 2 and brings row 0 to 1 of 2.
    tasks::finishRounds(*this, 1, true, true);
    open();
    EXPECT_EQ(content(1), "Win a round");
    EXPECT_TRUE(shows(0, "btnRefresh") && shows(0, "finishPro") && !shows(0, "btnGetAward"));
    EXPECT_TRUE(shows(1, "btnGetAward") && !shows(1, "btnRefresh") && !shows(1, "finishPro"));
    EXPECT_EQ(get<Label>(path(0, "finishPro/taskText")).text(), "1/2");
    EXPECT_EQ(progressText(), "Tasks done: 0/6");
    // Two rows can be claimed and yet this is 1, so it tells whether there is something to claim,
    // not how much.
    EXPECT_EQ(playerAwards().get_free_chip_datas().task, 1);

    const std::int64_t chips = serverChips();
    claim(1);
    EXPECT_THAT(collect(), testing::ElementsAre("1,500 chips"));
    EXPECT_EQ(serverChips(), chips + 1500);
    // The next task takes the place of the claimed one in the same row.
    EXPECT_EQ(content(1), "Play 5 rounds");
    EXPECT_TRUE(shows(1, "btnRefresh"));
    EXPECT_EQ(progressText(), "Tasks done: 1/6");
    EXPECT_EQ(boxStatus(0), 1);

    claim(2);
    collect();
    EXPECT_EQ(progressText(), "Tasks done: 2/6");
    // The second claim fills the first box.
    EXPECT_EQ(boxStatus(0), 2);
    EXPECT_TRUE(topmost<TaskDlg>()->find("btn_0/gold")->isVisible());

    tap("btn_0");
    run(1.5f);
    EXPECT_THAT(collect(), testing::ElementsAre("2,000 chips"));
    // 1500 from row 1 and 2000 from the box; the reward of row 2 adds no chips.
    EXPECT_EQ(serverChips(), chips + 3500);
    EXPECT_EQ(boxStatus(0), 3);
    EXPECT_FALSE(topmost<TaskDlg>()->find("btn_0/gold")->isVisible());
    // One load, two claims and one box.
    EXPECT_EQ(callCount(kCall), 4u);
    EXPECT_EQ(playerAwards().get_free_chip_datas().task, 0);
}

TEST_F(TaskCenter, AClaimWithoutANextTaskLeavesTheRowClaimedAndAShortBoxListOnlyCounts) {
    tasks::finishRounds(*this, 1, true, true);
    open();
    // The reply names no next task and one box instead of three. Its `boxpace` of 5 is not what
    // the text shows, which reads 1/6 after this claim.
    answerWith(
        R"({"flag": 1, "success": {"box": {"boxpace": 5, "boxtarget": 6, "boxaward": [{"award": [{"chips": 1}]}]}}})");
    claim(1);
    collect();
    EXPECT_TRUE(shows(1, "finishImg"));
    EXPECT_FALSE(shows(1, "btnGetAward") || shows(1, "btnRefresh"));
    EXPECT_EQ(progressText(), "Tasks done: 1/6");
}

TEST_F(TaskCenter, RefusedClaimsSayWhy) {
    tasks::finishRounds(*this, 1, true, true);
    open();
    // Codes 2 and 4 share one text, 3 and 5 another, and a code without a text of its own falls
    // back to the network error.
    const std::pair<const char*, std::string> cases[] = {{"2", tr("new_task.error_already_get")},
                                                         {"4", tr("new_task.error_already_get")},
                                                         {"3", tr("new_task.error_not_finish")},
                                                         {"5", tr("new_task.error_not_finish")},
                                                         {"1", tr("common.common_network_err_tips")}};
    for (const auto& [code, text] : cases) {
        // Doubled braces stand for single ones in fmt, so code 2 gives {"flag": 0, "success":
        // "2"}.
        answerWith(fmt::format(R"({{"flag": 0, "success": "{}"}})", code));
        claim(1);
        EXPECT_TRUE(showsText(text)) << code;
        EXPECT_TRUE(get<Button>(path(1, "btnGetAward")).isEnabled()) << code;
        // Neighbouring cases expect the same text, so the last message needs time to go before the
        // next claim.
        run(4);
    }
    spoil(kCall, server::Fault::httpError());
    claim(1);
    EXPECT_TRUE(showsText(tr("common.common_network_err_tips")));
}

TEST_F(TaskCenter, ALoadThatFailsKeepsTheCenterClearedAndARefusedBoxStaysToBeOpened) {
    // The refusal is for one call only, so the second opening below loads as usual.
    spoil(kCall, server::Fault::refuse(), 1);
    open();
    EXPECT_TRUE(showsText(tr("common.common_network_err_tips")));
    EXPECT_EQ(progressText(), "Tasks done: 0/1");
    EXPECT_FALSE(find("totalPregress"));
    // Without a list, no box may look ready to open.
    for (int box = 0; box < 3; ++box)
        EXPECT_EQ(boxStatus(box), 1) << box;
    EXPECT_EQ(content(0), "");
    click(topmost<TaskDlg>()->closeButton);

    tasks::finishRounds(*this, 1, true, true);
    open();
    claim(1);
    collect();
    claim(2);
    collect();
    ASSERT_EQ(boxStatus(0), 2);
    answerWith(R"({"flag": 0, "success": "4"})");
    tap("btn_0");
    run(1.5f);
    EXPECT_TRUE(showsText(tr("new_task.error_already_get")));
    EXPECT_FALSE(topmost<RewardAnimation>());
    // The box keeps its state after the refusal, whatever reason the server gave.
    EXPECT_EQ(boxStatus(0), 2);
}

TEST_F(TaskCenter, SwapsARunningTaskForItsPrice) {
    setChips(5000);
    open();
    tap(path(0, "btnRefresh"));
    run(0.4f);
    EXPECT_TRUE(showsText("Swap this task for a new one? It costs 2000 chips."));
    // While the question is open, `destroy` does not take the dialog away.
    topmost<TaskDlg>()->destroy();
    run(0.4f);
    EXPECT_TRUE(topmost<TaskDlg>()) << "closes only once the question is answered";
    EXPECT_FALSE(topmost<TaskDlg>()->closeButton->isVisible()) << "only the question's close button shows";

    answerDialog(tr("common.common_confirm_btn_label"));
    run(1);
    EXPECT_TRUE(topmost<TaskDlg>()->closeButton->isVisible());
    EXPECT_EQ(content(0), "Play 5 rounds");
    // 5000 less the price of 2000.
    EXPECT_EQ(serverChips(), 3000);

    // A round gives the task some progress, and the question then warns that it will be lost.
    tasks::finishRounds(*this, 1);
    tap("close");
    run(0.4f);
    open();
    tap(path(0, "btnRefresh"));
    run(0.4f);
    EXPECT_TRUE(
        showsText("Swap this task for a new one? It costs 2000 chips, and what you have done towards it is lost."));
    // The chips drop below the price while the question is already open, so the shortage comes to
    // light only after the confirmation.
    setChips(1000);
    answerDialog(tr("common.common_confirm_btn_label"));
    run(1);
    EXPECT_TRUE(showsText(tr("new_task.chips_not_enough")));
    EXPECT_EQ(content(0), "Play 5 rounds");
    EXPECT_TRUE(get<Button>(path(0, "btnRefresh")).isEnabled());
}

TEST_F(TaskCenter, ClosingWhileTheServerThinksIsHarmless) {
    tasks::finishRounds(*this, 3, true, true);
    const auto stall = [this] { spoil(kCall, server::Fault::stall()); };
    // Each pair is what to do before and after opening, so that the stalled request is in turn the
    // load, a claim, a swap and a box. The order matters: row 1 offers a swap in the third pass
    // only because the claim of the second was carried out on the server and brought a running
    // task.
    const std::pair<std::function<void()>, std::function<void()>> requests[] = {
        {stall, [] {}},
        {[] {},
         [&] {
             stall();
             tap(path(1, "btnGetAward"));
         }},
        {[] {},
         [&] {
             tap(path(1, "btnRefresh"));
             run(0.4f);
             stall();
             answerDialog(tr("common.common_confirm_btn_label"));
         }},
        {[this] {
             // A made-up list whose first box has status 2, so it can be opened at once. It
             // answers the load only, and leaves the next call to the stall.
             spoil(kCall, server::Fault::answer(R"({"flag": 1, "success": {"tasklist": [
                       {"id": 101, "isaward": 2, "reward": [{"chips": 1}]}, {"id": 102, "isaward": 2, "reward": [{"chips": 1}]},
                       {"id": 103, "isaward": 2, "reward": [{"chips": 1}]}],
                       "box": {"boxpace": 2, "boxtarget": 6, "boxaward": [{"award": [{"chips": 5}], "boxstatus": 2}]}}})"),
                   1);
         },
         [&] {
             stall();
             tap("btn_0");
         }},
    };
    for (const auto& [beforeOpening, afterOpening] : requests) {
        beforeOpening();
        open();
        WeakPtr<TaskDlg> dialog = topmost<TaskDlg>();
        afterOpening();
        run(0.1f);
        click("close");
        EXPECT_FALSE(topmost<TaskDlg>());
        // The held-back reply now arrives for a dialog that is closed. It must neither keep the
        // dialog alive nor show a reward.
        mendServer();
        run(1);
        EXPECT_FALSE(dialog.get()) << "the reply lets go of the dialog";
        EXPECT_FALSE(topmost<RewardAnimation>());
    }
}

TEST_F(TaskCenter, IsMadeAfreshOnceItsSceneHasGone) {
    WeakPtr<TaskDlg> first = &open();
    // As long as a dialog exists, `create` returns that one instead of a second.
    EXPECT_EQ(TaskDlg::create(), first.get());
    showFelt();
    run(0.1f);
    // The dialog goes with its scene, and `create` must not hand out the old one.
    EXPECT_FALSE(first.get());
    TaskDlg* second = TaskDlg::create();
    ASSERT_TRUE(second);
    second->showOnScene(0);
    run(0.5f);
    EXPECT_EQ(content(2), "End a round with a knock");
}

TEST_F(TaskCenter, ABoxShowsItsAwardsSideBySideForAWhile) {
    open();
    tap("btn_2");
    run(0.1f);
    auto* tip = topmost<NewTask::TaskTip>();
    ASSERT_TRUE(tip);
    std::vector<float> places;
    for (const auto& child : tip->find("Main")->children())
        if (child->name() == "item")
            places.push_back(child->position().x);
    const float entry = tip->find("Main/item")->width();
    // The entries stand edge to edge with a margin of 6 on both sides: entries 100 wide would
    // begin at 6, 106 and 206, in a tip 312 wide.
    EXPECT_THAT(places, testing::ElementsAre(6, 6 + entry, 6 + 2 * entry));
    EXPECT_EQ(tip->width(), 3 * entry + 12);

    tapAt(tip->toWorld(tip->size().center()));
    // The tip is still there after a second and gone after about one more, so it closes by itself.
    run(1);
    EXPECT_TRUE(topmost<NewTask::TaskTip>()) << "a touch inside keeps it";
    run(1.1f);
    EXPECT_FALSE(topmost<NewTask::TaskTip>());

    tap("btn_1");
    run(0.1f);
    ASSERT_TRUE(topmost<NewTask::TaskTip>());
    // A touch outside closes it without waiting for its time to run out.
    tapAt({5, 5});
    run(0.1f);
    EXPECT_FALSE(topmost<NewTask::TaskTip>());
    // Only the load was asked of the server; the tips show what came with it.
    EXPECT_EQ(callCount(kCall), 1u);
}

TEST_F(TaskCenter, ANewDayOfTheServerDealsAfresh) {
    tasks::finishRounds(*this, 1, true, true);
    open();
    claim(1);
    collect();
    tap("close");
    run(0.4f);

    server().advance(24 * 60 * 60);
    open();
    // Row 1 is back at its first task although that was claimed the day before, and the old round
    // no longer counts in row 0.
    EXPECT_EQ(content(1), "Win a round");
    EXPECT_EQ(get<Label>(path(0, "finishPro/taskText")).text(), "0/2");
    EXPECT_EQ(progressText(), "Tasks done: 0/6");
}

TEST_F(TaskCenter, BarsShowTheirShareAndNothingForNoTarget) {
    TaskDlg& dialog = open();
    Node& bar = *dialog.find("totalPregress");
    const float full = bar.width();
    struct Case {
        int progress, target;
        float width;
        const char* text;
    };
    // In turn: 5 of 3 is cut to 3/3 and a full bar, nothing done hides the bar, 1 of 1000 still
    // gets a width of 10, and a target of 0 hides the bar instead of dividing by it.
    const Case cases[] = {{5, 3, full, "Tasks done: 3/3"},
                          {0, 6, 0, "Tasks done: 0/6"},
                          {1, 1000, 10, "Tasks done: 1/1000"},
                          {3, 0, 0, "Tasks done: 0/0"}};
    for (const Case& c : cases) {
        dialog.setFinishProgress(c.progress, c.target);
        // A hidden bar counts as width 0, whatever width it still has.
        EXPECT_EQ(bar.isVisible() ? bar.width() : 0, c.width) << c.text;
        EXPECT_EQ(progressText(), c.text);
    }

    auto& row = get<NewTask::TaskItem>("task0");
    Node& rowBar = *row.find("finishPro/taskProgress");
    const float rowFull = rowBar.width();
    row.setTaskProgress(7, 5);
    // Unlike the bar of the total, a row's bar is not cut at its target: 7 of 5 makes it 1.4 times
    // as wide.
    EXPECT_FLOAT_EQ(rowBar.width(), rowFull * 1.4f);
    EXPECT_EQ(get<Label>(path(0, "finishPro/taskText")).text(), "7/5");
    row.setTaskProgress(1, 0);
    EXPECT_FALSE(rowBar.isVisible());
    EXPECT_EQ(get<Label>(path(0, "finishPro/taskText")).text(), "1/0");

    const std::string before = content(0);
    // Default data must not wipe a row that already shows a task.
    row.setUIData(NewTask::ItemData{});
    EXPECT_EQ(content(0), before) << "a task without an id leaves the row";
}

} // namespace

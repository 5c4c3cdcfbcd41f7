#include "activity/tutorial/WizardHelper.h"
#include "support/Harness.h"
#include "support/Records.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Wizard : testing::Test, Harness {
    Wizard() {
        logIn();
        showFelt();
    }

    void fetch() {
        wizard.reset();
        wizard.queryWizardInfoFromServer();
        run(0.2f);
    }

    WizardHelper& wizard = WizardHelper::getInstance();
    std::vector<int> shown;
    const WizardHelper::TipFactory tipMaker = [this](int step) {
        shown.push_back(step);
        return WizardTips::makeVerticalTips("Look", {300, 300}, runningScene(), 200, WizardTips::PopDirection::Up,
                                            0.5f);
    };
};

} // namespace

TEST_F(Wizard, AStepThatWasCutShortComesOnceMoreAndTheServerKeepsTheProgress) {
    fetch();
    for (const int how : {WizardHelper::kStepDone, WizardHelper::kStepCutShort, WizardHelper::kStepCutShort}) {
        wizard.runHallWizard(tipMaker);
        waitForText("Look");
        wizard.currentHallWizardComplete(how);
        EXPECT_FALSE(topmost<WizardTips>());
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 1));
    fetch();
    EXPECT_EQ(wizard.getCurrentHallStep(), 2);
}

TEST_F(Wizard, EachTutorialEndsAfterItsLastStepAndThenAllIsFinished) {
    fetch();
    for (const int group : {2, 1, 3})
        while (wizard.runTableWizard(tipMaker, group)) {
            EXPECT_FALSE(wizard.runTableWizard(tipMaker, 3));
            wizard.currentTableWizardComplete(WizardHelper::kStepDone);
        }
    EXPECT_THAT(shown, ElementsAre(15, 16, 17, 13, 14, 18));

    std::vector<bool> finished;
    for (int step = 0; step <= wizardStep::kInvite; ++step) {
        wizard.runHallWizard(tipMaker);
        wizard.currentHallWizardComplete(WizardHelper::kStepDone);
        if (step >= wizardStep::kTask)
            WizardHelper::queryWizardInfo(nullptr,
                                          [&](int, const WizardStatus* status) { finished.push_back(status->finish); });
    }
    waitUntil([&] { return finished.size() == 2; });
    EXPECT_THAT(finished, ElementsAre(false, true));
}

TEST_F(Wizard, NothingShowsWithoutTheServersRecord) {
    stopServer();
    fetch();
    wizard.runHallWizard(tipMaker);
    wizard.runRoomlistWizard(tipMaker);
    EXPECT_FALSE(wizard.runTableWizard(tipMaker, 1));
    EXPECT_THAT(shown, ElementsAre());
}

TEST(WizardStatus, ReadsOnlyIntegersAndWritesAllTenInOrder) {
    const auto status = decoded<WizardStatus>(R"({"h_step":"3","showfiend":2,"room_step":10})");
    EXPECT_EQ(status.toJson().text(),
              R"({"h_step":19,"h_count":0,"showfiend":1,"room_step":10,"room_count":0,"table_group1_step":19,)"
              R"("table_group2_step":19,"table_group3_step":19,"table_count":0,"finish":1})");
}

TEST(WizardTips, OpensOnItsSideOfThePointAndGoesByItself) {
    using enum WizardTips::PopDirection;
    Harness game;
    Scene* felt = game.showFelt();
    int gone = 0;
    const auto* below = WizardTips::makeVerticalTips("Below", {400, 300}, felt, 200, Down, 0.5f, [&] { ++gone; });
    const auto* left = WizardTips::makeHorizontalTips("Left", {400, 300}, felt, 200, Left, 0.5f, [&] { ++gone; });
    EXPECT_EQ(Vec2(below->worldBox().center().x, below->worldBox().maxY()), Vec2(400, 300));
    EXPECT_EQ(Vec2(left->worldBox().maxX(), left->worldBox().center().y), Vec2(400, 300));
    game.run(4.1f);
    EXPECT_THAT(game.texts(), ElementsAre("Left"));
    EXPECT_EQ(gone, 1);
    game.run(1);
    EXPECT_THAT(game.texts(), ElementsAre());
    EXPECT_EQ(gone, 2);
}

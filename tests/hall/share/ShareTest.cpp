/*
 * Tests inviting friends and sharing an award, with the platform's answers scripted in advance. A
 * share runs from the login, where one is needed, through the platform to the caller's callback
 * and the server's count. What is saved or reported must follow from the platform's result, so
 * failures are tried beside successes.
 */
#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "hall/share/ShareEntryDlg.h"
#include "hall/share/ShareHelper.h"
#include "support/Records.h"
#include "support/Social.h"

using namespace engine;
using namespace social;

namespace {

struct Share : testing::Test, Harness {
    Share() { logIn(); }
};

TEST_F(Share, AnInvitationSavesTheIdsOfThoseInvited) {
    click("Button_invite");
    // Comes with ids although it failed. Exactly one save is expected at the end, so these must
    // not be sent.
    script().invite = {platform::kFailed, "1&2"};
    tap("invite");
    waitForText("Invitation not sent");

    // The first part is the request and the rest are the players. The empty part between the two
    // ampersands is skipped, which gives 500_7 and 500_9.
    script().invite = {platform::kSucceeded, "500&7&&9"};
    tap("invite");
    waitForText("Invitation sent");
    stayInBackground(2);
    run(1);
    const auto saved = onServer([](server::World& world) { return world.faults.calls("Friend.fbfriend"); });
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].dump(), R"({"act":"save","requestid":["500_7","500_9"]})");
}

TEST_F(Share, AGuestIsAskedAndLoggedInFirst) {
    std::vector<int> results;
    const ShareCommonParam share{decoded<CommonAwardFeedParam>(R"({"desc":"I won","count":500})"),
                                 [&](int result, const std::string&) { results.push_back(result); }};
    // The cancelled login ends the share: the dialog and spinner go away, and the callback gets
    // the cancellation as its result.
    script().login = {platform::kCancelled, ""};
    ShareHelper::createShareDialog(share, 1);
    step();
    click("share");
    EXPECT_FALSE(topmost<ShareEntryDlg>());
    EXPECT_FALSE(find("loading"));

    script().login = {platform::kSucceeded, ""};
    // With 3 the share starts by itself; with 1, above, it waited for the button.
    ShareHelper::createShareDialog(share, 3);
    waitForText("Shared");
    run(0.2f);
    EXPECT_THAT(results, testing::ElementsAre(platform::kCancelled, platform::kSucceeded));
    EXPECT_EQ(script().lastInfo, (platform::Info{{"name", ""}, {"count", ""}, {"image", ""}, {"des", "I won"}}));
    EXPECT_EQ(callCount("Statistics.feed"), 1u);

    // The two amounts have different uses: 800 is announced as received now, and 400 is kept as
    // the award for the next time.
    answer(*this, "Activitycenter.openGraph", R"({"currentAward":800,"nextAward":400})");
    ShareHelper::imageShare("round.png");
    waitForText("Thanks for sharing! You get 800 chips.");
    EXPECT_EQ(ConfigHelpMgr::getInstance().getBigWinShareAward(), 400);

    script().share = {platform::kFailed, ""};
    ShareHelper::createShareDialog(share, 3);
    waitForText(tr("common.share_fail_tips"));
    EXPECT_EQ(results.back(), platform::kFailed);
    EXPECT_EQ(callCount("Statistics.feed"), 1u) << "a share that failed is not reported";
}

} // namespace

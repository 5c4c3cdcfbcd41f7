#include "server/api/Wheel.h"

#include "activity/wheel/ShowGetPhoneDlg.h"
#include "activity/wheel/WheelAwardItem.h"
#include "activity/wheel/WheelHelpDlg.h"
#include "activity/wheel/WheelOfLove2016Dlg.h"
#include "activity/wheel/WheelShowDlg.h"
#include "activity/wheel/scrollRanking.h"
#include "app/CommonCustomEventType.h"
#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "data/player/PlayerProfile.h"
#include "data/player/PlayerRoom.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "hall/LobbyTimes.h"
#include "hall/lobby/HallEvents.h"
#include "roomlist/RoomListScene.h"
#include "server/World.h"
#include "support/Shopping.h"
#include "support/Social.h"
#include "ui/dialogs/TipDlg.h"

#include <gmock/gmock.h>

#include <numbers>
#include <set>

using namespace engine;

namespace {

constexpr const char* kWheelCall = "Activitycenter.wheel";
/// As an activity center at z 100 opens it.
constexpr int kWheelZ = 200;
constexpr int kFreeSpins = 3;
/// The wheel turns, and then the highlight blinks.
constexpr float kTurnSeconds = lobbyTimes::kWheelSpeedUpSeconds + lobbyTimes::kWheelSlowDownSeconds;
constexpr float kSpinSeconds = kTurnSeconds + lobbyTimes::kPrizeBlinkSeconds + 0.5f;
/// The disc comes to rest this far at most from a sector's middle.
constexpr float kMostOffMiddle = 17.5f;

class Wheel : public testing::Test, public Harness {
protected:
    Wheel() {
        logIn();
        ConfigHelpMgr::getInstance().setFirstPaySwitch(false);
    }

    template <class Dialog = WheelDlg>
    Dialog* open() {
        Dialog* wheel = create<Dialog>();
        wheel->setZ(kWheelZ);
        wheel->showAndFirstRequestData();
        waitFor("wheel_start");
        run(0.5f);
        return wheel;
    }

    /// The next spins give these rewards.
    void giveSpins(int spins, std::vector<int> rewards = {}) {
        onPlayer([&](server::World& world, server::Player& player) {
            auto& wheel = player.areas.get<server::WheelSpins>();
            wheel.day = world.agenda.today();
            wheel.freeUsed = kFreeSpins - spins;
            wheel.riggedRewards = rewards;
        });
    }

    void rig(std::vector<int> rewards) {
        onPlayer([&](server::World&, server::Player& player) {
            player.areas.get<server::WheelSpins>().riggedRewards = rewards;
        });
    }

    void spin() {
        tap("wheel_start");
        run(kSpinSeconds);
    }

    Node& disc() const { return get("wheel_disc"); }
    Node* wheelPart(int tag) const { return disc().parent()->child(tag); }
    bool isGreyed() const {
        const Node* greyed = wheelPart(WheelDlg::kGreyStartTag);
        return greyed && greyed->isVisible();
    }
    bool startIsEnabled() const { return get<ButtonEx>("wheel_start").isEnabled(); }

    /// The sector whose label lies nearest under the arrow, and how many degrees it is off.
    std::pair<std::int16_t, float> sectorUnderArrow() const {
        const Vec2 centre = disc().toWorld(disc().size().center());
        const Vec2 arrow = wheelPart(WheelDlg::kArrowTag)->worldPosition();
        EXPECT_NEAR(arrow.x, centre.x, 3);
        EXPECT_GT(arrow.y, centre.y);
        std::pair<std::int16_t, float> nearest{0, 360};
        for (Node* child : disc().children())
            if (const auto* label = dynamic_cast<const WheelAwardItem*>(child)) {
                const Vec2 to = label->worldPosition() - centre;
                const float off = std::abs(std::atan2(to.x, to.y)) * 180 / std::numbers::pi_v<float>;
                if (off < nearest.second)
                    nearest = {label->sectorId(), off};
            }
        return nearest;
    }

    std::vector<std::int16_t> labelledSectors() const {
        std::vector<std::int16_t> ids;
        for (int slot = 0; slot < 8; ++slot)
            if (const auto* label = dynamic_cast<const WheelAwardItem*>(disc().child(WheelDlg::kFirstSectorTag + slot)))
                ids.push_back(label->sectorId());
        return ids;
    }

    /// Closes whichever award dialog is open, giving a prize up that wants details.
    void dismissAward() {
        if (topmost<ShowGetPhoneDlg>()) {
            goBack();
            answerDialog("Give it up");
        } else if (WheelShowDlg* prize = topmost<WheelShowDlg>()) {
            tap(prize->closeButton);
        } else {
            tap("button1");
        }
        run(0.5f);
    }

    void fillIn(const std::string& box, const std::string& text) {
        get<TextField>(box).setText("");
        shopping::fillIn(*this, box, text);
    }
};

TEST_F(Wheel, EveryRewardComesToRestUnderTheArrowSpinAfterSpin) {
    const std::vector<int> rewards{1, 2, 3, 4, 5, 6, 7, 8, 8, 6, 1, 1, 5, 3, 7, 2, 4};
    giveSpins(static_cast<int>(rewards.size()), rewards);
    WheelDlg* wheel = open();
    EXPECT_EQ(labelledSectors(), (std::vector<std::int16_t>{3, 4, 5, 6, 7, 8, 1, 2}));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const int reward = rewards[i];
        tap("wheel_start");
        run(kTurnSeconds + 0.3f);
        const auto* highlight = dynamic_cast<Sprite*>(wheelPart(WheelDlg::kHighlightTag));
        ASSERT_TRUE(highlight) << "reward " << reward;
        EXPECT_FALSE(wheel->closeButton->isEnabled());
        EXPECT_FALSE(wheelPart(WheelDlg::kLightSpotsTag)->isVisible());
        if (reward == 6 || reward == 7) {
            EXPECT_EQ(highlight->pictureName(),
                      reward == 6 ? "wheel_of_upoint_award_light_red.png" : "wheel_of_upoint_award_light_purple.png");
        }
        run(kSpinSeconds - kTurnSeconds);

        const auto [sector, off] = sectorUnderArrow();
        EXPECT_EQ(sector, wheel->config().conf[reward - 1].id) << "spin " << i << ", reward " << reward;
        EXPECT_LE(off, kMostOffMiddle + 0.1f);
        EXPECT_FALSE(wheelPart(WheelDlg::kHighlightTag));
        EXPECT_TRUE(get<Label>("wheel_left_times").text().ends_with(std::to_string(rewards.size() - i - 1)));
        dismissAward();
    }
    EXPECT_TRUE(isGreyed());
}

TEST_F(Wheel, TheLightsTurnEverySecondFrameWhileTheWheelIsOnStage) {
    open();
    Node* lights = wheelPart(WheelDlg::kLightSpotsTag);
    const auto turnsIn = [&](int frames) {
        const float before = lights->rotation();
        for (int frame = 0; frame < frames; ++frame)
            step();
        return lights->rotation() - before;
    };
    EXPECT_EQ(turnsIn(4), 20);
    EXPECT_EQ(turnsIn(6), 30);

    tap("wheel_to_tables");
    run(1);
    ASSERT_TRUE(dynamic_cast<RoomListScene*>(runningScene()));
    EXPECT_EQ(turnsIn(4), 0);
    director().popScene();
    run(0.5f);
    EXPECT_TRUE(topmost<WheelDlg>());
    EXPECT_EQ(turnsIn(4), 20);
}

TEST_F(Wheel, AChipPrizeReachesThePurseAndTheTicker) {
    giveSpins(1, {5});
    open();
    const std::int64_t before = playerProfile().get_user_total_chips();
    spin();
    EXPECT_TRUE(showsText("You won 10,000 chips."));
    EXPECT_TRUE(topmost<WheelShowDlg>());
    dismissAward();
    EXPECT_FALSE(topmost<WheelShowDlg>());
    waitUntil([&] { return playerProfile().get_user_total_chips() == before + 10000; }, "the prize's chips");
    EXPECT_TRUE(isGreyed());
    EXPECT_TRUE(startIsEnabled());

    topmost<WheelDlg>()->destroy();
    run(0.5f);
    open();
    EXPECT_TRUE(showsText(playerProfile().get_user_name()));
}

TEST_F(Wheel, SpinsBoughtInTheStoreLightTheStartButtonAgain) {
    giveSpins(1, {7});
    open();
    spin();
    dismissAward();
    EXPECT_TRUE(isGreyed());

    const std::size_t calls = callCount(kWheelCall);
    click("wheel_start");
    EXPECT_EQ(callCount(kWheelCall), calls);
    EXPECT_TRUE(showsText("No spins left"));
    answerDialog("To the store");
    shopping::buy(*this, 1);
    tap(StoreDlg::create()->closeButton);
    run(1);
    EXPECT_FALSE(isGreyed());
    EXPECT_EQ(get<Label>("wheel_left_times").text(), tr("freechip.wheel_award_left_times", 2));
    EXPECT_TRUE(showsText("Spins with each chip pack"));

    rig({3});
    spin();
    EXPECT_TRUE(showsText("You won 2,000 chips."));
    EXPECT_FALSE(isGreyed());
}

TEST_F(Wheel, ASpinMovesOnlyTheCountAndTheBoardSaysWhatNoSpinChanges) {
    giveSpins(2, {7, 7});
    open();
    const auto boardTexts = [&] {
        std::vector<std::string> texts;
        for (Node* child : get("wheel_desc_board").children())
            if (const auto* label = dynamic_cast<Label*>(child))
                texts.push_back(label->text());
        return texts;
    };
    const std::vector<std::string> board = boardTexts();
    ASSERT_FALSE(board.empty());
    for (int left = 1; left >= 0; --left) {
        const std::size_t calls = callCount(kWheelCall);
        spin();
        EXPECT_EQ(callCount(kWheelCall), calls + 1) << "the spin's own call, and no other";
        EXPECT_EQ(get<Label>("wheel_left_times").text(), tr("freechip.wheel_award_left_times", left));
        EXPECT_EQ(boardTexts(), board);
        dismissAward();
    }
    std::optional<WheelAwardInitConfigData> server;
    WheelDlg::getWheelDataOnLogin([&](int, const WheelAwardInitConfigData* config) {
        if (config)
            server = *config;
    });
    waitUntil([&] { return server.has_value(); }, "the server's board");
    EXPECT_EQ(server->timesDesc, board) << "the server's lines agree with the board after the spins";
    EXPECT_EQ(server->count, 0);
}

TEST_F(Wheel, AFailedOrStrangeSpinTurnsNothing) {
    giveSpins(2, {9});
    open();
    spoil(kWheelCall, server::Fault::httpError(), 1);
    tap("wheel_start");
    run(1);
    EXPECT_TRUE(showsText(tr("common.no_network_tips")));
    EXPECT_EQ(disc().rotation(), 0);
    EXPECT_TRUE(startIsEnabled());
    EXPECT_TRUE(topmost<WheelDlg>()->closeButton->isEnabled());
    EXPECT_EQ(get<Label>("wheel_left_times").text(), tr("freechip.wheel_award_left_times", 2));

    run(3);
    tap("wheel_start");
    run(1);
    EXPECT_TRUE(showsText(tr("common.no_network_tips")));
    EXPECT_EQ(get<Label>("wheel_left_times").text(), tr("freechip.wheel_award_left_times", 1));
    run(kSpinSeconds);
    EXPECT_EQ(disc().rotation(), 0);
    EXPECT_FALSE(topmost<WheelShowDlg>());
    EXPECT_TRUE(startIsEnabled());
}

TEST_F(Wheel, WithoutItsDescriptionTheWheelNeverOpens) {
    for (const server::Fault& fault :
         {server::Fault::httpError(), server::Fault::answer(R"({"flag":1,"success":"[]"})"),
          server::Fault::answer(R"({"flag":0,"success":"{}"})")}) {
        spoil(kWheelCall, fault, 1);
        int result = 1;
        WheelDlg* wheel = create<WheelDlg>();
        wheel->setRequestInitDataCallback([&](int code, const WheelAwardInitConfigData* config) {
            result = code;
            EXPECT_FALSE(config);
        });
        wheel->showAndFirstRequestData();
        run(1);
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(showsText(tr("common.no_network_tips")));
        EXPECT_FALSE(topmost<WheelDlg>());
        run(3);
    }
}

TEST_F(Wheel, AShortSectorListLeavesSlotsEmptyAndARewardBeyondItShowsAnEmptyPrize) {
    JsonText conf = JsonText::array();
    for (int id = 1; id <= 6; ++id)
        conf.push(JsonText::object({{"id", id}, {"desc", "prize " + std::to_string(id)}, {"type", 1}}));
    social::answer(
        *this, kWheelCall,
        JsonText::object({{"count", 2}, {"conf", conf}, {"timesDesc", JsonText::array({"Spins", "2"})}}).text());
    open();
    mendServer();
    EXPECT_EQ(labelledSectors(), (std::vector<std::int16_t>{3, 4, 5, 6}));
    EXPECT_EQ(get<Sprite>("wheel_title").pictureName(), "wheel_of_upoint_title.png");

    social::answer(*this, kWheelCall, R"({"reward": 8, "count": 1, "dlgType": 1, "title": "Far out"})");
    spin();
    EXPECT_TRUE(showsText("Far out"));
    const auto* prize = dynamic_cast<Sprite*>(topmost<WheelShowDlg>()->contentLayer->child(CommShowDlg1::kPictureTag));
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->pictureName(), "common_toptabnormal.png");
}

TEST_F(Wheel, TheGoodsFormSendsThePhoneFirstAndKeepsItsTextsWhenRefused) {
    giveSpins(1, {6});
    int ended = 0;
    open()->setRewardRoomScoreEndCallBack([&] { ++ended; });
    spin();
    ASSERT_TRUE(topmost<ShowGetPhoneDlg>());
    const std::size_t calls = callCount(kWheelCall);
    click("wheel_confirm");
    EXPECT_TRUE(showsText(tr("freechip.wheel_award_contact_input_is_empty")));

    fillIn("wheel_box1", "0612345678");
    fillIn("wheel_box2", "ada.example.com");
    tap("wheel_confirm");
    run(1);
    EXPECT_EQ(callCount(kWheelCall), calls + 1);
    EXPECT_TRUE(showsText("Please type a whole e-mail address, with an @."));
    ASSERT_TRUE(topmost<ShowGetPhoneDlg>());
    EXPECT_EQ(topmost<ShowGetPhoneDlg>()->getBox2String(), "ada.example.com");

    fillIn("wheel_box2", "ada@example.com");
    tap("wheel_confirm");
    run(1);
    EXPECT_FALSE(topmost<ShowGetPhoneDlg>());
    EXPECT_TRUE(showsText("Thank you!"));
    EXPECT_EQ(onPlayer([](server::World&, server::Player& player) {
                  return player.areas.get<server::WheelSpins>().awaitingContact;
              }),
              0);
    click("button1");
    EXPECT_EQ(ended, 1);
}

TEST_F(Wheel, TheCardFormWantsTheSameNumberTwiceAndAsksBeforeGivingUp) {
    giveSpins(1, {2});
    open();
    spin();
    const std::size_t calls = callCount(kWheelCall);
    fillIn("wheel_box1", "0612345678");
    fillIn("wheel_box2", "0612345678 ");
    click("wheel_confirm");
    EXPECT_TRUE(showsText(tr("freechip.wheel_award_phone_no_not_same")));
    EXPECT_EQ(callCount(kWheelCall), calls);

    goBack();
    const Node* formClose = topmost<ShowGetPhoneDlg>()->container->child("close");
    EXPECT_FALSE(formClose->isVisible()) << "only the question's close button shows";
    answerDialog("Keep it");
    ASSERT_TRUE(topmost<ShowGetPhoneDlg>());
    EXPECT_EQ(topmost<ShowGetPhoneDlg>()->getBox1String(), "0612345678");
    EXPECT_TRUE(formClose->isVisible());

    fillIn("wheel_box2", "0612345678");
    tap("wheel_confirm");
    run(1);
    EXPECT_TRUE(showsText("Thank you!"));
}

TEST_F(Wheel, GivingUpAPrizeClosesItsForm) {
    giveSpins(1, {2});
    open();
    spin();
    EXPECT_EQ(topmost<ShowGetPhoneDlg>()->opacity(), 0) << "a modal form is clear and leaves the wheel undimmed";
    click(topmost<ShowGetPhoneDlg>()->container->child("close"));
    answerDialog("Give it up");
    EXPECT_FALSE(topmost<ShowGetPhoneDlg>());
    EXPECT_TRUE(topmost<WheelDlg>());
}

TEST_F(Wheel, ACardMessageCopiesItsCode) {
    giveSpins(1, {4});
    open();
    spin();
    click("button1");
    EXPECT_EQ(script().clipboard, "TAMO-7Q4K-22XP");
    EXPECT_TRUE(showsText(tr("freechip.active_rank_award_copy_ok")));
    EXPECT_FALSE(topmost<TipDlgModel>());
}

TEST_F(Wheel, TheShortcutsGoWhereThePlayerIs) {
    struct Case {
        std::int32_t action;
        USER_STATUS status;
        bool wheelStays;
        std::string_view event;
    };
    const std::string_view closeCenter = CommonCustomEventType::CUSTOM_EVENT_CLOSE_ACTIVITY_CENTER_DLG.name;
    for (const Case& c : {Case{WheelButtonActionDef::kRoomList, USER_STATUS::RoomList, false, closeCenter},
                          Case{WheelButtonActionDef::kPlayNow, USER_STATUS::Hall, false, kPlayNowEvent.name},
                          Case{WheelButtonActionDef::kPlayNow, USER_STATUS::Table, false, closeCenter},
                          Case{7, USER_STATUS::Hall, true, ""}}) {
        WheelDlg* wheel = open();
        std::string_view raised;
        const auto closing = events().listen(CommonCustomEventType::CUSTOM_EVENT_CLOSE_ACTIVITY_CENTER_DLG,
                                             [&] { raised = closeCenter; });
        const auto playing = events().listen(kPlayNowEvent, [&] { raised = kPlayNowEvent.name; });
        playerRoom().set_user_status(c.status);
        wheel->activeButtonAction(wheel, nullptr, nullptr, {.type = c.action});
        run(0.5f);
        EXPECT_EQ(raised, c.event) << c.action;
        EXPECT_EQ(topmost<WheelDlg>() != nullptr, c.wheelStays) << c.action;
        if (WheelDlg* left = topmost<WheelDlg>())
            left->destroy();
        run(0.5f);
    }
}

TEST_F(Wheel, ABrandTitleThatCannotBeFetchedGivesWayToTheWheelsOwn) {
    social::answer(*this, kWheelCall, R"({"count": 0, "title": "http://127.0.0.1:9/brand.png"})");
    open();
    mendServer();
    EXPECT_TRUE(isGreyed());
    EXPECT_TRUE(wheelPart(WheelDlg::kGreyStartLabelTag)->isVisible());
    waitUntil([&] { return get<Sprite>("wheel_title").pictureName() == "wheel_of_upoint_title.png"; }, "the own title");
}

TEST_F(Wheel, TheBoardShowsPairsOfTimesTexts) {
    WheelDlg* wheel = open();
    const auto refreshWith = [&](const std::vector<std::string>& texts) {
        JsonText list = JsonText::array();
        for (const std::string& text : texts)
            list.push(text);
        social::answer(*this, kWheelCall, JsonText::object({{"count", 3}, {"timesDesc", list}}).text());
        wheel->requestAndRefreshChargeData();
        run(0.5f);
        mendServer();
        std::set<float> lines;
        std::size_t labels = 0;
        for (Node* child : get("wheel_desc_board").children())
            if (dynamic_cast<Label*>(child)) {
                ++labels;
                lines.insert(child->position().y);
            }
        return std::pair(labels, lines);
    };
    EXPECT_EQ(refreshWith({"one"}).first, 1u);
    const auto [four, fourLines] = refreshWith({"a", "1", "b", "2"});
    EXPECT_EQ(four, 4u);
    ASSERT_EQ(fourLines.size(), 2u);
    EXPECT_EQ(*fourLines.rbegin() - *fourLines.begin(), 84);
    EXPECT_EQ(refreshWith({"a", "1", "left out"}).first, 2u);
    EXPECT_EQ(refreshWith({"a", "1", "b", "2", "c", "3", "d", "4"}).first, 0u);
    EXPECT_EQ(refreshWith({"a", "1", "b", "2", "c", "3"}).second.size(), 3u);
}

TEST_F(Wheel, TheLoveWheelLocksBothShortcutsAndGreysOnlyItsButton) {
    giveSpins(1, {5});
    open<WheelOfLove2016Dlg>();
    EXPECT_FALSE(find("wheel_disc") && wheelPart(WheelDlg::kLightSpotsTag));
    tap("wheel_start");
    run(1);
    EXPECT_FALSE(get<ButtonEx>("wheel_to_store").isEnabled());
    EXPECT_FALSE(get<ButtonEx>("wheel_to_tables").isEnabled());
    run(kSpinSeconds);
    EXPECT_EQ(sectorUnderArrow().first, 5);
    EXPECT_TRUE(get<ButtonEx>("wheel_to_store").isEnabled());
    EXPECT_TRUE(isGreyed());
    EXPECT_FALSE(wheelPart(WheelDlg::kGreyStartLabelTag));
    dismissAward();

    click("wheel_help");
    auto* help = topmost<WheelHelpDlg>();
    ASSERT_TRUE(help);
    help->showDlg();
    run(0.5f);
    EXPECT_EQ(help->parent(), runningScene());
    const auto& scroll = get<ScrollView>("wheel_help_scroll");
    EXPECT_GE(scroll.content()->height(), scroll.height());
    click(help->container->child("close"));
    EXPECT_FALSE(topmost<WheelHelpDlg>());
}

TEST_F(Wheel, TheTickerTurnsItsPagesInOrderAndAShortOneStandsStill) {
    showFelt();
    WheelAwardInitConfigData config;
    config.conf.resize(8);
    config.conf[2].desc = "third prize";
    for (int i = 0; i < 7; ++i) {
        WheelRecord record;
        record.nick = "winner " + std::to_string(i);
        record.reward = i == 0 ? 9 : 3;
        config.records.push_back(record);
    }
    auto* ticker = add(scrollRanking::create(config, {300, 253}, 3));
    using lobbyTimes::kTickerFirstPageSeconds, lobbyTimes::kTickerPageSeconds, lobbyTimes::kTickerSlideSeconds;
    const float firstSlid = kTickerFirstPageSeconds + kTickerSlideSeconds + 0.1f;
    std::vector<int> pages;
    for (int slide = 0; slide < 4; ++slide) {
        run(slide == 0 ? firstSlid : kTickerPageSeconds);
        pages.push_back(ticker->shownPage());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 1}));

    config.records.resize(3);
    auto* still = add(scrollRanking::create(config, {300, 253}, 3));
    run(firstSlid);
    EXPECT_EQ(still->shownPage(), 0);
    EXPECT_FALSE(still->timers().isScheduled("SHOW_SCROLLRANKING_SCROLL"));
    std::vector<std::string> awards;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        for (const Node* child : node.children()) {
            if (const auto* label = dynamic_cast<const Label*>(child); label && label->name() == "winner_award")
                awards.push_back(label->text());
            collect(*child);
        }
    };
    collect(*still);
    EXPECT_THAT(awards, testing::UnorderedElementsAre(" ", "third prize", "third prize"));
}

} // namespace

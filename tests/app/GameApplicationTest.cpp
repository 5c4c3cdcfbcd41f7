/*
 * Runs the application and its device-facing helpers against a scripted platform, with a clock the
 * tests move by hand. Platform events go in through events() or the script, and come out as game
 * events, server requests or entries in script.calls. The fixture writes what it hears into one
 * list, so the tests can check order as well as content. The plain tests after it cover the screen
 * shape, sound switches, stored settings and the service event table.
 */
#include "app/GameApplication.h"

#include "app/AppEvents.h"
#include "app/ConfigHelpMgr.h"
#include "app/DeviceResolution.h"
#include "app/GroundInterface.h"
#include "app/KeyedCiphers.h"
#include "app/PlayAudioHelper.h"
#include "app/ResourceLoader.h"
#include "app/Screens.h"
#include "app/ServiceDispatchDelegate.h"
#include "app/StringUtils.h"
#include "app/UserDefaultHelper.h"
#include "app/bridge/AudioMessageMgr.h"
#include "app/bridge/DeviceBridge.h"
#include "app/bridge/PingHelper.h"
#include "data/player/PlayerProfile.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/FileIo.h"
#include "engine/render/Display.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "platform/Script.h"
#include "support/ExpectedProblems.h"
#include "support/RunUntil.h"
#include "support/ScriptedApi.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

// The fixture is itself a GroundInterface, so direct callbacks and subscribed events land in the
// same list. The callbacks also note isInForeGround() at the moment they run, which differs from
// its value once enterForeground has returned.
struct ApplicationTest : Test, GroundInterface {
    ApplicationTest() {
        engine::clock().useSteppedTime(1'700'000'000);
        director().step();
        listeners.listen(kEnterForegroundReady, [this](int away) { heard.push_back(fmt::format("ready {}", away)); });
        listeners.listen(kPayInForeground, [this] { heard.push_back("pay"); });
    }

    void applicationDidEnterBackground() override { heard.push_back(fmt::format("away {}", isInForeGround())); }
    void applicationWillEnterForeground(long away) override {
        heard.push_back(fmt::format("back {} {}", away, isInForeGround()));
    }

    // Moves time in frames of 0.05 seconds with a director step after each, so delayed work comes
    // due as it would in play. pass(0.4) is about eight frames; rounding in the repeated
    // subtraction may add one.
    void pass(double seconds) {
        for (; seconds > 0; seconds -= 0.05) {
            engine::clock().advance(0.05);
            director().step();
        }
    }

    // The absence is a single jump of the clock without a director step, so no frames run while
    // away. Whatever the return only schedules needs a pass() afterwards to be seen.
    void stayAway(int seconds) {
        application.enterBackground();
        EXPECT_TRUE(audio().isMusicPaused());
        engine::clock().advance(seconds);
        application.enterForeground();
    }

    // Members are initialised in the order declared and before the constructor's body, so the
    // script is installed before the application is fetched or the director steps.
    platform::Script& script = platform::Script::install();
    GameApplication& application = GameApplication::getInstance();
    Subscriptions listeners;
    std::vector<std::string> heard;
};

TEST_F(ApplicationTest, LaunchShowsTheLoginAndPreloadsEachGroupOnce) {
    struct MockScreens : Screens {
        MOCK_METHOD(void, showLogin, (bool), (override));
    };
    auto mock = std::make_unique<MockScreens>();
    // The expectation has to be set before the next line moves the mock away and leaves this
    // pointer empty.
    EXPECT_CALL(*mock, showLogin(true));
    setScreens(std::move(mock));
    listeners.listen(kHallResLoaded, [this] { heard.push_back("hall"); });
    listeners.listen(kRoomResLoaded, [this] { heard.push_back("room"); });

    ASSERT_TRUE(application.launch());
    ResourceLoader& resources = ResourceLoader::getInstance();
    EXPECT_FALSE(resources.m_isHallResLoaded);
    // Loading is still under way here, as the flag above shows. Asking again must not announce a
    // group twice: the list ends with one "hall" and one "room".
    resources.loadResource();
    ASSERT_TRUE(runUntil([&] { return resources.m_isHallResLoaded && resources.m_isRoomResLoaded; }));
    EXPECT_THAT(heard, ElementsAre("hall", "room"));
    EXPECT_TRUE(textures().find("texture/poker.tfiz"));
    EXPECT_THAT(script.calls, ElementsAre("startAnalytics production"));
}

TEST_F(ApplicationTest, PreloadingGoesOnPastMissingAssets) {
    const TemporaryFolder empty;
    // With an empty folder as the asset root no picture can be found. The run must still reach the
    // room flag, and the missing file must turn up among the reports.
    files().setAssetRoot(empty.path());
    ExpectedProblems problems;
    ResourceLoader::getInstance().loadResource();
    ASSERT_TRUE(runUntil([] { return ResourceLoader::getInstance().m_isRoomResLoaded; }));
    EXPECT_THAT(problems.reports, Contains(HasSubstr("texture/poker.tfiz")));
}

TEST_F(ApplicationTest, AShortAbsenceIsAnnouncedAndALongOneRestarts) {
    stayAway(1799);
    EXPECT_TRUE(isInForeGround());
    EXPECT_FALSE(audio().isMusicPaused());
    // The return is told at once, but "ready" and "pay" wait: they are absent after 0.4 seconds
    // and there after 0.6. The "back" entry says false because the callback runs before the
    // application counts as in the foreground.
    pass(0.4);
    EXPECT_THAT(heard, ElementsAre("away false", "back 1799 false"));
    pass(0.2);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(_, _, "ready 1799", "pay"));
    EXPECT_THAT(script.calls, Not(Contains("restart")));

    // One second more than before reaches the limit. The restart takes the place of the return, so
    // neither "back" nor "ready" follows "away", even after a full second.
    stayAway(1800);
    pass(1);
    EXPECT_THAT(heard, ElementsAre("away false"));
    EXPECT_THAT(script.calls, Contains("restart"));
}

TEST_F(ApplicationTest, TheAlbumsAnswerIsFollowedByTheReadyEvent) {
    listeners.listen(kHeadImgAlbumSelectEvent, [this](const AlbumPicture& picture) {
        // One number serves both outcomes: the width when there is an image, otherwise the result
        // code. So "2" is a picture two pixels wide and "-2" is a refusal.
        heard.push_back(std::to_string(picture.image ? picture.image->width() : static_cast<int>(picture.result)));
    });
    // A picture needs four bytes for each pixel. The first row has 2 x 1 x 4 = 8 bytes, just what
    // the text holds; the last would need 16 and is refused with -2, as is a height of zero. A
    // width of -1 comes through as the result -1.
    for (const auto& [pixels, result] : {std::pair{platform::AlbumPixels{2, 1, "rgbaRGBA"}, "2"},
                                         {{-1, 0, ""}, "-1"},
                                         {{2, 0, ""}, "-2"},
                                         {{2, 2, "rgbaRGBA"}, "-2"}}) {
        script.albumPixels = pixels;
        startAlbumSelection(platform::AlbumPurpose::HeadPicture);
        pass(0.2);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(result, "ready 0"));
    }
}

TEST_F(ApplicationTest, PingsAndThePushIdReachTheServer) {
    ConfigHelpMgr::replaceHostFile(Json::parse(R"({"php_domain": "https://api.test", "php_api_entry": "e",
        "php_domain_slave": "http://slave.test", "m_server_url": "game.test"})"));
    ScriptedApi api;
    const auto& sent = api.requests;

    PingHelper::startStatPing();
    EXPECT_THAT(script.calls, ElementsAre("startPing api.test", "startPing game.test"));
    events().raise(platform::kPingMeasured, "api.test", "12");
    events().raise(platform::kPushRegistered, "id-1");

    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, "http://slave.test/e?m=Other&a=debugPing");
    EXPECT_THAT(sent[0].body, HasSubstr(R"({"url":"api.test","ping":"12","nettype":1,"netReachable":true})"));
    EXPECT_EQ(sent[1].url, "https://api.test/e?m=Push&a=saveUserRegs");
    // The body is one form field. What follows "=" is unwrapped from the outside in, URL coding
    // first and then the cipher; the ping's body above is readable as sent.
    EXPECT_THAT(QB_Decrypt(UrlDecode(str_split(sent[1].body, "=").at(1))), HasSubstr(R"({"registration":"id-1"})"));
}

TEST_F(ApplicationTest, AVoiceMessageLastsAtLeastASecond) {
    AudioMessageMgr& messages = AudioMessageMgr::getInstance();
    // A recording stopped at once measures 0 seconds and is given a duration of 1; one of 4
    // seconds keeps its length.
    for (const auto& [seconds, duration] : {std::pair{0, 1}, {4, 4}}) {
        messages.startRecord();
        engine::clock().advance(seconds);
        messages.stopRecord();
        EXPECT_EQ(messages.getMyLastMessage().duration, duration);
    }
    messages.playMessage("0_1");
    // The unknown name is played last on purpose of the check below: the final call is still the
    // one for 0_1.ogg, so nothing was sent to the device for it.
    messages.playMessage("unknown");
    EXPECT_EQ(script.calls.back(), "playRecording 0_1.ogg");
}

TEST_F(ApplicationTest, TheDevicesOtherAnswersBecomeTheGamesEvents) {
    listeners.listen(kBatteryChangedEvent, [this](int level) { heard.push_back(fmt::format("battery {}", level)); });
    listeners.listen(kFeedBackAlbumSelectEvent,
                     [this](const std::string& path) { heard.push_back("feedback " + path); });
    listeners.listen(kHeadImgAlbumSelectEvent,
                     [this](const AlbumPicture& picture) { heard.push_back("head " + picture.path); });
    listeners.listen(kSendSmsResultEvent, [this](const std::string& result) { heard.push_back("sms " + result); });
    events().raise(platform::kBatteryChanged, 42);
    // The same platform event becomes one of two game events, chosen by the purpose raised with
    // it.
    events().raise(platform::kAlbumFileChosen, std::string("a.png"), platform::AlbumPurpose::Feedback);
    events().raise(platform::kAlbumFileChosen, std::string("b.png"), platform::AlbumPurpose::HeadPicture);
    events().raise(platform::kSmsSent, 3);
    EXPECT_THAT(heard, ElementsAre("battery 42", "feedback a.png", "head b.png", "sms 3"));
}

TEST(DeviceResolution, TheFirstShapeIsKept) {
    // The proportions are 2.0, 1.6, 1.5 and about 1.33. The first is wider than 16:9 but is still
    // reported as that.
    for (const auto& [frame, text] :
         {std::pair{Size(2160, 1080), "16:9"}, {{1280, 800}, "16:10"}, {{960, 640}, "3:2"}, {{1024, 768}, "4:3"}}) {
        // The shape is kept until shutDown, so without this each later row would still read the
        // first row's "16:9".
        shutDown();
        // The second size, 1136 x 640, is close to 16:9. In the last three rows a shape worked out
        // anew would differ from the one expected, so only a kept one passes.
        for (const Size size : {frame, Size(1136, 640)}) {
            display().setFrameSize(size);
            InitDeviceResolutionType();
            EXPECT_EQ(GetDeviceResolutionTypeString(), text);
        }
    }
}

TEST(PlayAudioHelper, TheSwitchesAreHonouredAndKept) {
    PlayAudioHelper& sound = PlayAudioHelper::getInstance();
    sound.playCounterTimerAudio();
    sound.playCounterTimerAudio();
    sound.closeEffectMusic();
    sound.closeBackgroundMusic();
    sound.playAudioAddChips();
    // Closing the effects does not end a loop that is already running; it takes the stop call
    // below.
    EXPECT_TRUE(audio().isLooping("audio/counterTimer.ogg"));
    sound.stopCounterTimerAudio();
    EXPECT_FALSE(audio().isLooping("audio/counterTimer.ogg"));

    // A second object plays the part of the next start: it must find both switches closed from
    // what was stored, not from the first object's memory.
    PlayAudioHelper nextRun;
    nextRun.playAudioButtonClicked();
    nextRun.playBackgroundMusic("audio/table_bgm.ogg");
    // Four effects were asked for. The two counter timer calls came before the switch was closed
    // and are counted; the chips and the button click came after and are not.
    EXPECT_EQ(audio().playedEffects().size(), 2u);
    EXPECT_EQ(audio().music(), "");
    // The track asked for while music was off was not played but was remembered, so opening the
    // switch starts it without a new request.
    nextRun.openBackgroundMusic();
    EXPECT_EQ(audio().music(), "audio/table_bgm.ogg");
}

TEST(UserDefaultHelper, KeepsEachSettingUnderItsNameAndAGuideFlagForEachPlayer) {
    EXPECT_TRUE(UserDefaultHelper::getIsNotifyOn());
    EXPECT_TRUE(UserDefaultHelper::getIsSwitchEatTipsOn());
    UserDefaultHelper::setIsNotifyOn(false);
    UserDefaultHelper::setIsSwitchEatTipsOn(false);
    UserDefaultHelper::setLastLoginUserType(3);
    // The stored keys are read with true as the default, so a false can only come from a value
    // really saved under that name.
    EXPECT_FALSE(settings().getBool("setting_NOTIFY", true));
    EXPECT_FALSE(settings().getBool("EAT_GROUP_SWITCH_ON", true));
    EXPECT_EQ(settings().getInt("last_login_user_type"), 3);
    UserDefaultHelper::clearLastLoginUserType();
    EXPECT_EQ(UserDefaultHelper::getLastLoginUserType(), 0);

    UserBaseInfo player;
    for (const int id : {7, 8}) {
        player.userId = id;
        playerProfile().setUserBaseInfo(player);
        // The key ends in the player's id, so clearing the flag for player 7 leaves player 8 still
        // reading true.
        EXPECT_TRUE(UserDefaultHelper::getChristmasActGuideFlag()) << id;
        UserDefaultHelper::setChristmasActGuideFlag(false);
    }
    EXPECT_FALSE(settings().getBool("USERDEFALT_CHRISTMAS_ACTIVITY_GUIDE_FLAG_KEY7", true));
}

TEST(ServiceDispatchDelegate, SkipsHandlersThatWereRemovedMeanwhileOrWhoseTargetIsGone) {
    ServiceDispatchDelegate table;
    const RefPtr<Node> a = create<Node>(), b = create<Node>();
    int calls = 0;
    for (Node* target : {a.get(), b.get()}) {
        // Whichever of these runs first adds 1 and removes the handlers of both nodes, its own
        // among them, while the event is still being handed round. The handlers that add 10 were
        // registered when the event began, yet must be skipped, so the total stays 1.
        table.register_event_notify_handler(1, target, [&](const ServiceEvent&) {
            ++calls;
            table.remove_event_notify_handler(1, a);
            table.remove_event_notify_handler(1, b);
        });
        table.register_event_notify_handler(1, target, [&](const ServiceEvent&) { calls += 10; });
    }
    // Nobody holds this node, so the next line frees it while its handler is still in the table.
    // Were that handler called, the total would show an extra 100.
    table.register_event_notify_handler(1, create<Node>(), [&](const ServiceEvent&) { calls += 100; });
    Ref::freeUnreferenced();
    table.notify_event(ServiceEvent(2));
    table.notify_event(ServiceEvent(1));
    EXPECT_EQ(calls, 1);
}

} // namespace

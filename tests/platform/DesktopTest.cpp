/*
 * Drives the desktop side of the platform layer: device, payment and social calls go in, prompts
 * are answered by tapping their buttons, and results are gathered from callbacks, events and
 * problem reports. Most tests share a fixture that installs the layer over an empty scene. The
 * device id tests begin and end their runs themselves, since they compare one run with the next.
 * Some answers come after the call that asked for them, so the stage has to run before they can be
 * checked.
 */
#include "platform/desktop/Desktop.h"

#include "engine/core/FileIo.h"
#include "engine/storage/Files.h"
#include "platform/Platform.h"
#include "platform/desktop/Prompt.h"
#include "support/ExpectedProblems.h"
#include "support/Listener.h"
#include "support/RunUntil.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace platform;
using namespace testing;

namespace {

// The fixture is its own pay listener, so a plugin that was given this reports straight into
// payments.
struct DesktopTest : Test, PayResultListener {
    DesktopTest() {
        installDesktop();
        stage.showEmptyScene();
        listeners.listen(kReturned, [this] { ++returns; });
    }
    // The album test points HOME at its temporary folder, so the old value goes back here. The
    // body runs before the members are destroyed, so home is still valid.
    ~DesktopTest() override { setenv("HOME", home.c_str(), 1); }

    void onPayResult(int code, const std::string&, const Info& product) override {
        payments.push_back({code, product});
    }

    // The short run lets what the tap set off take effect before the test's next step.
    void tap(const std::string& name) {
        stage.tap(name);
        stage.run(0.05f);
    }

    Stage stage;
    // getenv gives null for an unset variable, from which no string can be built, hence the
    // fallback.
    const std::string home = getenv("HOME") ? getenv("HOME") : "/";
    TemporaryFolder folder;
    Subscriptions listeners;
    int returns = 0;
    std::vector<std::pair<int, Info>> payments;
};

TEST(DeviceId, IsKeptInTheDataFolder) {
    const TemporaryFolder folder;
    files().setDataFolder(folder.path());
    installDesktop();
    const std::string info = device().terminalInfo();
    EXPECT_THAT(info, ContainsRegex("^imei:[0-9a-f]{32}&"));
    shutDown();
    // The folder has to be named again after shutDown. The third run below leaves that out and
    // gets a different id.
    files().setDataFolder(folder.path());
    installDesktop();
    EXPECT_EQ(device().terminalInfo(), info);
    shutDown();
    installDesktop();
    EXPECT_NE(device().terminalInfo(), info);
}

TEST(DeviceId, ADamagedOneIsSetAsideAndOneThatCantBeReadIsNeverReplaced) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "device-id";
    // Each call is a whole run, from naming the folder to shutDown, so two calls can agree only
    // through what the file holds.
    const auto idOfThisRun = [&] {
        files().setDataFolder(folder.path());
        const std::string id = deviceId();
        shutDown();
        return id;
    };
    // 32 hex digits and a line end. The id comes back without the line end, and the file stays as
    // it was.
    const std::string kept = "0123456789abcdef0123456789abcdef\n";
    writeFileAtomically(file, kept);
    EXPECT_EQ(idOfThisRun(), kept.substr(0, 32));
    EXPECT_EQ(readFile(file), kept);

    // One file is empty, the other has 16 digits instead of 32.
    const std::vector<std::string> damaged{"", "0123456789abcdef"};
    for (std::size_t number = 1; number <= damaged.size(); ++number) {
        writeFileAtomically(file, damaged[number - 1]);
        ExpectedProblems problems;
        const std::string id = idOfThisRun();
        EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
        // The suffix counts up while earlier copies remain: the empty file becomes .damaged-1 and
        // the short one .damaged-2, each with its content intact.
        EXPECT_EQ(readFile(file.string() + ".damaged-" + std::to_string(number)), damaged[number - 1]);
        EXPECT_THAT(problems.reports, ElementsAre(HasSubstr("damaged device id")));
        // A second run gives the same id, so the replacement was saved and not just made up for
        // one run.
        EXPECT_EQ(idOfThisRun(), id);
    }

    // Nobody can read a folder as a file, not even root, who can read a file without permissions.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    ExpectedProblems problems;
    EXPECT_EQ(idOfThisRun(), "");
    EXPECT_THAT(problems.reports, ElementsAre(HasSubstr("can't read")));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    // .damaged-3 would be the next free name after the two from the loop, so its absence shows
    // that nothing was set aside.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-3"));
}

// The five orders end by paying, failing, the back key, the close button and the loss of the
// scene. ElementsAre demands exactly five answers in that order, so a prompt that answered twice
// or not at all would fail.
TEST_F(DesktopTest, APurchaseAnswersOnceHoweverItsPromptEnds) {
    PaymentPlugin* plugin = loadPaymentPlugin(kGooglePlayPlugin);
    plugin->setResultListener(this);
    const Info order{{"product_id", "7"}, {"IAPSecKey", "order-1"}};

    plugin->payForProduct(order);
    tap("Pretend to pay");
    plugin->payForProduct(order);
    tap("Pretend it fails");
    plugin->payForProduct(order);
    stage.pressBack();
    plugin->payForProduct(order);
    tap(Prompt::kCloseName);
    plugin->payForProduct(order);
    // Replacing the scene takes the prompt away without any button being tapped, and the order
    // must still be answered as cancelled.
    director().replaceScene(create<Scene>());
    stage.run(0.05f);

    EXPECT_THAT(payments, ElementsAre(Pair(kSucceeded, AllOf(Contains(Pair("product_id", "7")),
                                                             Contains(Pair("response", HasSubstr("order-1"))))),
                                      Pair(kFailed, order), Pair(kCancelled, order), Pair(kCancelled, order),
                                      Pair(kCancelled, order)));
}

TEST_F(DesktopTest, TheSocialStandInLogsInAndReportsAReturnAfterAnInvitation) {
    std::vector<std::pair<int, std::string>> results;
    const auto keep = [&](int code, const std::string& message) { results.emplace_back(code, message); };
    social().login(keep);
    tap("Cancel");
    EXPECT_FALSE(social().isLoggedIn());
    social().login(keep);
    tap("Log in");
    social().getProfile({{"type", "normal"}}, keep);
    // Both results so far come from the two logins. The profile isn't answered inside the call but
    // during the run in the next tap, ahead of the cancelled invitation.
    EXPECT_EQ(results.size(), 2u);
    social().invite({{"uid", "1"}}, keep);
    tap("Cancel");

    EXPECT_THAT(results, ElementsAre(testing::Key(kCancelled), testing::Key(kSucceeded),
                                     Pair(kSucceeded, HasSubstr("\"url\"")), testing::Key(kCancelled)));
    // The two logins don't count as a return. The invitation does, even though it was cancelled.
    EXPECT_EQ(returns, 1);
}

TEST_F(DesktopTest, TheAlbumGivesASquareOfPixelsOrSaysWhyNot) {
    setenv("HOME", folder.path().c_str(), 1);
    // Nine files, a to i, are too many for one page, so i.jpg has to be reached through "More (1
    // of 2)".
    for (char name = 'a'; name < 'j'; ++name)
        writeFileAtomically(folder.path() / "Pictures" / (name + std::string(".jpg")), "no picture");
    writeFileAtomically(folder.path() / "me.PNG", Image(600, 400).encodePng());
    std::vector<std::pair<int, std::size_t>> chosen;
    listeners.listen(kAlbumPixelsChosen,
                     [&](const AlbumPixels& pixels) { chosen.emplace_back(pixels.width, pixels.rgba.size()); });

    // One visit each for a real picture a folder up, a file that is no picture, and a cancel.
    for (const auto& taps : {std::vector{"Up one folder", "me.PNG"}, {"More (1 of 2)", "i.jpg"}, {"Cancel"}}) {
        device().chooseFromAlbum(AlbumPurpose::HeadPicture);
        for (const char* name : taps)
            tap(name);
    }
    // The 600 by 400 picture arrives as 256 by 256 pixels of 4 bytes, 262144 in all. Width 0
    // stands for an unreadable file and -1 for a cancel, both without pixels.
    EXPECT_THAT(chosen, ElementsAre(Pair(256, 256 * 256 * 4), Pair(0, 0), Pair(-1, 0)));
    EXPECT_EQ(returns, 3);
}

TEST_F(DesktopTest, PingIsTheConnectTime) {
    const Listener server;
    std::map<std::string, std::string> pings;
    listeners.listen(kPingMeasured, [&](const std::string& host, const std::string& ping) { pings[host] = ping; });
    device().startPing("localhost:stopped");
    device().stopPing();
    device().startPing("http://" + server.address + "/api");
    device().startPing("127.0.0.1:0");
    ASSERT_TRUE(runUntil([&] { return pings.size() >= 2; }));
    // The map sorts by key, so the address with digits comes first. Port 0 can't be connected to
    // and gives -1, and the stopped ping has no entry at all.
    EXPECT_THAT(pings, ElementsAre(Pair("127.0.0.1:0", "-1"), Pair(StartsWith("http"), MatchesRegex("[0-9]+"))));
}

TEST_F(DesktopTest, PushRegistrationAnswersLaterWithAMadeUpIdThatLastsAsTheDeviceIdDoes) {
    std::vector<std::string> ids;
    listeners.listen(kPushRegistered, [&](const std::string& id) { ids.push_back(id); });
    device().registerForPush();
    // The answer must not arrive inside the call. It comes with the next run of the stage.
    EXPECT_TRUE(ids.empty());
    stage.run(0.05f);
    device().registerForPush();
    stage.run(0.05f);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_THAT(ids[0], HasSubstr(deviceId()));
    EXPECT_EQ(ids[1], ids[0]);

    const std::string log = readFile(files().dataFolder() / "platform.log").value_or("");
    EXPECT_THAT(log, HasSubstr("push registration, a stand-in"));
    EXPECT_THAT(log, Not(HasSubstr(ids[0])));
}

TEST_F(DesktopTest, OnlyWebAddressesAreOpened) {
    ExpectedProblems problems;
    device().openWebPage("file:///etc/passwd", "");
    EXPECT_THAT(problems.reports, ElementsAre(HasSubstr("refused")));
}

TEST_F(DesktopTest, ANotificationThatNoServiceTakesIsReportedInOneLineAndTheToolSaysNothing) {
    const std::string path = getenv("PATH") ? getenv("PATH") : "";
    writeFileAtomically(folder.path() / "notify-send",
                        "#!/bin/sh\necho \"$@\" >> \"${0%/*}/shown\"\n"
                        "echo 'GDBus.Error:org.freedesktop.DBus.Error.ServiceUnknown' >&2\nexit 1\n");
    std::filesystem::permissions(folder.path() / "notify-send", std::filesystem::perms::owner_all);
    setenv("PATH", folder.path().c_str(), 1);

    ExpectedProblems problems;
    internal::CaptureStderr();
    device().scheduleNotification("Your chips wait", 0);
    device().scheduleNotification("Your chips wait", 0);
    const bool reported = runUntil([&] { return problems.reports.size() == 2; });
    const std::string said = internal::GetCapturedStderr();
    // PATH and stderr are put back before the ASSERT below, which leaves the test at once when it
    // fails.
    setenv("PATH", path.c_str(), 1);

    ASSERT_TRUE(reported);
    EXPECT_EQ(said, "");
    EXPECT_THAT(problems.reports, Each(problems.reports.front()));
    EXPECT_THAT(problems.reports.front(), HasSubstr("can't show desktop notifications"));
    EXPECT_EQ(readFile(folder.path() / "shown"), "--app-name=Tamo -- Tamo Your chips wait\n"
                                                 "--app-name=Tamo -- Tamo Your chips wait\n");
}

} // namespace

#include "support/Harness.h"

#include "activity/rewards/RegisterAwardDlg.h"
#include "activity/rewards/RookieHelperLayer3.h"
#include "app/ConfigFolder.h"
#include "app/GameApplication.h"
#include "data/player/PlayerProfile.h"
#include "engine/core/Clock.h"
#include "engine/http/HttpClient.h"
#include "engine/render/Display.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Loader.h"
#include "game/table/TableTimes.h"
#include "hall/lobby/HallView.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "net/socket/SocketStepping.h"
#include "ui/dialogs/DlgBase.h"
#include "wiring/ScreenRouter.h"

#include <cstdlib>

using namespace engine;

Harness::Harness(Size pixels, std::uint64_t seed) : Stage(pixels) {
    // TAMO_TABLE_FACTOR=2 plays every table at half its pace, to show that no test leans on the times as they stand.
    if (const char* factor = std::getenv("TAMO_TABLE_FACTOR"))
        tableTimes::factor = std::stof(factor);
    m_serverOptions.seed = seed;
    startServer();
    m_server->writeClientConfig(m_configFolder.path());
    launch();
}

Harness::~Harness() {
    // Before the server goes, so that the client never sees its lines break.
    stopEngine();
}

void Harness::launch() {
    useConfigFolder(m_configFolder.path());
    m_script = &platform::Script::install();
    setScreens(std::make_unique<ScreenRouter>());
    // The program starts with no scene at all, and so does the client here.
    director().popScene();
    GameApplication::getInstance().launch();
    step();
}

void Harness::startServer() {
    m_serverOptions.steppedTime = engine::clock().wallSeconds();
    m_server = std::make_unique<server::LocalServer>(m_serverOptions);
    m_serverOptions.ports = m_server->ports();
    onServer([](server::World& world) { world.faults.startRecording(); });
}

void Harness::restartClient() {
    const std::int64_t now = engine::clock().wallSeconds();
    stopEngine();
    startEngine(now);
    launch();
}

void Harness::stayInBackground(int seconds) {
    constexpr float kTick = 0.25f;
    GameApplication::getInstance().enterBackground();
    for (float passed = 0; passed < seconds; passed += kTick)
        step(kTick);
    GameApplication::getInstance().enterForeground();
    step();
}

Scene* Harness::showFelt() {
    showEmptyScene();
    add(create<Sprite>("gallery/felt.jpg"), {.at = visibleSize().center(), .size = visibleSize(), .z = -1000});
    return runningScene();
}

void Harness::logIn() {
    tap(waitFor("Button_visitor"));
    waitForLobby();
}

void Harness::waitForLobby(float seconds) {
    const auto isIdle = [](HallView& lobby) { return lobby.areButtonsEnabled(); };
    waitUntil([&] { return topmost<HallView>(isIdle) && !socketsHaveWork(); }, "the lobby", seconds);
    // A new player's welcome gifts wait over the lobby; the tests of the gifts open them themselves. What follows the
    // gifts still comes.
    if (auto* gifts = topmost<RegisterAwardDlg>()) {
        gifts->removeFromParent();
        HallView::afterRegisterAward();
    }
    if (playerProfile().getUserBaseInfo().isRegister != 0)
        return;
    step();
    if (auto* board = topmost<SystemAwardNoticeDlg>())
        board->removeFromParent();
}

void Harness::claimFirstGift() {
    tap(waitFor("Button_visitor"));
    RegisterAwardDlg* gifts = nullptr;
    waitUntil(
        [&] { return (gifts = topmost<RegisterAwardDlg>()) && !gifts->isBusy() && gifts->claimButton()->isEnabled(); },
        "the welcome gifts");
    tap(gifts->claimButton());
    waitUntil([this] { return topmost<RookieHelperLayer3>(); }, "the guide after the first gift", 15);
}

void Harness::answerDialog(const std::string& buttonText) {
    waitForText(buttonText);
    waitUntil([this] { return !topmost<DlgBase>([](DlgBase& dialog) { return dialog.isBusy(); }); }, "an open dialog");
    tapText(buttonText);
    run(0.25f);
}

std::int32_t Harness::playerId() {
    return playerProfile().get_user_id();
}

std::int64_t Harness::serverChips() const {
    return onPlayer([](server::World&, server::Player& player) { return player.chips; });
}

std::int64_t Harness::clientChips() {
    return playerProfile().get_user_total_chips();
}

void Harness::setChips(std::int64_t chips) {
    onPlayer([=](server::World& world, server::Player& player) {
        world.addChips(player, chips - player.chips, server::ChipsReason::Award);
    });
    waitUntil([=] { return clientChips() == chips; }, "the chips");
}

void Harness::advanceTime(float seconds) {
    Stage::advanceTime(seconds);
    if (m_server)
        m_server->advance(seconds);
}

void Harness::settle() {
    // What the server holds back ends only with time, or never, so other traffic then gets only a moment in each frame.
    constexpr int kLooksWhileStalled = 5;
    awaitThreads([this, looks = 0]() mutable {
        stepSockets();
        const bool awaitsServer = http().isBusy() || socketsAwaitServer();
        return loader().isBusy() || (awaitsServer && (++looks <= kLooksWhileStalled || !isStalled()));
    });
}

bool Harness::isStalled() const {
    return m_server &&
           onServer([](server::World& world) { return world.faults.isStalling() || world.gameServer.isHoldingBack(); });
}

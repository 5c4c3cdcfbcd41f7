/*
 * Shows the login screen, its failures, an update notice and a login from elsewhere. Most stops
 * prepare the server or the device and then call startLogin, which taps the visitor button and
 * lets the answer appear. The preparation must come first, because the login begins with the tap.
 */
#include "engine/core/FileIo.h"
#include "engine/storage/Files.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/ExpectedProblems.h"
#include "tour/Stops.h"

namespace {

constexpr float kOpening = 0.3f;

void startLogin(Harness& game) {
    game.tap("Button_visitor");
    game.run(2 * kOpening);
}

// Leaves the failure dialog open, which the stop for repeated failures relies on to find its first
// "Try Again".
void failLogin(Harness& game) {
    game.spoil("Core.indexs", server::Fault::httpError());
    startLogin(game);
}

const tour::Stops kStops{
    {"login", [](Harness& game) { game.run(kOpening); }},
    {"login-quit",
     [](Harness& game) {
         game.pressBack();
         game.run(kOpening);
     }},
    {"login-failed", failLogin},
    {"login-failed-often",
     [](Harness& game) {
         failLogin(game);
         // Three retries after the first failure make four attempts in all.
         for (int retry = 0; retry < 3; ++retry)
             game.answerDialog("Try Again");
         game.run(kOpening);
     }},
    {"login-no-device-id",
     [](Harness& game) {
         // A data folder under a file, which nobody can write.
         static const engine::TemporaryFolder folder;
         engine::writeFileAtomically(folder.path() / "file", "");
         engine::files().setDataFolder(folder.path() / "file" / "data");
         // The device is replaced after the data folder has moved, so the login meets a device
         // made under the unwritable path.
         platform::services().device = std::make_unique<platform::DesktopDevice>();
         const ExpectedProblems problems;
         startLogin(game);
     }},
    {"login-update",
     [](Harness& game) {
         game.onServer([](server::World& world) {
             world.content.set("release",
                               R"({"version_name": "1.1.0", "version_content": {"bubble_txt": "Fresh from the deck!",
                 "add_function": ["Four new rooms", "Smoother dealing"], "repair_bug": 1}})");
         });
         startLogin(game);
     }},
    {"login-elsewhere",
     [](Harness& game) {
         game.logIn();
         game.onPlayer([](server::World& world, server::Player& player) {
             world.dataCenter.push(player.id, QB_PlayerLoginElsewhere_Request());
         });
         // The push reaches a player who is already logged in, and needs these 0.6 s to arrive and
         // show.
         game.run(2 * kOpening);
     }},
};

} // namespace

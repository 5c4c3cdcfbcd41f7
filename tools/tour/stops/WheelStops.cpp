#include "activity/wheel/WheelHelpDlg.h"
#include "activity/wheel/WheelOfLove2016Dlg.h"
#include "server/World.h"
#include "server/api/Wheel.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

/// As an activity center at z 100 on the lobby opens it; the help page comes above it at z 10000.
constexpr int kWheelZ = 200;
/// A spin turns for 8 s and blinks for 1.5 s.
constexpr float kSpinSeconds = 10;

/// Opens the wheel with these rewards rigged, and with that many of the day's free spins used.
template <class Wheel>
Wheel* openWheel(Harness& game, std::vector<int> rewards = {}, int freeSpinsUsed = 0) {
    game.logIn();
    game.onPlayer([&](server::World& world, server::Player& player) {
        auto& spins = player.areas.get<server::WheelSpins>();
        spins.riggedRewards = rewards;
        spins.day = world.agenda.today();
        spins.freeUsed = freeSpinsUsed;
    });
    Wheel* wheel = create<Wheel>();
    wheel->setZ(kWheelZ);
    wheel->showAndFirstRequestData();
    game.waitFor("wheel_start");
    game.run(0.5f);
    return wheel;
}

/// A stop that spins to the reward and shows what follows, after the taps.
template <class Wheel>
tour::Stop spinTo(std::string name, int reward, std::vector<std::string> taps = {}) {
    return {std::move(name), [reward, taps](Harness& game) {
                openWheel<Wheel>(game, {reward});
                game.tap("wheel_start");
                game.run(kSpinSeconds);
                for (const std::string& node : taps) {
                    game.tap(node);
                    game.run(0.5f);
                }
            }};
}

const tour::Stops kStops{
    {"wheel", [](Harness& game) { openWheel<WheelDlg>(game); }},
    {"wheel-spinning",
     [](Harness& game) {
         openWheel<WheelDlg>(game, {4});
         game.tap("wheel_start");
         game.run(3);
     }},
    {"wheel-highlight",
     [](Harness& game) {
         openWheel<WheelDlg>(game, {6});
         game.tap("wheel_start");
         game.run(8);
         game.waitFor("wheel_highlight");
     }},
    spinTo<WheelDlg>("wheel-prize", 1),
    spinTo<WheelDlg>("wheel-card-form", 2),
    spinTo<WheelDlg>("wheel-card-message", 4),
    spinTo<WheelDlg>("wheel-goods-form", 6),
    spinTo<WheelDlg>("wheel-goods-discard", 6, {"close"}),
    {"wheel-goods-saved",
     [](Harness& game) {
         openWheel<WheelDlg>(game, {6});
         game.tap("wheel_start");
         game.run(kSpinSeconds);
         game.tap("wheel_box1");
         game.type("0612345678");
         game.tap("wheel_box2");
         game.type("ada@example.com");
         game.tap("wheel_confirm");
         game.run(1);
     }},
    {"wheel-no-spins",
     [](Harness& game) {
         openWheel<WheelDlg>(game, {7, 7, 7});
         for (int spin = 0; spin < 3; ++spin) {
             game.tap("wheel_start");
             game.run(kSpinSeconds);
             game.tap("button1");
             game.run(0.5f);
         }
         game.tap("wheel_start");
         game.run(0.5f);
     }},
    {"wheel-greyed", [](Harness& game) { openWheel<WheelDlg>(game, {}, 3); }},
    {"wheel-love", [](Harness& game) { openWheel<WheelOfLove2016Dlg>(game); }},
    spinTo<WheelOfLove2016Dlg>("wheel-love-prize", 5),
    {"wheel-love-help",
     [](Harness& game) {
         openWheel<WheelOfLove2016Dlg>(game);
         game.tap("wheel_help");
         game.run(0.5f);
     }},
};

} // namespace

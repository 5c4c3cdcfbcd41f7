#include "tour/Stops.h"

namespace {

const tour::Stops kStops{
    {"login", [](Harness& game) { game.run(0.3f); }},
    {"lobby", [](Harness& game) { game.logIn(); }},
    {"settings",
     [](Harness& game) {
         game.logIn();
         game.tap("Button_setting");
         game.run(0.3f);
     }},
};

} // namespace

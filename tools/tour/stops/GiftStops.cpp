/*
 * Shows the gift store and the player's own gifts and props in the hall, and the store as opened
 * from a room. The two builder functions return a stop that logs in, stocks the account on the
 * server, opens its dialog and taps a tab. The offer in a room needs no belongings, so it logs in
 * alone.
 */
#include "data/CurrentUser.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/gifts/PropDlg.h"
#include "server/World.h"
#include "server/api/Gifts.h"
#include "server/api/Props.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

void logInWithBelongings(Harness& game) {
    game.logIn();
    // The id is read as the lambda is made, after the login. The player found by it is
    // dereferenced unchecked, so the login has to come first.
    game.onServer([id = currentUserId()](server::World& world) {
        server::Player& player = *world.players.find(id);
        for (const int gift : {10004, 10008, 10011, 10014, 10016, 10018})
            giveGift(world, player, gift);
        for (const int card : {3000, 7000, 8000})
            addProps(player, card, 3);
    });
}

// The first pause lets the dialog settle before anything is tapped, and one more follows each tap.
void tapAndWait(Harness& game, std::initializer_list<const char*> names) {
    game.run(0.4f);
    for (const char* name : names) {
        game.tap(name);
        game.run(0.4f);
    }
}

tour::Stop giftStore(std::string name, const char* tab) {
    // The lambda keeps the bare pointer, so the tab's name must outlive the stop, as a string
    // literal does.
    return {name, [tab](Harness& game) {
                logInWithBelongings(game);
                GiftStoreDlg::createOfSelfInHall()->showOnScene();
                tapAndWait(game, {tab});
            }};
}

tour::Stop belongings(std::string name, const char* tab, bool opensFirst = false) {
    return {name, [=](Harness& game) {
                logInWithBelongings(game);
                create<PropDlg>()->showOnScene();
                tapAndWait(game, {tab});
                // The cell belongs to the chosen tab, so it is tapped in a second call. Such a
                // stop runs 1.6 s after the dialog: two calls of 0.4 s before and 0.4 s after a
                // tap.
                if (opensFirst)
                    tapAndWait(game, {"cell0"});
            }};
}

const tour::Stops kStops{
    giftStore("gifts-store", "tab0"),
    giftStore("gifts-store-owned", "tab1"),
    {"gifts-offer",
     [](Harness& game) {
         game.logIn();
         GiftStoreDlg::createOfSelfInRoom({currentUserId()}, nullptr)->showOnScene();
         game.run(0.4f);
         game.tapText("3000");
         game.run(0.4f);
     }},
    belongings("gifts-own", "tab0"),
    belongings("gifts-own-detail", "tab0", true),
    belongings("gifts-props", "tab1"),
    belongings("gifts-prop-detail", "tab1", true),
};

} // namespace

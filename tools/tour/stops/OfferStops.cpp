/*
 * Shows the bankruptcy notices and the discount offer, along with the first payment from the
 * lobby. notice puts a dialog for one step straight on the felt, without a login. offer logs in,
 * empties the player's chips on the server and goes through BankruptcyHelper, then follows a list
 * of taps.
 */
#include "data/CurrentUser.h"
#include "hall/offers/BankruptcyHelper.h"
#include "server/World.h"
#include "tour/Stops.h"
#include "ui/widgets/ListSelectControl.h"

using namespace engine;

namespace {

using Step = BankruptcyDlg::BankruptcyStep;

tour::Stop notice(std::string name, Step step) {
    return {name, [step](Harness& game) {
                game.showFelt();
                game.add(create<BankruptcyDlg>(step, 5000));
            }};
}

tour::Stop offer(std::string name, std::vector<std::string> taps = {}) {
    return {name, [taps](Harness& game) {
                game.logIn();
                // The chips are gone before the helper is asked. The id must belong to a logged-in
                // player, as the lookup is not checked.
                game.onServer([id = currentUserId()](server::World& world) { world.players.find(id)->chips = 0; });
                BankruptcyHelper::makeBankruptcyDlg(runningScene(), -1, 0);
                game.run(0.5f);
                for (const std::string& node : taps) {
                    // "last" is no node's name here but stands for the topmost ListSelectItem. So
                    // {"head", "last"} taps the head, waits 0.5 s for the list and then picks from
                    // it.
                    node == "last" ? game.tap(game.topmost<ListSelectItem>()) : game.tap(node);
                    game.run(0.5f);
                }
            }};
}

const tour::Stops kStops{
    notice("offers-relief", Step::Relief),
    notice("offers-last-relief", Step::LastRelief),
    notice("offers-store-bonus", Step::StoreWithBonus),
    notice("offers-store", Step::Store),
    offer("offers-discount"),
    offer("offers-discount-channels", {"head"}),
    offer("offers-discount-card", {"head", "last"}),
    offer("offers-lobby-icons", {"close"}),
    {"offers-first-pay",
     [](Harness& game) {
         game.logIn();
         game.tap("HALL_FIRSTPAY_BTN");
         game.run(0.5f);
     }},
};

} // namespace

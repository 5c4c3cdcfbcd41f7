/*
 * Opens each bank dialog over the bare felt, with the bank's state written directly instead of
 * coming from a login, and then taps a list of buttons in it.
 */
#include "bank/BankDialog.h"
#include "bank/BankState.h"
#include "tour/Stops.h"

namespace {

tour::Stop dialog(std::string name, const char* dialogName, std::vector<std::string> taps = {}) {
    return {name, [=](Harness& game) {
                game.showFelt();
                bankState() = {.hasPwd = true, .chips = 12'345'678, .deposit = 250'000};
                BankDialog::open(dialogName, std::string("My first cat"));
                // The taps keep their order: the first stop's digits 1, 2, 5, 0, 0, 0, 0 enter
                // 1,250,000, below the 12,345,678 chips held.
                for (const std::string& button : taps)
                    game.tap(button);
                game.run(1);
            }};
}

const tour::Stops kStops{
    dialog("bank", bankDialog::bank, {"numBtn1", "numBtn2", "numBtn5", "numBtn0", "numBtn0", "numBtn0", "numBtn0"}),
    dialog("bank-guide", bankDialog::guide, {"bank_pwd_okbtn"}),
    dialog("bank-password-check", bankDialog::check, {"bank_ok_btn", "bank_tipBtn"}),
    dialog("bank-password-change", bankDialog::newPassword),
    dialog("bank-password-choice", bankDialog::changeOrRemove),
};

} // namespace

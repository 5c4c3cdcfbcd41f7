/*
 * Drives the bank dialog by taps and typed text against a test server, then checks both what the
 * screen shows and what the server stored. The fixture logs in and puts up an entry button; its
 * helpers fill the password form, key in amounts and reach the server's world through onServer.
 * The client's bankState() and the server's player are separate records, so a test can change one
 * without the other. A fault set on Bank.main stays in force until a test clears it.
 */
#include "app/Tr.h"
#include "bank/BankDlg.h"
#include "bank/BankHelper.h"
#include "bank/BankState.h"
#include "data/CurrentUser.h"
#include "engine/widgets/TextField.h"
#include "game/extras/players/MyselfInfoDlg.h"
#include "server/World.h"
#include "support/Harness.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

// In URL-encoded text "&", "+" and "%20" have meanings of their own, so a password sent without
// escaping would arrive as something else.
constexpr char kPassword[] = "a&b+c%20";

class Bank : public testing::Test, public Harness {
protected:
    Bank() {
        logIn();
        add(MyselfInfoDlg::makeBankButton({400, 300}), {.z = 1, .name = "entry"});
        // Recording has to be on before the dialog opens, because the form test later reads the
        // number of Bank.main calls with faults.count().
        onServer([](server::World& world) { world.faults.startRecording(); });
    }

    // Empties the field first, so filling it a second time replaces the old text instead of adding
    // to it.
    void fill(const std::string& field, const std::string& text) {
        get<TextField>(field).setText("");
        tap(field);
        type(text);
        press(Key::Enter);
    }

    // Leaving out the hint still empties its field, which clears what an earlier call typed there.
    void fillForm(const std::string& password, const std::string& again, const std::string& hint = "") {
        fill("bank_pwd_inputtxt0", password);
        fill("bank_pwd_inputtxt1", again);
        fill("bank_pwd_inputtxt2", hint);
    }

    void keyIn(std::string_view digits) {
        for (const char digit : digits)
            tap(std::string("numBtn") + digit);
    }

    // Needs a player who has no password yet, for whom the entry button brings up the form. The
    // dialog is left open.
    void openWithNewPassword() {
        click("entry");
        fillForm(kPassword, kPassword, "symbols");
        click("bank_pwd_okbtn");
    }

    // Needs an open BankDlg, since the result of topmost() is dereferenced unchecked.
    std::int64_t amount() const { return topmost<BankDlg>()->amount(); }

    std::string savedPlayer() const {
        return onServer(
            [id = currentUserId()](server::World& world) { return server::toJson(*world.players.find(id)).text(); });
    }

    void spoil(const server::Fault& fault) {
        onServer([&](server::World& world) { world.faults.set("Bank.main", fault); });
    }
};

TEST_F(Bank, OpensOnlyToItsPasswordAndADepositShowsInTheLobby) {
    openWithNewPassword();
    click("closeBtn");
    EXPECT_THAT(savedPlayer(), Not(HasSubstr(kPassword)));

    click("entry");
    // Differs from the expected 0, so a callback that never ran fails the check below.
    int unverified = -2;
    HttpRequestHelper::requestBankDo("saveChips", 5, [&](const auto& answer) { unverified = answer.result; });
    // This is kPassword with its "+" and "%" turned into spaces, a near miss that must be refused.
    fill("inputTxt", "a&b c 20");
    EXPECT_THAT(get<TextField>("inputTxt").shownText(), Not(HasSubstr("a")));
    click("bank_ok_btn");
    EXPECT_EQ(unverified, 0);
    EXPECT_EQ(get("errorTxt").opacity(), 255);
    EXPECT_FALSE(topmost<BankDlg>());
    click("bank_tipBtn");
    waitForText("symbols");

    fill("inputTxt", kPassword);
    click("bank_ok_btn");
    keyIn("2500");
    click("enterBtn");
    // The player began with 10,000 chips: 2,500 go in and 7,500 stay outside.
    EXPECT_EQ(get<Label>("bankMoney").text(), "2,500");
    EXPECT_EQ(get<Label>("Text_money").text(), "7500");

    click("tab1");
    // The entry is cut to the 2,500 in the bank. Then backBtn drops the last digit, leaving 250,
    // and 7,500 + 250 gives the 7,750 in the lobby.
    keyIn("9999");
    EXPECT_EQ(amount(), 2500);
    click("backBtn");
    click("enterBtn");
    EXPECT_EQ(get<Label>("userMoney").text(), "7,750");
}

TEST_F(Bank, FiveWrongPasswordsShutItForAWhileAndOpeningItSaysWhy) {
    openWithNewPassword();
    keyIn("2500");
    click("enterBtn");
    click("closeBtn");
    click("entry");
    for (int wrong = 0; wrong < 5; ++wrong) {
        fill("inputTxt", "wrong one");
        click("bank_ok_btn");
    }
    EXPECT_EQ(get("errorTxt").opacity(), 255);
    click("closeBtn");

    click("entry");
    waitForText("Too many wrong passwords. You can try again in 15 minutes.");
    // The notice stands in place of the password field, so a sixth try cannot even be typed.
    EXPECT_FALSE(find("inputTxt"));
    const auto chips = onServer([id = currentUserId()](server::World& world) {
        const server::Player& player = *world.players.find(id);
        return std::pair(player.chips, player.bankChips);
    });
    EXPECT_EQ(chips, std::pair(std::int64_t{7500}, std::int64_t{2500}));
}

TEST_F(Bank, DisplayHoldsThirteenDigitsInGroups) {
    click("entry");
    click("bank_pwd_skipbtn");
    // Raised on the client alone and far above the keyed amount, so that the digit limit and not
    // the balance stops the entry. The server still knows the real chips and refuses the deposit.
    bankState().chips = 100'000'000'000'000;
    keyIn("123");
    EXPECT_EQ(get("digits").children().size(), 3u);
    // Fourteen digits are keyed in all and the last 9 is dropped, leaving 123 and ten 9s. Thirteen
    // digits and four separators make the 17 children.
    keyIn("99999999999");
    EXPECT_EQ(amount(), 1'239'999'999'999);
    EXPECT_EQ(get("digits").children().size(), 17u);
    click("enterBtn");
    waitForText("You don't have that many chips.");
    EXPECT_EQ(amount(), 0);
}

TEST_F(Bank, FormSendsNothingUntilItsFieldsAreSound) {
    // Length goes by bytes: nine "é" take 18 and are refused, while six take 12 and pass, which
    // lets the last case get as far as its 41-character hint.
    const struct {
        std::string password, again, hint, mark;
    } cases[] = {{"12345", "12345", "", "0"},
                 {"ééééééééé", "ééééééééé", "", "0"},
                 {"123456", std::string(17, 'x'), "", "1"},
                 {"123456", "123457", "", "1"},
                 {"éééééé", "éééééé", std::string(41, 'x'), "2"}};
    click("entry");
    for (const auto& bad : cases) {
        fillForm(bad.password, bad.again, bad.hint);
        click("bank_pwd_okbtn");
        EXPECT_EQ(get("Bank_pwd_error_" + bad.mark).opacity(), 255) << bad.password;
    }
    EXPECT_EQ(get("Bank_pwd_error_0").opacity(), 0);
    // The single call comes from opening the dialog; the five rejected forms add none.
    EXPECT_EQ(onServer([](server::World& world) { return world.faults.count("Bank.main"); }), 1u);
}

TEST_F(Bank, OnlyAnAcceptedCallRemovesOrChangesThePassword) {
    openWithNewPassword();
    click("alertPwdBtn");
    spoil(server::Fault::refuse(3));
    click("cancelPwdBtn");
    EXPECT_TRUE(bankState().hasPwd);
    click("changePwdBtn");
    fillForm("second", "second");
    click("bank_pwd_btn");
    EXPECT_TRUE(find("bank_pwd_btn"));

    onServer([](server::World& world) { world.faults.clear(); });
    // Sends the same form again without refilling it, so the refused change must have left it open
    // with its text.
    click("bank_pwd_btn");
    EXPECT_FALSE(find("bank_pwd_btn"));
    tapText(tr("bank.confirm"));
    run(0.4f);
    click("alertPwdBtn");
    click("cancelPwdBtn");
    EXPECT_FALSE(bankState().hasPwd);
    EXPECT_THAT(savedPlayer(), HasSubstr(R"("passwordHash":"")"));
}

TEST_F(Bank, EntryButtonReportsAFailureAndWorksAgain) {
    auto* button = add(BankHelper::makeBankEntryButton("my_userinfo_bank_btn.png", "my_userinfo_bank_btn.png",
                                                       "bt_bg_1.png", "bt_bg_1_s.png", {160, 64}),
                       {.at = {700, 300}, .z = 1, .name = "other"});
    button->setShowOutTableMoneyTips(true);
    spoil(server::Fault::httpError());
    click("other");
    waitForText(tr("common.no_network_tips"));
    onServer([](server::World& world) { world.faults.clear(); });
    // A failed opening must not leave the button dead. This time the dialog opens, along with the
    // tip switched on above.
    click("other");
    waitForText(tr("bank.can_only_handle_outtable_money_tips"));
    EXPECT_TRUE(find("bank_pwd_skipbtn"));
}

} // namespace

/*
 * Times the chip roll and the falling coins that follow a claimed login award. A fixed server
 * answer sets the amounts, claim() starts the stopwatch when the columns begin to roll, and the
 * other helpers measure against that moment. The tests compare the digits shown, the extra image
 * and the start of the coins with and without Facebook chips, and once with the dialog closed
 * early.
 */
#include "activity/rewards/LoginAwardDlg.h"
#include "engine/core/Clock.h"
#include "support/Harness.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/ChipRoller.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;

namespace {

class LoginAwardRoll : public testing::Test, public Harness {
protected:
    LoginAwardRoll() { logIn(); }

    /// Opens the dialog from the lobby, with an award to claim, and claims it. Returns once the reply has come, and
    /// counts the time from there.
    LoginAwardDlg& claim(std::int64_t chips, std::int64_t facebookChips) {
        // Has to be in place before the OK button is tapped. The doubled braces are fmt's escape
        // for single ones in the JSON.
        spoil("Loginaward.getaward",
              server::Fault::answer(fmt::format(R"({{"flag": 1, "success": {{"step": 2, "chips": {}, "fbadd": {},
                                                   "outtime": 3600}}}})",
                                                chips, facebookChips)));
        tap("Button_login");
        // An open dialog isn't enough: it must be idle, the loading sign gone and the button
        // enabled before the tap can count.
        waitUntil([this] {
            auto* dialog = topmost<LoginAwardDlg>();
            return dialog && !dialog->isBusy() && !LoadingHelper::getInstance().parent() &&
                   get<Widget>("Button_ok").isEnabled();
        });
        auto& dialog = *topmost<LoginAwardDlg>();
        tap("Button_ok");
        waitUntil([this] { return rolling(); }, "the roll");
        m_replied = engine::clock().now();
        return dialog;
    }

    /// Runs until that long after the reply.
    void runUntil(double seconds) {
        // Times count from the reply and not from the last call, so 1.45 and then 4.2 runs 2.75
        // seconds more. The half frame keeps rounding in the clock from adding an extra step.
        while (engine::clock().now() - m_replied < seconds - kFrame / 2)
            step();
    }

    double secondsUntilCoins() {
        waitUntil([this] { return coinsFall(); }, "the coins");
        return engine::clock().now() - m_replied;
    }

    // Needs a roller on show, since the pointer is dereferenced unchecked; rolling() and shown()
    // depend on it too.
    ChipRoller& roller() const { return *topmost<ChipRoller>(); }

    bool rolling() const { return std::ranges::any_of(roller().columns(), &RollerItem::isRolling); }

    std::string shown() const {
        std::string digits;
        for (const RollerItem* column : roller().columns())
            digits += column->currentChar();
        return digits;
    }

    // Searches without going through the dialog, so it still finds the coins after that has
    // closed.
    bool coinsFall() const { return topmost<CoinsFalling>() != nullptr; }

private:
    double m_replied = 0;
};

/// The columns start to roll in the frame that handles the reply, or in the next.
constexpr double kOneFrame = 1.0 / 60;

TEST_F(LoginAwardRoll, FacebookChipsRollSecondAndHoldTheCoinsBack) {
    // The Facebook chips are part of the total: 3000 with 1000 of them first rolls to 2000. The
    // second roll puts the coins off by 2.5 seconds, from 1.8 to 4.3.
    const struct {
        std::int64_t chips;
        std::int64_t facebookChips;
        std::string firstRoll;
        std::string secondRoll;
        double coinsAfter;
    } cases[] = {
        {3000, 0, "03000", "03000", 1.8},
        {3000, 1000, "02000", "11000", 4.3},
    };
    for (const auto& [chips, facebookChips, firstRoll, secondRoll, coinsAfter] : cases) {
        const testing::ScopedTrace trace(__FILE__, __LINE__, fmt::format("{} Facebook chips", facebookChips));
        claim(chips, facebookChips);
        runUntil(1.45);
        EXPECT_FALSE(rolling());
        EXPECT_EQ(shown(), firstRoll);
        // The extra image belongs to the second roll, so it is missing here in both cases.
        EXPECT_FALSE(find("Image_1_0"));
        runUntil(coinsAfter - 0.1);
        EXPECT_FALSE(rolling());
        EXPECT_EQ(shown(), secondRoll);
        EXPECT_EQ(find("Image_1_0") != nullptr, facebookChips != 0);
        EXPECT_NEAR(secondsUntilCoins(), coinsAfter, kOneFrame);
        // Coins left from this turn would satisfy the next turn's wait at once and spoil its
        // timing.
        waitUntil([this] { return !coinsFall(); }, "the end of the coins");
        click(topmost<LoginAwardDlg>()->closeButton);
    }
}

TEST_F(LoginAwardRoll, TheCoinsFallAlsoWhenTheDialogHasClosed) {
    LoginAwardDlg& dialog = claim(3000, 1000);
    // Closes the dialog while the columns roll; the coins must still come at 4.3 seconds, as with
    // the dialog open.
    click(dialog.closeButton);
    EXPECT_FALSE(topmost<LoginAwardDlg>());
    EXPECT_NEAR(secondsUntilCoins(), 4.3, kOneFrame);
}

} // namespace

/*
 * Puts the bar of action buttons on a table and checks which buttons a set of flags shows or
 * greys, which taps are heard and when the waiting dots appear. The bar carries state from one
 * showButtons call to the next, so the sequence of calls in a test is part of what it checks.
 */
#include "game/table/OperatorManager.h"

#include "game/table/TableTimes.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct ActionBar : testing::Test, Harness {
    ActionBar() {
        showFelt();
        bar = add(create<OperatorManager>());
        step();
    }

    /// The shown buttons, the greyed ones in brackets.
    std::string shown() const {
        // Names come in the list's order with a space after each, so the expected strings end in
        // one too. A button that find does not return is left out.
        std::string names;
        for (const std::string name : {"eat", "dig", "no", "yes", "use", "discard", "knock"}) {
            if (auto* button = dynamic_cast<Button*>(find(name + "_btn")))
                names += button->isBright() ? name + " " : "(" + name + ") ";
        }
        return names;
    }

    OperatorManager* bar;
};

TEST_F(ActionBar, TheFirstFittingFlagPicksTheButtons) {
    // Rows build on the ones before: 0x20000 shows nothing at first, use and discard after
    // 0x200000, and the greyed eat with dig after 0x5 and 0x40000. Where several bits are set, one
    // can win: 0x18 holds 0x10, which alone gives knock, yet shows the same buttons as 0x8.
    const std::pair<int, const char*> inTurn[] = {{0x20000, ""},
                                                  {0x3, "eat dig "},
                                                  {0x1, "(eat) dig "},
                                                  {0x12, "eat (dig) "},
                                                  {0x18, "(use) discard "},
                                                  {0x20000C, "use discard "},
                                                  {0x10, "knock "},
                                                  {0x10000, "no yes "},
                                                  {0x80000, "no (yes) "},
                                                  {0x200000, "no (yes) "},
                                                  {0x20000, "use discard "},
                                                  {0x5, "(eat) dig "},
                                                  {0x40000, ""},
                                                  {0x20000, "(eat) dig "},
                                                  {0x100000, ""},
                                                  {0x8, "(use) discard "},
                                                  {0, ""}};
    for (const auto& [flags, buttons] : inTurn) {
        bar->showButtons(flags);
        EXPECT_EQ(shown(), buttons) << std::hex << flags;
    }
    // The last row has hidden the buttons, yet their captions keep the pictures from when eat was
    // last greyed beside a bright dig.
    EXPECT_EQ(bar->find<Sprite>("eat_btn_text")->pictureName(), "btn_text_eat_grey.png");
    EXPECT_EQ(bar->find<Sprite>("dig_btn_text")->pictureName(), "btn_text_dig_normal.png");
}

TEST_F(ActionBar, AGreyedButtonIsHeardAndAHiddenOneIsNot) {
    std::vector<bool> presses;
    const Subscription heard =
        events().listen(OperatorManager::kEatChoose, [&](Widget* button) { presses.push_back(button->isBright()); });
    // 0x3 shows eat bright, 0x1 greys it and 0x40000 hides it, so three taps give two presses:
    // true, then false.
    for (const int flags : {0x3, 0x1, 0x40000}) {
        bar->showButtons(flags);
        tapAt(bar->getOperatorButton(OPERATOR_BTN::Eat)->worldPosition());
    }
    EXPECT_THAT(presses, testing::ElementsAre(true, false));
}

TEST_F(ActionBar, OnlyASlowAnswerShowsTheWaitingDots) {
    bar->showWaiting();
    run(tableTimes::kWaitingDots - 0.1f);
    // The answer comes 0.1 before the dots are due, and the next run goes past that moment to show
    // that they were called off.
    bar->showButtons(0x8);
    run(tableTimes::kWaitingDots);
    EXPECT_FALSE(find("waiting"));
    bar->showWaiting();
    run(tableTimes::kWaitingDots + 0.1f);
    EXPECT_TRUE(find("waiting"));
}

} // namespace

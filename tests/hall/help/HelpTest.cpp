/*
 * Tests the help dialog's folding answers, its level table and its line wrapping. The texts are
 * read through the same translation keys as the dialog's, so the checks follow the wording. The
 * fixture does not log in by itself, because just one test needs the lobby.
 */
#include "app/Format.h"
#include "app/Tr.h"
#include "hall/help/HelpDlg.h"
#include "hall/help/HelpRows.h"
#include "hall/help/LvlTable.h"
#include "hall/settings/SettingDlg.h"
#include "support/Harness.h"
#include "support/SettingsDialog.h"

using namespace engine;

namespace {

class Help : public testing::Test, public Harness {
protected:
};

TEST_F(Help, UnfoldsOneAnswerAtATimeAndReopensAsItWasLeft) {
    logIn();
    settingsDialog::openAtTheBottom(*this);
    tap("bt_help");
    run(0.3f);

    const auto questions = trList("help.pay_questions");
    const auto answers = trList("help.pay_answers");
    clickText("Payments");
    clickText(questions[1]);
    EXPECT_TRUE(showsText(answers[1]));
    // Opening one question has to close the other, so the earlier answer disappears.
    clickText(questions[0]);
    EXPECT_FALSE(showsText(answers[1]));

    tap("close");
    run(0.3f);
    // The dialog must really be gone, or the next check would see the old one and not a restored
    // state.
    ASSERT_FALSE(topmost<HelpDlg>());
    tap("bt_help");
    run(0.3f);
    EXPECT_TRUE(showsText(answers[0]));
    clickText("Levels");
    clickText("Level table");
    EXPECT_TRUE(topmost<LvlTable>());
    EXPECT_FALSE(showsText(questions[0]));
}

TEST_F(Help, TheLevelTableIsTheServers) {
    const auto progress = onServer([](server::World& world) { return world.progress; });
    ASSERT_EQ(progress.levels.size(), LvlTable::kTopLevel);
    for (int level = 1; level <= LvlTable::kTopLevel; ++level) {
        const std::int64_t experience = progress.levels[level - 1];
        // Division rounded up, since a started win counts as a whole one. With 10 points for a
        // win, 25 points need (25 + 10 - 1) / 10 = 3 wins.
        const std::int64_t wins = (experience + progress.winExperience - 1) / progress.winExperience;
        // Levels count from 1 and the server's list from 0. Amounts in the texts must be shortened
        // as convertAmount2StrNoTran does it.
        EXPECT_THAT(trList(fmt::format("help.lvl_table_lvl_{}", level)),
                    testing::ElementsAre(std::to_string(level), convertAmount2StrNoTran(experience),
                                         convertAmount2StrNoTran(wins)));
    }
}

TEST(HelpText, WrapsBetweenCharacters) {
    // The width counts characters: ж takes two bytes in UTF-8 but one place. The last line ends
    // with a break too, even when it is short.
    EXPECT_EQ(HelpListViewItem::myWrap("aжbcd", 2), "aж\nbc\nd\n");
}

} // namespace

/*
 * Checks the notice a player gets when the game fails, first by building it directly and then by
 * letting a game fail at chosen moments. playTellingFailure is given three functions: the game
 * itself, one told of each screen shown, and one told of the failure. The cases drive a Stage up
 * to some point and throw, so the wording can be compared with the screens announced by then.
 */
#include "app/FailureNotice.h"

#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST(FailureNotice, SaysWhetherTheGameCouldNotStartOrStoppedInPlayAndThatNothingIsLost) {
    const std::tuple<bool, const char*, const char*> cases[] = {
        {false, "Tamo could not start", "Tamo could not start: there is no display to open a window on.\n"},
        {true, "Tamo stopped", "Tamo stopped during play: there is no display to open a window on.\n"}};
    for (const auto& [wasPlaying, title, firstLine] : cases) {
        const FailureNotice notice = failureNotice(wasPlaying, "there is no display to open a window on");
        EXPECT_EQ(notice.title, title);
        EXPECT_THAT(notice.text, StartsWith(firstLine));
        EXPECT_THAT(notice.text, HasSubstr("Nothing of yours is lost: your chips and everything you own are kept"));
    }
}

// What the game does before its error decides the words: a screen counts once it has been shown, and for good.
TEST(FailureNotice, TheGameCouldNotStartUntilItsFirstScreenWasShownAndStoppedInPlayFromThenOn) {
    const auto named = [](const char* name) {
        auto* scene = create<Scene>();
        scene->setName(name);
        return scene;
    };
    const struct {
        const char* before;
        std::function<void(Stage&)> play;
        const char* firstLine;
        std::vector<std::string> shown;
    } cases[] = {
        {"any screen", [](Stage&) {}, "Tamo could not start: the window went.", {}},
        {"its first screen came on the stage",
         [&](Stage&) { director().replaceScene(named("login")); },
         "Tamo could not start: the window went.",
         {}},
        {"its first screen was shown",
         [&](Stage& stage) {
             director().replaceScene(named("login"));
             stage.step();
         },
         "Tamo stopped during play: the window went.",
         {"login"}},
        {"a second screen was on its way",
         [&](Stage& stage) {
             // Replacing the scene does not show it; the step does. Login is stepped and so
             // announced, while lobby is still waiting when the error comes. The list therefore
             // holds only "login", yet the failure already counts as one during play.
             director().replaceScene(named("login"));
             stage.step();
             director().replaceScene(named("lobby"));
         },
         "Tamo stopped during play: the window went.",
         {"login"}},
    };
    for (const auto& [before, play, firstLine, shown] : cases) {
        SCOPED_TRACE(std::string("after ") + before);
        Stage stage;
        std::vector<std::string> announced, told;
        const bool played = playTellingFailure(
            [&, &play = play] {
                play(stage);
                throw std::runtime_error("the window went");
                // Never reached, but it gives the lambda its bool result; with the throw alone the
                // return type would be deduced as void.
                return true;
            },
            [&](Scene& scene) { announced.push_back(scene.name()); },
            [&](const FailureNotice& notice) { told.push_back(notice.text); });
        EXPECT_FALSE(played);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0], StartsWith(firstLine));
        EXPECT_EQ(announced, shown);
    }

    // A game that ends as it should tells nothing, and says how it ended.
    Stage stage;
    std::size_t told = 0;
    // A failed game also comes back as false, so a false result alone does not tell a failure from
    // a normal end. Only the notice does, which is why both results are run and the count must
    // stay at zero.
    for (const bool result : {true, false})
        EXPECT_EQ(playTellingFailure([&] { return result; }, {}, [&](const FailureNotice&) { ++told; }), result);
    EXPECT_EQ(told, 0u);
}

} // namespace

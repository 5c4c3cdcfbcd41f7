/*
 * Plays props, result dialogs and other effects in an empty scene and looks at them at chosen
 * moments. The harness moves the clock by hand, so a test can stop just before and just after an
 * event. An effect that is over must have taken itself out of the scene, which is why the tests
 * keep asking whether the scene has children. Dialogs and win views report through table events,
 * which the tests count or collect.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "game/extras/props/PropsHelper.h"
#include "game/extras/results/BigFailureView.h"
#include "game/extras/results/BigPokerAnimationView.h"
#include "game/extras/results/FreeChipBox.h"
#include "game/extras/results/MeWinBaseView.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::Not;

namespace {

class CelebrationsTest : public testing::Test {
protected:
    /// Each effect plays out on its own. The moments that the tests look at: the thrown rose has landed; the big win
    /// has come in; a doubled win has gone a little after it ends; a big card has flashed; the free box has opened; and
    /// a moment before or after any of them.
    static constexpr float kRoseLands = 1.1f;
    static constexpr float kBigWinShown = 1.2f;
    static constexpr float kWinGoes = 0.5f;
    static constexpr float kCardFlashes = 0.45f;
    static constexpr float kBoxOpens = 1;
    static constexpr float kMoment = 0.1f;

    Harness game;
    // Declared after the harness because its initializer calls it; members are initialized in the
    // order of declaration.
    Scene* scene = game.showEmptyScene();
};

} // namespace

TEST_F(CelebrationsTest, EachPropSoundsOnArrivalAndLeavesNothingBehind) {
    // Both times are in seconds from the throw. The six sounds differ, so one played by an earlier
    // prop cannot be taken for the next one's.
    const struct {
        const char *name, *sound;
        float soundAt, goneAt;
    } props[] = {{"daoju-1", "audio/prop_bomb.ogg", 1.3, 4.8}, {"daoju-2", "audio/prop_tomato.ogg", 1.1, 4.8},
                 {"daoju-3", "audio/prop_rose.ogg", 1.1, 5.2}, {"daoju-4", "audio/prop_chess.ogg", 1.72, 4.8},
                 {"daoju-5", "audio/prop_kiss.ogg", 1, 4.4},   {"daoju-6", "audio/prop_pigment.ogg", 1, 4.12}};
    for (const auto& [name, sound, soundAt, goneAt] : props) {
        SCOPED_TRACE(name);
        PropsHelper::getInstance().runAnimation(name, {100, 100}, {500, 400});
        // The three runs stop 0.05 before the sound, 0.05 before the end and 0.05 after it. For
        // daoju-1 that is at 1.25, 4.75 and 4.85.
        game.run(soundAt - kMoment / 2);
        EXPECT_THAT(audio().playedEffects(), Not(Contains(sound)));
        game.run(goneAt - soundAt);
        EXPECT_THAT(audio().playedEffects(), Contains(sound));
        EXPECT_FALSE(scene->children().empty());
        game.run(kMoment);
        EXPECT_TRUE(scene->children().empty());
    }
    // An unknown name adds nothing to the scene, not even for a moment.
    PropsHelper::getInstance().runAnimation("daoju-7", {}, {});
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(CelebrationsTest, TheRoseLandsOnTheThrowersSide) {
    // The target is at x 500 and the rose lands 59 to one side of it: at 441 when thrown from the
    // left, at 559 from the right. A throw from the same x counts as one from the left.
    for (const auto& [fromX, landingX] : {std::pair{100, 441}, {500, 441}, {900, 559}}) {
        PropsHelper::getInstance().runAnimation("daoju-3", {fromX, 100}, {500, 400});
        game.run(kRoseLands);
        EXPECT_NEAR(game.showing("meigui.png")->position().x, landingX, 0.1);
    }
}

TEST_F(CelebrationsTest, AResultDialogAnswersOnceAndIsGone) {
    // Collects the answers in order, so a button that answered twice or not at all would show in
    // the final text. Closing the dialog counts as going back.
    std::string answers;
    scene->subscriptions().listen(TableEvent::kReportAgain, [&] { answers += "again "; });
    scene->subscriptions().listen(TableEvent::kReportGoBack, [&] { answers += "back "; });
    const MatchOutcome outcome{{{"Noor", "Mateo"}, {-12500, 0}}, {{"Ada", "Kenji"}, {8000, 4500}}, 0};
    for (const std::string button : {"Play again", "Go back", "close"}) {
        create<BigWinView>(outcome)->show();
        game.run(kBigWinShown);
        // The sign follows the number: -12500 shows as 12.5K-, 8000 as 8000+, and 0 has no sign.
        EXPECT_THAT(game.texts(), testing::IsSupersetOf({"12.5K-", "0", "8000+"}));
        EXPECT_TRUE(game.showing("big_failure_layer_minus.png"));
        button == "close" ? game.tap(button) : game.tapText(button);
        EXPECT_TRUE(scene->children().empty());
    }
    EXPECT_EQ(answers, "again back back ");
}

TEST_F(CelebrationsTest, ADoubledWinEndsTheRoundOnceAndRemovesItself) {
    int ends = 0;
    scene->subscriptions().listen(kRoundOverEvent, [&] { ++ends; });
    create<MeDoubleWinView>(UserInfo{.userId = 1}, UserInfo{.userId = 2})->show(24, 0, 2);
    // Stops 0.05 short of the end to see that the event is not early. The next run ends 0.45 after
    // it, when the event must have come exactly once and the view must be gone.
    game.run(tableTimes::kWinOpen - kMoment / 2);
    EXPECT_EQ(ends, 0);
    game.run(kWinGoes);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(CelebrationsTest, OnlyAcesAndJokersFlashAndABoxOpensTheSameWayTwice) {
    // For a king the creation itself gives null, so a caller has to check before calling show. An
    // ace gives a view.
    EXPECT_FALSE(create<BigPokerAnimationView>(PokerCard{kClub, kKing}));
    create<BigPokerAnimationView>(PokerCard{kClub, kAce})->show();
    EXPECT_TRUE(game.showing("room_bigpoker_c.png"));
    game.run(kCardFlashes);
    EXPECT_TRUE(scene->children().empty());

    auto* box = game.add(create<FreeChipBox>());
    const Rect closed = game.get("lid").boundingBox();
    std::vector<Rect> opened;
    // The second round starts from what reset leaves behind. If it missed part of the lid's state,
    // the closed box or the second opened one would differ from the first.
    for (int round = 0; round < 2; ++round) {
        box->play();
        game.run(kBoxOpens);
        opened.push_back(game.get("lid").boundingBox());
        box->reset();
        EXPECT_EQ(game.get("lid").boundingBox(), closed);
    }
    EXPECT_GT(opened[0].y, closed.y);
    EXPECT_EQ(opened[0], opened[1]);
}

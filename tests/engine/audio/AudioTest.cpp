/*
 * Checks playback with and without an output device, using a file that is no valid sound to tell
 * when decoding is tried. SDL takes its driver from an environment variable, so a test picks one
 * through openWith() before it plays anything. Problems land in a list instead of failing the
 * test, and SDL_mixer itself is asked what is playing.
 */
#include "engine/audio/Audio.h"

#include "engine/core/FileIo.h"
#include "engine/storage/Files.h"
#include "support/ExpectedProblems.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

// Members are built before the constructor body, folder ahead of the path made from it, so the
// damaged file has a place to go. The destructor clears the driver so that the choice does not
// leak into later tests.
struct AudioTest : Test {
    AudioTest() { writeFileAtomically(damaged, "no sound"); }
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    bool openWith(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return audio().openDevice();
    }

    TemporaryFolder folder;
    std::string damaged = folder.path() / "damaged.ogg";
    ExpectedProblems problems;
};

// "none" names no driver, so opening fails. The damaged file then counts as played without a
// report, which shows it was never decoded; an absent file is still reported, returns 0 and is not
// listed.
TEST_F(AudioTest, WithoutACardNothingIsDecodedButAMissingSoundIsReported) {
    EXPECT_FALSE(openWith("none"));
    audio().playEffect(damaged);
    audio().playMusic("");
    EXPECT_EQ(audio().playEffect("audio/absent.ogg"), 0u);
    EXPECT_THAT(audio().playedEffects(), ElementsAre(damaged));
    EXPECT_THAT(problems.reports, ElementsAre(HasSubstr("audio/absent.ogg")));
}

TEST_F(AudioTest, ADevicePlaysAndStopsEachSoundByItself) {
    ASSERT_TRUE(openWith("dummy"));
    audio().preloadEffect(damaged);
    // The preload is given a frame to finish; the damaged sound is reported by then.
    scheduler().update(0.1f);
    EXPECT_THAT(problems.reports, ElementsAre(HasSubstr("damaged sound")));

    const auto ticking = audio().playEffect("audio/counterTimer.ogg", true);
    audio().playEffect("audio/table_rush.ogg", true);
    audio().playEffect(damaged);
    audio().playMusic("audio/bgm.ogg");
    // Counts channels only: the two intact effects. Music has a stream of its own, and the damaged
    // effect takes no channel.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio().stopEffect(ticking);
    // 0 is what a failed playEffect returns, so stopping it must leave the other effect running.
    audio().stopEffect(0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio().stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    // Playing the damaged sound after its preload adds no second report.
    EXPECT_EQ(problems.reports.size(), 1u);
}

} // namespace

/*
 * Checks when a seat's ring sounds its warning tips and its looping countdown, and what silences
 * them. The fixture steps the game frame by frame and turns changes in the audio into lines such
 * as "12.5 tip", which the tests compare with expected lists. Times in those lists count from the
 * call of listen, not from the start of the turn, so a turn joined late moves them forward.
 */
#include "app/PlayAudioHelper.h"
#include "cards/TurnTimes.h"
#include "engine/audio/Audio.h"
#include "support/ClassicTable.h"

using namespace engine;
using testing::ElementsAreArray;
using testing::IsEmpty;
using turnTimes::kDiscardSeconds;
using turnTimes::kTurnSeconds;

namespace {

constexpr char kTip[] = "audio/first_level_tip.ogg";
constexpr char kCountdown[] = "audio/counterTimer.ogg";

struct TurnWarning : ClassicTable {
    /// What the seat's ring sounds over that time, to a tenth of a second from now.
    std::vector<std::string> listen(float seconds) {
        const auto tips = [] { return std::ranges::count(audio().playedEffects(), std::string(kTip)); };
        std::vector<std::string> heard;
        // Tips played before the call stay out of the result, because counting starts from the
        // present number. A loop that already runs is reported instead, as "0.0 countdown".
        auto tipsHeard = tips();
        bool looping = audio().isLooping(kCountdown);
        if (looping)
            heard.emplace_back("0.0 countdown");
        for (int frame = 1; frame <= static_cast<int>(seconds / kFrame); ++frame) {
            step();
            const std::string at = fmt::format("{:.1f}", static_cast<float>(frame) * kFrame);
            for (; tipsHeard < tips(); ++tipsHeard)
                heard.push_back(at + " tip");
            if (const bool now = audio().isLooping(kCountdown); now != looping) {
                heard.push_back(at + (now ? " countdown" : " quiet"));
                looping = now;
            }
        }
        return heard;
    }
};

TEST_F(TurnWarning, OnlyTheLocalSeatWarnsWhenThreeEighthsOfTheTurnAreLeft) {
    const struct {
        int position;
        float total;
        float elapsed;
        std::vector<std::string> heard;
    } cases[] = {
        {0, kTurnSeconds, 0, {"12.5 tip", "12.6 tip", "12.8 countdown"}},
        {0, kTurnSeconds, 15, {"0.0 countdown"}},
        {0, kTurnSeconds, 5, {"7.5 tip", "7.6 tip", "7.8 countdown"}},
        {0, kDiscardSeconds, 0, {"9.4 tip", "9.5 tip", "9.7 countdown"}},
        {1, kTurnSeconds, 0, {}},
        {3, kTurnSeconds, 15, {}},
    };
    // The first tip comes after 5/8 of the turn: 12.5 s fits a turn of 20 s, and with 5 s gone 7.5
    // s remain until it. With 15 s gone that moment has passed, so the tips are skipped and the
    // loop runs at once.
    for (const auto& [position, total, elapsed, expected] : cases) {
        box(position).active(total, elapsed);
        EXPECT_THAT(listen(total - elapsed), ElementsAreArray(expected))
            << "position " << position << ", " << elapsed << " of " << total << " s gone";
        box(position).hideProgress();
        step();
        EXPECT_FALSE(audio().isLooping(kCountdown));
    }
}

TEST_F(TurnWarning, ARestartedOrHiddenRingDropsTheSoundsStillToCome) {
    box(0).active(kTurnSeconds, 0);
    EXPECT_THAT(listen(10), IsEmpty());
    // A tip left over from the first run would sound 2.5 s into the new one and break the list.
    box(0).resetProgress(kTurnSeconds);
    EXPECT_THAT(listen(13), ElementsAreArray({"12.5 tip", "12.6 tip", "12.8 countdown"}));

    // The countdown is looping here. The reset has to stop it at once, or the next list would
    // begin with "0.0 countdown".
    box(0).resetProgress(kTurnSeconds);
    // This stops just before the loop would start at 12.8, so hiding the ring has a pending sound
    // to cancel.
    EXPECT_THAT(listen(12.7f), ElementsAreArray({"12.5 tip", "12.6 tip"}));
    box(0).hideProgress();
    EXPECT_THAT(listen(8), IsEmpty());
    EXPECT_FALSE(audio().isLooping(kCountdown));
}

} // namespace

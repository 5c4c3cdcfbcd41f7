#include "app/FailureNotice.h"

#include <gmock/gmock.h>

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

} // namespace

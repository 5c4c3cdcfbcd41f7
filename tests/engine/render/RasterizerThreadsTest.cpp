/*
 * Checks how a user's setting and the processor count decide the driver's thread count, and how
 * long the environment variable that carries it stays set. The first test runs a plain function
 * over a table; the second changes the real environment of the test process.
 */
#include "engine/render/RasterizerThreads.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

TEST(RasterizerThreads, AreTheDriversOwnUnlessTheUserChose) {
    struct Case {
        const char* usersSetting;
        int processors;
        std::optional<int> threads;
    };
    // A setting that exists, even an empty or a wordy one, gives no number, so the user's choice
    // stands. Unset, 15 processors give 15, but one gives 0.
    const Case cases[] = {
        {nullptr, 15, 15}, {nullptr, 8, 8}, {nullptr, 1, 0},  {"2", 15, {}},
        {"0", 15, {}},     {"", 15, {}},    {"many", 15, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rasterizerThreadsFor(c.usersSetting, c.processors), c.threads)
            << (c.usersSetting ? c.usersSetting : "unset") << " with " << c.processors << " processors";
}

// Programs that the game starts, such as a browser or the game itself again, inherit the environment as the user left
// it.
TEST(RasterizerThreads, AreSaidOnlyWhileTheContextIsMade) {
    // A value inherited from the shell would count as the user's, so it goes first.
    unsetenv(kRasterizerThreadsVariable);
    {
        const RasterizerThreads threads;
        ASSERT_NE(std::getenv(kRasterizerThreadsVariable), nullptr);
        EXPECT_EQ(threads.inForce(), std::getenv(kRasterizerThreadsVariable));
    }
    EXPECT_EQ(std::getenv(kRasterizerThreadsVariable), nullptr);

    // The user's 12 must outlive the object, which takes away what it set itself and nothing else.
    setenv(kRasterizerThreadsVariable, "12", 1);
    {
        const RasterizerThreads threads;
        EXPECT_STREQ(std::getenv(kRasterizerThreadsVariable), "12");
        EXPECT_EQ(threads.inForce(), "12 (the user's)");
    }
    EXPECT_STREQ(std::getenv(kRasterizerThreadsVariable), "12");
    unsetenv(kRasterizerThreadsVariable);
}

} // namespace

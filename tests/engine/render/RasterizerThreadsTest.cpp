#include "engine/render/RasterizerThreads.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

TEST(RasterizerThreads, FollowTheWindowsPixelsUnlessTheUserChose) {
    struct Case {
        const char* usersSetting;
        Size pixels;
        int processors;
        std::optional<int> threads;
    };
    const Case cases[] = {
        {nullptr, {853, 640}, 15, 2},
        {nullptr, {1136, 640}, 15, 2},
        {nullptr, {1920, 1080}, 15, 4},
        {nullptr, {2272, 1280}, 15, 4},
        // Never more than the driver would start by itself: one for each processor, and none with only one.
        {nullptr, {2272, 1280}, 3, 3},
        {nullptr, {1136, 640}, 1, 0},
        {"8", {1136, 640}, 15, {}},
        {"0", {2272, 1280}, 15, {}},
        {"", {1136, 640}, 15, {}},
        {"many", {1136, 640}, 15, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rasterizerThreadsFor(c.usersSetting, c.pixels, c.processors), c.threads)
            << (c.usersSetting ? c.usersSetting : "unset") << " at " << c.pixels.width << "x" << c.pixels.height
            << " with " << c.processors << " processors";
}

// Programs that the game starts, such as a browser, inherit the environment as the user left it.
TEST(RasterizerThreads, AreSaidOnlyWhileTheContextIsMade) {
    unsetenv(kRasterizerThreadsVariable);
    {
        const RasterizerThreads threads({1136, 640});
        EXPECT_STREQ(std::getenv(kRasterizerThreadsVariable), "2");
        EXPECT_EQ(threads.inForce(), "2");
    }
    EXPECT_EQ(std::getenv(kRasterizerThreadsVariable), nullptr);

    setenv(kRasterizerThreadsVariable, "12", 1);
    {
        const RasterizerThreads threads({1136, 640});
        EXPECT_STREQ(std::getenv(kRasterizerThreadsVariable), "12");
        EXPECT_EQ(threads.inForce(), "12 (the user's)");
    }
    EXPECT_STREQ(std::getenv(kRasterizerThreadsVariable), "12");
    unsetenv(kRasterizerThreadsVariable);
}

} // namespace

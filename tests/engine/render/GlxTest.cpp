#include "engine/render/Glx.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RasterizerThreads, AreTheDriversOwnUnlessTheUserChose) {
    struct Case {
        const char* usersSetting;
        int processors;
        std::string inForce;
    };
    const Case cases[] = {
        {nullptr, 15, "15"},
        {nullptr, 8, "8"},
        {nullptr, 1, "0"},
        {"2", 15, "2 (the user's)"},
        {"0", 15, "0 (the user's)"},
        {"", 15, " (the user's)"},
        {"many", 15, "many (the user's)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rasterizerThreadsInForce(c.usersSetting, c.processors), c.inForce)
            << (c.usersSetting ? c.usersSetting : "unset") << " with " << c.processors << " processors";
}

} // namespace

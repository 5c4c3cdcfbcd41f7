/*
 * Tests the base the engine stands on: object lifetime, timers, events and JSON. Timers move only
 * when the shared scheduler is updated, so tests step it frame by frame, and unreferenced objects
 * go only when freeUnreferenced() is called. Many cases are about changes made in the middle of a
 * call, such as a callback that destroys its timers or a listener that cancels another.
 */
#include "engine/core/Events.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/Timers.h"
#include "support/ExpectedProblems.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace engine;
using testing::ElementsAre;

namespace {

// init() returns what it is given, so a test can make create() fail at will.
struct Thing : Ref {
    bool init(bool succeeds) { return succeeds; }
};

// Steps the scheduler by a sixtieth of a second per frame; 60 frames make one second.
void runFrames(int count) {
    while (count-- > 0)
        scheduler().update(1.f / 60);
}

constexpr Event<int> kNumber{"NUMBER"};

} // namespace

// A new object lives without an owner until the next freeUnreferenced(). Dropping the last RefPtr
// does not destroy it at once either, so a raw pointer stays usable for the rest of the frame.
TEST(Ref, LivesToTheEndOfTheFrameUnlessHeldByThen) {
    EXPECT_EQ(create<Thing>(false), nullptr);
    const WeakPtr<Thing> dropped = create<Thing>(true);
    const WeakPtr<Thing> kept = create<Thing>(true);
    RefPtr<Thing> holder = kept.get();
    EXPECT_TRUE(dropped);

    Ref::freeUnreferenced();
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept);

    holder = nullptr;
    EXPECT_TRUE(kept);
    Ref::freeUnreferenced();
    EXPECT_FALSE(kept);
}

TEST(Timers, ALiveKeyIsReplacedAndTheEmptyKeyNever) {
    std::string log;
    Timers timers;
    timers.once("key", 0.5f, [&] { log += "old "; });
    timers.once("key", 1, [&] { log += "new "; });
    timers.once(0, [&] { log += "a "; });
    timers.once(0, [&] { log += "b "; });
    runFrames(59);
    EXPECT_EQ(log, "a b ");
    runFrames(1);
    EXPECT_EQ(log, "a b new ");
    EXPECT_FALSE(timers.isScheduled("key"));
}

TEST(Timers, RepeatCountIsFurtherRunsAndPausedTimeDoesNotCount) {
    int runs = 0;
    Timers timers;
    // A count of 2 means the first run and two more. The second that follows has room for many
    // more at 0.1, so it is the count that ends them.
    timers.repeat("counted", 0, 0.1f, 2, [&] { ++runs; });
    timers.setPaused(true);
    runFrames(60);
    EXPECT_EQ(runs, 0);
    timers.setPaused(false);
    runFrames(60);
    EXPECT_EQ(runs, 3);
}

// A timer set under the running key must survive the end of that run, but it waits for the next
// frame, hence 0 runs after the first.
TEST(Timers, ACallbackMayRescheduleItsKeyOrDestroyItsOwner) {
    auto timers = std::make_unique<Timers>();
    int runs = 0;
    timers->once("key", 0, [&] {
        timers->every("key", 0, [&] {
            // Destroys the owner while its callback runs. The increment after it still goes
            // through the captured reference, so the callback itself must outlive its timer, and
            // the other timer due in this frame must not run.
            timers.reset();
            ++runs;
        });
        timers->once(0, [&] { ADD_FAILURE() << "outlived its owner"; });
    });
    runFrames(1);
    EXPECT_EQ(runs, 0);
    runFrames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

// Lower priorities run first, and the default comes before 2. The first listener cancels itself,
// without which its own raise would call it again without end. The inner raise with 2 reaches
// "second" and the new "late"; the outer one then goes on to "second 1" but not to "late", which
// joined after it began.
TEST(Events, ListenersRunByPriorityAndMayComeAndGoMeanwhile) {
    std::vector<std::string> log;
    Subscriptions kept;
    Subscription doomed = events().listen(
        kNumber, [&] { log.push_back("doomed"); }, 3);
    kept.listen(
        kNumber, [&](int number) { log.push_back("second " + std::to_string(number)); }, 2);
    Subscription first = events().listen(kNumber, [&](int number) {
        first.cancel();
        doomed.cancel();
        kept.listen(
            kNumber, [&] { log.push_back("late"); }, 9);
        events().raise(kNumber, number + 1);
    });
    events().raise(kNumber, 1);
    EXPECT_THAT(log, ElementsAre("second 2", "late", "second 1"));

    // Replaces the listeners that kept holds for this event; the other two are cancelled, so one
    // remains.
    kept.listenAlone(kNumber, [] {});
    EXPECT_EQ(events().listenerCount(), 1u);
}

// Events are matched by name, and the payload type is compared as well: the same name with a
// string must not reach a listener for int.
TEST(Events, APayloadOfAnotherTypeIsReportedAndNotDelivered) {
    ExpectedProblems problems;
    const Subscription subscription = events().listen(kNumber, [](int) { ADD_FAILURE(); });
    events().raise(Event<std::string>{"NUMBER"}, "seven");
    EXPECT_EQ(problems.reports.size(), 1u);
}

// A missing or mistyped value is an empty Json, so lookups can be chained without checks between.
// Trailing text after a complete value makes the whole parse fail.
TEST(Json, WhatIsOfAnotherTypeIsAbsent) {
    const Json json = Json::parse(R"({"text":"7","big":5000000000,"half":0.5,"list":[1]})");
    EXPECT_EQ(json["text"].asInt(), std::nullopt);
    EXPECT_EQ(json["big"].asInt(), std::nullopt);
    EXPECT_EQ(json["big"].asInt64(), 5'000'000'000);
    EXPECT_EQ(json["half"].asInt64(), std::nullopt);
    EXPECT_EQ(json["list"].at(0).asInt(), 1);
    EXPECT_FALSE(json["list"].at(1));
    EXPECT_FALSE(json["list"]["key"]["deeper"]);
    for (const char* text : {"", "{", "{} {}", "nonsense"})
        EXPECT_FALSE(Json::parse(text)) << text;
}

// Reading or destroying with one call per level could exhaust the stack at 200,000 levels. Writing
// gives up with an empty text, which callers must take as a failure.
TEST(Json, SurvivesAbsurdNesting) {
    const Json json = Json::parse(std::string(200'000, '[') + std::string(200'000, ']'));
    EXPECT_TRUE(json.isArray());
    EXPECT_EQ(json.dump(), "");
}

// The first dump may spell a number differently from the source, so a second pass is compared with
// the first.
TEST(Json, NumbersReadBackAsWritten) {
    for (const char* text : {"[50000000004294967296]", "[0.1]", "[1e-300]", "[123456789012345.67]"}) {
        const std::string dumped = Json::parse(text).dump();
        EXPECT_EQ(Json::parse(dumped).dump(), dumped) << text;
    }
}

// Too small a number becomes zero and keeps its sign, too large a one rejects the whole text.
// Length alone decides nothing: a 1 with 300 zeros and e-300 is exactly 1. Integers one beyond the
// 64-bit ranges are read as doubles.
TEST(Json, ReadsEveryNumberExactlyAndSafely) {
    const std::string zeros(400, '0');
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        // Long decimals with far exponents once made the reader index outside its tables.
        {"0.0000000000000000000000000000001e-325", 0.0},
        {"-0.0000000000000000000000000000001e-325", -0.0},
        {"0." + zeros + "1e-300", 0.0},
        {"1" + zeros.substr(0, 300) + "e-300", 1.0},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"0.1", 0.1},
        {"1e308", 1e308},
        {"-9223372036854775809", -9223372036854775809.0},
        {"18446744073709551616", 18446744073709551616.0},
        {"1e309", std::nullopt},
        {"1.8e308", std::nullopt},
        {"1" + zeros, std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        std::string error;
        const Json json = Json::parse("[" + text + "]", &error);
        if (!value) {
            EXPECT_FALSE(json) << text;
            EXPECT_THAT(error, testing::HasSubstr("line 1")) << text;
            continue;
        }
        ASSERT_TRUE(json.at(0).isNumber()) << text << ": " << error;
        EXPECT_EQ(json.at(0).asDouble(), value) << text;
        // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(*json.at(0).asDouble()), std::signbit(*value)) << text;
    }

    // The limits of each integer type: a getter gives a value only if it fits, so 4294967295 is no
    // int but is an int64, and the largest uint64 is no int64.
    const Json whole = Json::parse("[-2147483648,4294967295,-9223372036854775808,18446744073709551615,-0]");
    EXPECT_EQ(whole.at(0).asInt(), -2147483648);
    EXPECT_EQ(whole.at(1).asInt(), std::nullopt);
    EXPECT_EQ(whole.at(1).asInt64(), 4294967295);
    EXPECT_EQ(whole.at(2).asInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(whole.at(3).asUint64(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(whole.at(3).asInt64(), std::nullopt);
    EXPECT_EQ(whole.at(4).asInt(), 0);
}

// Members stay in the order they were added, b before a, and add() can be chained.
TEST(JsonText, KeepsOrderAndEscapes) {
    auto text = JsonText::object({{"b", "say \"hi\"\n"}, {"a", JsonText::array({1, true, nullptr, 0.5})}});
    text.add("ids", JsonText::array(std::vector{4, 5})).add("none", JsonText::object());
    EXPECT_EQ(text.text(), R"({"b":"say \"hi\"\n","a":[1,true,null,0.5],"ids":[4,5],"none":{}})");
}

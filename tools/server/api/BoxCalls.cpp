#include "server/World.h"
#include "server/api/Areas.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

/// A step of the timed box: its waiting time in seconds and its chips.
struct BoxStep {
    std::int32_t time = 0;
    std::int64_t amount = 0;

    static void fields(auto& m, auto& io) { io("time", m.time)("amount", m.amount); }
};

/// Where a player has got to in the steps of content/timed_box.json.
struct TimedBox {
    static constexpr auto kName = "timedBox";

    /// Counts from 1; beyond the last step the box stays shut until the next day.
    int step = 1;
    /// When the current step began. A new day starts the steps again.
    std::int64_t stepStart = 0;

    static void fields(auto& m, auto& io) { io("step", m.step)("stepStart", m.stepStart); }
};

struct Box {
    TimedBox& state;
    std::vector<BoxStep> steps;
    std::int64_t now;

    std::int32_t duration() const {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(now - state.stepStart, 0, std::numeric_limits<std::int32_t>::max()));
    }
    const BoxStep* current() const {
        return state.step >= 1 && state.step <= std::ssize(steps) ? &steps[state.step - 1] : nullptr;
    }
};

Box boxOf(Call& call) {
    TimedBox& state = call.player.areas.get<TimedBox>();
    const std::int64_t now = call.world.agenda.wallSeconds();
    if (state.stepStart / Agenda::kSecondsPerDay != call.world.agenda.today())
        state = {.step = 1, .stepStart = now};
    return {state, call.world.content.read<std::vector<BoxStep>>("timed_box"), now};
}

JsonText describe(const Box& box) {
    JsonText steps = JsonText::array();
    for (const BoxStep& step : box.steps)
        steps.push(JsonText::array({step.time, step.amount}));
    return JsonText::object({{"step", box.state.step}, {"duration", box.duration()}, {"conf", steps}});
}

Reply claim(Call& call, Box box) {
    const BoxStep* step = box.current();
    if (!step)
        return Reply::refused("the box is empty for today");
    if (box.duration() < step->time)
        return Reply::refused("the box is not ready");
    if (!call.world.addChips(call.player, step->amount, ChipsReason::Award))
        return Reply::refused("no chips");
    ++box.state.step;
    box.state.stepStart = box.now;
    return JsonText::object({{"chips", step->amount}});
}

Reply box(Call& call) {
    const std::string act = call.text("act");
    if (act == "getBox")
        return describe(boxOf(call));
    if (act == "resetBox")
        return claim(call, boxOf(call));
    return Reply::refused("unknown act");
}

} // namespace

void addBoxCalls(Api& api) {
    api.add("Box.main", box);
}

} // namespace server

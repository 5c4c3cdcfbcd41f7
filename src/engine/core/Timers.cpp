/*
 * Runs keyed timers and posted tasks. Each timer sits in two lists: its owner's, for look-up by
 * key, and the scheduler's, which `update` walks once a frame. Ending a timer only marks it, and
 * later sweeps erase it from both lists. Timers and tasks record the input being answered when
 * they are made and restore it while they run.
 */
#include "engine/core/Timers.h"

#include "engine/core/Clock.h"
#include "engine/core/PlayerInput.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

struct detail::Timer {
    Timers* owner; // null once it has ended
    std::string key;
    double startedAt; // on the engine's clock
    std::optional<double> answeredInput;
    double remaining;
    float interval;
    int repeats;
    std::function<void(float)> callback;
    std::function<bool()> isIdle;

    // Safe to reach from a running callback: the entry stays in the scheduler's list, so the
    // walk's indices hold, while the closures and what they capture are let go at once.
    void end() {
        owner = nullptr;
        callback = nullptr;
        isIdle = nullptr;
    }
};

namespace {

// Frame times are sums of rounded numbers; without this, sixty frames of 1/60 s might fall short of a second.
constexpr double kTolerance = 1e-4;

// An empty key matches nothing, so unnamed timers never replace each other and cannot be cancelled
// by key.
auto liveWithKey(std::string_view key) {
    return [key](const auto& timer) { return timer->owner && !key.empty() && timer->key == key; };
}

} // namespace

void Timers::once(std::string key, float delay, Callback callback) {
    repeat(std::move(key), delay, 0, 0, std::move(callback));
}

void Timers::every(std::string key, float interval, Callback callback) {
    repeat(std::move(key), interval, interval, -1, std::move(callback));
}

void Timers::repeat(std::string key, float delay, float interval, int repeats, Callback callback) {
    add(std::move(key), delay, interval, repeats, [callback = std::move(callback)](float) { callback(); });
}

void Timers::eachFrame(std::string key, std::function<void(float)> callback, std::function<bool()> isIdle) {
    add(std::move(key), 0, 0, -1, std::move(callback), std::move(isIdle));
}

void Timers::add(std::string key, float delay, float interval, int repeats, std::function<void(float)> callback,
                 std::function<bool()> isIdle) {
    // Must come before the key is moved into the new timer.
    cancel(key);
    std::erase_if(m_timers, [](const auto& timer) { return !timer->owner; });
    m_timers.push_back(std::make_shared<detail::Timer>(this, std::move(key), scheduler().startTime(),
                                                       inputBeingAnswered(), delay, interval, repeats,
                                                       std::move(callback), std::move(isIdle)));
    scheduler().m_timers.push_back(m_timers.back());
}

void Timers::cancel(std::string_view key) {
    if (const auto found = std::ranges::find_if(m_timers, liveWithKey(key)); found != m_timers.end())
        (*found)->end();
}

void Timers::cancelAll() {
    // The list is emptied first, so a closure whose destruction calls back into this object finds
    // no timers.
    for (const auto& timer : std::exchange(m_timers, {}))
        timer->end();
}

bool Timers::isScheduled(std::string_view key) const {
    return std::ranges::any_of(m_timers, liveWithKey(key));
}

Scheduler::~Scheduler() {
    // A closure may hold the very object that owns its timer.
    for (const auto& timer : std::exchange(m_timers, {}))
        timer->end();
}

double Scheduler::startTime() const {
    return m_frameTime.value_or(engine::clock().now());
}

bool Scheduler::update(float seconds, double now) {
    bool worked = false;
    // Timers added during the walk wait for the next frame.
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i) {
        detail::Timer& timer = *m_timers[i];
        if (!timer.owner || timer.owner->m_paused)
            continue;
        // After a wait of 5 s, a timer that started 0.1 s before `now` counts 0.1, not 5. With the
        // default infinite `now` it counts all the seconds.
        const auto counted = static_cast<float>(std::min<double>(seconds, std::max(0.0, now - timer.startedAt)));
        timer.remaining -= counted;
        if (timer.remaining > kTolerance)
            continue;
        // The overshoot shortens the next wait: 0.25 s late on an interval of 1 leaves 0.75.
        // Lateness beyond a whole interval is dropped, so a timer runs at most once per update.
        timer.remaining = std::max(0.0, timer.remaining + timer.interval);
        // A copy, since `end` clears the stored callback, here or when the callback cancels its
        // own timer.
        const auto callback = timer.callback;
        // Asked before `end` drops `isIdle` and before the callback can change the answer.
        worked = worked || !(timer.isIdle && timer.isIdle());
        const AnsweringInput answering(timer.answeredInput);
        // The last run ends the timer before its callback, which may then schedule the same key
        // afresh. With `repeats` 2 it runs three times; a negative count is never lowered.
        if (timer.repeats >= 0 && timer.repeats-- == 0)
            timer.end();
        callback(counted);
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer->owner; });
    return worked;
}

double Scheduler::secondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& timer : m_timers)
        if (timer->owner && !timer->owner->m_paused && !(timer->isIdle && timer->isIdle()))
            soonest = std::min(soonest, timer->remaining);
    return std::max(0.0, soonest);
}

void Scheduler::post(std::function<void()> task) {
    {
        std::lock_guard lock(m_postedMutex);
        // Read on the posting thread, whose answered input the task takes along.
        m_posted.push_back({std::move(task), inputBeingAnswered()});
    }
    wake();
}

bool Scheduler::hasPosted() const {
    std::lock_guard lock(m_postedMutex);
    return !m_posted.empty();
}

void Scheduler::wake() {
    if (m_wakeSent.exchange(true))
        return;
    // The waker is called under this lock, so once `setWaker` returns, the previous waker is no
    // longer running.
    std::lock_guard lock(m_wakerMutex);
    if (m_waker)
        m_waker();
}

void Scheduler::setWaker(std::function<void()> waker) {
    std::lock_guard lock(m_wakerMutex);
    m_waker = std::move(waker);
    m_wakeSent = false;
}

void Scheduler::runPosted() {
    std::vector<Posted> tasks;
    {
        std::lock_guard lock(m_postedMutex);
        // Tasks run with the lock released, so they can post more; those wait for the next call.
        tasks.swap(m_posted);
    }
    for (const auto& [task, answeredInput] : tasks) {
        const AnsweringInput answering(answeredInput);
        task();
    }
}

} // namespace engine

#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Timers.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePacer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

/// The program's main loop on the stepped clock. Between frames time passes a millisecond at a time, and a wait ends
/// as the real one does: when input has come, when another thread has woken the main thread, or at the time that the
/// loop asked for. Times count in seconds from the loop's making.
class PacedLoop {
public:
    static constexpr double kMillisecond = 1e-3;
    static constexpr double kFrame = 1. / 60;

    PacedLoop()
        : m_pacer({.sleep = [this](double until) { pass(until, false); },
                   .wait = [this](double until) { pass(until, true); }}) {
        engine::scheduler().setWaker([this] { m_woken = true; });
    }
    PacedLoop(const PacedLoop&) = delete;
    PacedLoop& operator=(const PacedLoop&) = delete;
    ~PacedLoop() { engine::scheduler().setWaker({}); }

    /// Seconds since the loop was made.
    double now() const { return engine::clock().now() - m_start; }

    /// Comes at that time, and is handled at the start of the next frame, as a window's events are.
    void inputAt(double time, std::function<void()> input) { m_happenings.push_back({time, std::move(input), true}); }
    /// Runs at that time, between frames, as another thread's work does.
    void threadAt(double time, std::function<void()> work) { m_happenings.push_back({time, std::move(work), false}); }

    /// Runs frames until that time.
    void runUntil(double end) {
        m_end = end;
        while (now() < m_end - 1e-9) {
            m_woken = false;
            for (const auto& input : std::exchange(m_input, {}))
                input();
            engine::director().step();
            frames.push_back(now());
            engine::director().render(m_list);
            const bool showedNew = !m_list.looksLike(m_shown);
            std::swap(m_list, m_shown);
            m_pacer.frameDone(showedNew);
        }
    }

    /// Waits in real time, while the clock stands and no frame runs, until another thread has made the condition true.
    /// False when it has not after ten seconds.
    template <class Condition>
    [[nodiscard]] static bool awaitThread(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition())
            if (std::this_thread::yield(); std::chrono::steady_clock::now() > deadline)
                return false;
        return true;
    }

    /// The frames of a span of time.
    long framesBetween(double from, double to) const {
        return std::ranges::count_if(frames, [&](double frame) { return frame >= from && frame < to; });
    }
    /// The time of the first frame at or after that time, or infinity.
    double firstFrameFrom(double time) const {
        const auto found = std::ranges::lower_bound(frames, time);
        return found == frames.end() ? std::numeric_limits<double>::infinity() : *found;
    }

    /// The time of each frame.
    std::vector<double> frames;

private:
    struct Happening {
        double time;
        std::function<void()> what;
        bool isInput;
    };

    void pass(double until, bool wakes) {
        // Short of the stop by less than the clock can count is at the stop.
        constexpr double kClose = 1e-9;
        const double stop = std::min(until - m_start, m_end) - kClose;
        while (now() < stop && !(wakes && (m_woken || !m_input.empty()))) {
            // On whole milliseconds, so that small errors do not add up.
            const double next = (std::floor(now() / kMillisecond + 1e-6) + 1) * kMillisecond;
            engine::clock().advance(std::min(next, stop + kClose) - now());
            happen();
        }
    }

    void happen() {
        const auto isDue = [this](const Happening& happening) { return happening.time <= now() + kMillisecond / 2; };
        std::vector<Happening> due;
        std::ranges::copy_if(m_happenings, std::back_inserter(due), isDue);
        std::erase_if(m_happenings, isDue);
        for (Happening& happening : due)
            happening.isInput ? m_input.push_back(std::move(happening.what)) : happening.what();
    }

    const double m_start = engine::clock().now();
    engine::FramePacer m_pacer;
    std::vector<Happening> m_happenings;
    std::vector<std::function<void()>> m_input;
    std::atomic<bool> m_woken = false;
    double m_end = 0;
    engine::DrawList m_list;
    engine::DrawList m_shown;
};

/// At that time, or within a frame after it.
inline auto withinAFrameOf(double time) {
    return testing::AllOf(testing::Ge(time - PacedLoop::kMillisecond / 2), testing::Lt(time + PacedLoop::kFrame));
}

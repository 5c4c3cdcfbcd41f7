/*
 * Combines actions into new ones by passing on the time. `Sequence`, `Spawn` and `Repeat` turn
 * their own seconds into seconds of their parts, while `Ease` bends them by a curve first. A part
 * that a sequence or a repeat passes by gets a last `seek` with exactly its duration, however the
 * frames fall. The factories at the end drop null actions or return null for them, so the classes
 * can rely on having none.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine::act {
namespace {

using Parts = std::vector<ActionPtr>;
using Curve = std::function<float(float)>;

Parts withoutNulls(Parts parts) {
    std::erase(parts, nullptr);
    return parts;
}

// A part that can't be undone becomes null here and is dropped by `sequence` or `spawn`, so the
// reverse can be shorter than the original.
Parts eachReversed(Parts parts) {
    for (ActionPtr& part : parts)
        part = part->reversed();
    return parts;
}

class Sequence : public Action {
public:
    explicit Sequence(Parts parts) : Action(totalOf(parts)), m_parts(std::move(parts)) {}

    // Starts no part yet: each is started in `seek` when its turn comes, as it has to read the
    // node as the parts before it left it.
    void start(Node&) override {
        m_current = 0;
        m_currentBegan = 0;
        m_currentStarted = false;
    }

    // One frame can finish several parts. With parts of 0.3 and 0.5 seconds, a seek to 0.4 brings
    // the first to 0.3, starts the second and brings that to 0.1.
    void seek(Node& node, double seconds) override {
        while (m_current < m_parts.size()) {
            Action& part = *m_parts[m_current];
            if (!std::exchange(m_currentStarted, true))
                part.start(node);
            if (!part.isOverAt(seconds - m_currentBegan))
                return part.seek(node, seconds - m_currentBegan);
            // Moves on before the last seek, because that may run a callback, which then finds the
            // sequence already past this part.
            ++m_current;
            m_currentBegan += part.duration();
            m_currentStarted = false;
            part.seek(node, part.duration());
        }
    }

    ActionPtr reversed() const override { return sequence(eachReversed({m_parts.rbegin(), m_parts.rend()})); }
    bool isIdle() const override { return m_current < m_parts.size() && m_parts[m_current]->isIdle(); }

private:
    static double totalOf(const Parts& parts) {
        double total = 0;
        for (const ActionPtr& part : parts)
            total += part->duration();
        return total;
    }

    Parts m_parts;
    std::size_t m_current = 0;
    double m_currentBegan = 0;
    bool m_currentStarted = false;
};

class Spawn : public Action {
public:
    explicit Spawn(Parts parts) : Action(longestOf(parts)), m_parts(std::move(parts)) {}

    void start(Node& node) override {
        m_over.assign(m_parts.size(), false);
        for (const ActionPtr& part : m_parts)
            part->start(node);
    }

    void seek(Node& node, double seconds) override {
        // A shorter part gets its end once, then `m_over` keeps it from being sought again, so a
        // call beside a long fade runs a single time. If no part has any length, they all end at
        // the first seek.
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            Action& part = *m_parts[i];
            // The longest parts follow an easing that overshoots; the others end once.
            const bool ends = part.isOverAt(seconds) && (part.duration() < duration() || duration() == 0);
            if (!m_over[i])
                part.seek(node, ends ? part.duration() : seconds);
            m_over[i] = m_over[i] || ends;
        }
    }

    ActionPtr reversed() const override { return spawn(eachReversed(m_parts)); }
    bool isIdle() const override {
        // Until the first `start`, `m_over` is empty, hence the check of its size.
        for (std::size_t i = 0; i < m_parts.size(); ++i)
            if (!(i < m_over.size() && m_over[i]) && !m_parts[i]->isIdle())
                return false;
        return true;
    }

private:
    static double longestOf(const Parts& parts) {
        double longest = 0;
        for (const ActionPtr& part : parts)
            longest = std::max(longest, part->duration());
        return longest;
    }

    Parts m_parts;
    std::vector<bool> m_over;
};

class Repeat : public Action {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    // Endless is set apart because 0 times infinity is not a number, so the product would fail for
    // a body without length.
    Repeat(ActionPtr body, double times)
        : Action(times == kEndless ? kEndless : body->duration() * times), m_body(std::move(body)), m_times(times) {}

    void start(Node& node) override {
        m_done = 0;
        m_roundBegan = 0;
        m_body->start(node);
    }

    // With a body of 0.4 seconds and 3 times, a seek to 0.9 ends two rounds and brings the third
    // to 0.1.
    void seek(Node& node, double seconds) override {
        while (m_done < m_times) {
            if (!m_body->isOverAt(seconds - m_roundBegan))
                return m_body->seek(node, seconds - m_roundBegan);
            m_roundBegan += m_body->duration();
            m_body->seek(node, m_body->duration());
            if (++m_done < m_times)
                m_body->start(node);
            // Such a body is over at once in every round, so the loop would never come to an end.
            if (m_times == kEndless && m_body->duration() == 0)
                return; // once a frame
        }
    }

    ActionPtr reversed() const override {
        const ActionPtr body = m_body->reversed();
        return body ? std::make_shared<Repeat>(body, m_times) : nullptr;
    }
    bool isIdle() const override { return m_body->isIdle(); }

private:
    ActionPtr m_body;
    double m_times;
    std::int64_t m_done = 0;
    double m_roundBegan = 0;
};

class Ease : public Action {
public:
    Ease(ActionPtr body, Curve curve) : Action(body->duration()), m_body(std::move(body)), m_curve(std::move(curve)) {}

    void start(Node& node) override { m_body->start(node); }
    // The end skips the curve, so that the body finishes exactly; this also avoids dividing by a
    // duration of 0.
    void seek(Node& node, double seconds) override {
        m_body->seek(node, seconds >= duration() ? duration() : m_curve(seconds / duration()) * duration());
    }
    ActionPtr reversed() const override;
    bool isIdle() const override { return m_body->isIdle(); }

private:
    ActionPtr m_body;
    Curve m_curve;
};

// Turns a curve about its middle, so that a slow start becomes a slow end. `sine` gives 0.29 at
// 0.5, `outOf(sine)` gives 0.71.
Curve outOf(Curve in) {
    return [in = std::move(in)](float t) { return 1 - in(1 - t); };
}

// Played backwards, the body has to be at `m_curve(1 - t)` of its way, which is `1 - m_curve(1 -
// t)` of the reversed body's way.
ActionPtr Ease::reversed() const {
    return ease(m_body->reversed(), outOf(m_curve));
}

float back(float t) {
    constexpr float kOvershoot = 1.70158f; // swings a tenth beyond
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float exponential(float t) {
    // Without the test the curve would begin at 2 to the power of -10, about 0.001, and not at 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

} // namespace

ActionPtr sequence(Parts parts) {
    return std::make_shared<Sequence>(withoutNulls(std::move(parts)));
}

ActionPtr spawn(Parts parts) {
    return std::make_shared<Spawn>(withoutNulls(std::move(parts)));
}

ActionPtr after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

ActionPtr repeat(ActionPtr action, int times) {
    return action ? std::make_shared<Repeat>(std::move(action), times) : nullptr;
}

ActionPtr forever(ActionPtr action) {
    return action ? std::make_shared<Repeat>(std::move(action), Repeat::kEndless) : nullptr;
}

ActionPtr ease(ActionPtr action, Curve curve) {
    return action ? std::make_shared<Ease>(std::move(action), std::move(curve)) : nullptr;
}

ActionPtr backOut(ActionPtr action) {
    return ease(std::move(action), outOf(back));
}

ActionPtr sineOut(ActionPtr action) {
    return ease(std::move(action), outOf(sine));
}

ActionPtr exponentialIn(ActionPtr action) {
    return ease(std::move(action), exponential);
}

ActionPtr exponentialOut(ActionPtr action) {
    return ease(std::move(action), outOf(exponential));
}

} // namespace engine::act

#pragma once

#include <functional>
#include <memory>

namespace engine {

class Action;
class Node;
using ActionPtr = std::shared_ptr<Action>;

/// A change to a node over time. It keeps the state of one run, so make a new one for each node. See `act` for the
/// ready-made ones.
class Action {
public:
    explicit Action(double duration) : m_duration(duration > 0 ? duration : 0) {}
    virtual ~Action() = default;

    /// In seconds; infinite for an action that never ends.
    double duration() const { return m_duration; }
    /// Allows for frame times being sums of rounded numbers.
    bool isOverAt(double seconds) const { return seconds >= m_duration - 1e-4; }

    /// Begins a run, from the node's present state.
    virtual void start(Node&) {}
    /// Brings the node to that many seconds into the run. The last call gives just the duration; an easing may ask for
    /// times outside it before that.
    virtual void seek(Node& node, double seconds) = 0;
    /// The action that undoes this one; null when there is none, as for one that goes to a fixed value.
    virtual ActionPtr reversed() const { return nullptr; }
    /// Whether, where the run stands, it changes nothing for a while, as in a wait.
    virtual bool isIdle() const { return false; }

private:
    double m_duration;
};

} // namespace engine

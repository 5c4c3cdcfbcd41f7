#pragma once

#include "engine/scene/Node.h"

/// Keeps a node's keyboard off for as long as anything, such as a dialog over it, holds it.
class KeyboardHolds {
public:
    explicit KeyboardHolds(engine::Node& node) : m_node(node) {}

    void take() { set(m_count + 1); }
    void giveBack() { set(std::max(0, m_count - 1)); }
    void clear() { set(0); }

private:
    void set(int count) {
        m_count = count;
        m_node.setKeyboardEnabled(count == 0);
    }

    engine::Node& m_node;
    int m_count = 0;
};

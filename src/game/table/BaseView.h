#pragma once

#include "engine/scene/Node.h"
#include "game/table/TableTimes.h"

/// Drives one node of a layout. It does not keep the node, so it must not outlive the layout.
class BaseView {
public:
    explicit BaseView(engine::Node* node = nullptr) : m_node(node) {}
    BaseView(const BaseView&) = delete;
    BaseView& operator=(const BaseView&) = delete;
    virtual ~BaseView() = default;

    engine::Node* view() const { return m_node; }

    virtual void addEvent() {}
    virtual void init() {}
    /// Both return the seconds that they take.
    virtual float show() { return setShown(true); }
    virtual float hide() { return setShown(false); }

protected:
    engine::Node* m_node;

private:
    float setShown(bool shown) {
        m_node->setVisible(shown);
        return tableTimes::kShortestStep;
    }
};

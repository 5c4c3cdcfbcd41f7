#pragma once

#include "engine/widgets/ListView.h"

/// A bouncing vertical list that reports the touches on its rows and tells a click from a drag. Unless it is given a
/// listener, a click opens a `ListItem` row and folds the others.
class ListViewX : public engine::ListView {
public:
    bool init(engine::Size size = {});

    /// Hears every phase of a touch that began on a row, in place of the accordion.
    void setRowListener(std::function<void(engine::TouchPhase)> listener) { m_rowListener = std::move(listener); }
    void addScrollViewListener(std::function<void(Scroll)> listener) { setOnScroll(std::move(listener)); }
    /// How far the finger may move in a click. 10 points at first.
    void setClickReach(float points) { m_clickReach = points; }

    /// Whether the latest touch has stayed within the click's reach.
    bool isClick() const { return m_isClick; }
    /// The row of the latest touch; null when it is gone or is no T.
    template <class T = engine::Node>
    T* selectedRow() const {
        return item<T>(indexOf(m_selectedRow));
    }
    engine::Vec2 GetLastTouchPoint() const { return m_lastTouchPoint; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    virtual void handleListItemClicked();

private:
    void itemSelected(engine::TouchPhase phase, const engine::Touch& touch);

    std::function<void(engine::TouchPhase)> m_rowListener;
    engine::WeakPtr<engine::Node> m_selectedRow;
    engine::Vec2 m_lastTouchPoint{-1, -1};
    float m_clickReach = 10;
    bool m_isOnRow = false;
    bool m_isClick = false;
};

#pragma once

#include "engine/widgets/Layout.h"

#include <array>

/// Shows one page at a time and rolls the next one in, round and round.
class LoopPageView : public engine::Layout {
public:
    /// The way the pages move.
    enum class Direction { Up, Down, Left, Right };
    using Pages = std::vector<engine::RefPtr<Node>>;
    using PageCallback = std::function<void(Node* page, int index)>;
    using Easing = std::function<engine::ActionPtr(engine::ActionPtr)>;

    bool init(engine::Size size, Direction direction);

    /// Stops the rolling, and shows the first page.
    void setPages(Pages pages);
    const Pages& getPages() const { return m_pages; }
    Node* getCurPage() const;

    void setMoveInterval(float seconds) { m_moveInterval = seconds; }
    void setMoveAction(float seconds, Easing easing = {});
    void setMoveBeginCallback(PageCallback callback) { m_onMoveBegin = std::move(callback); }
    void setMoveEndCallback(PageCallback callback) { m_onMoveEnd = std::move(callback); }

    /// A single page never rolls.
    void startRun();
    /// Stops the rolling, and shows that page.
    void reset(int index);
    void runRepeatRolling();
    /// The last of `count` pages, counting from the one before `index`.
    Node* getNewEndPage(int index, int count) const;

private:
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    void removeBeginItemToEnd();
    void fill(Node& holder, Node* page, engine::Vec2 offset) const;

    Pages m_pages;
    Node* m_strip = nullptr;
    /// The one that has rolled out, then the one that shows.
    std::array<Node*, 2> m_holders{};
    /// How far one roll moves the strip.
    engine::Vec2 m_step;
    float m_moveDuration = 0.1f;
    float m_moveInterval = 2;
    int m_currentIndex = 0;
    Easing m_easing;
    PageCallback m_onMoveBegin;
    PageCallback m_onMoveEnd;
};

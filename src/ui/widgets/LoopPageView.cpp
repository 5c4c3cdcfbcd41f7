/*
 * Cycles through pages on a strip with two holders that swap roles at each turn. At rest the strip
 * is at the origin, where m_holders[1] shows the current page, and m_holders[0] waits one step
 * away. A turn fills the spare holder with the next page and moves the strip by m_step, back to
 * the origin.
 */
#include "ui/widgets/LoopPageView.h"

#include "engine/actions/Actions.h"

using namespace engine;

bool LoopPageView::init(Size size, Direction direction) {
    // Indexed by the value of Direction, so the order here must match that enum.
    constexpr Vec2 kWays[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    Layout::init(size);
    setClip(Clip::Rectangle);
    m_step = size.at(kWays[static_cast<int>(direction)]);
    m_strip = add(create<Node>(), {.size = size});
    for (Node*& holder : m_holders)
        holder = m_strip->add(create<Node>(), {.size = size, .z = 1});
    return true;
}

void LoopPageView::setPages(Pages pages) {
    for (Node* page : m_pages)
        page->removeFromParent();
    m_pages = std::move(pages);
    reset(0);
}

Node* LoopPageView::getCurPage() const {
    return m_currentIndex < pageCount() ? m_pages[m_currentIndex].get() : nullptr;
}

Node* LoopPageView::getNewEndPage(int index, int count) const {
    // Gives the page count - 1 places after index, wrapping around. Of three pages, count 0 at
    // page 0 gives page 2, the one before; count 2 at page 2 gives page 0, the one after.
    return m_pages.empty() ? nullptr : m_pages[(index + count + pageCount() - 1) % pageCount()].get();
}

void LoopPageView::setMoveAction(float seconds, Easing easing) {
    m_moveDuration = seconds;
    m_easing = std::move(easing);
}

void LoopPageView::startRun() {
    if (pageCount() >= 2)
        timers().every("Loop_Auto_Scroll_Timer", m_moveInterval, [this] { runRepeatRolling(); });
}

void LoopPageView::reset(int index) {
    stopAllActions();
    m_strip->stopAllActions();
    // This ends the automatic scrolling too, so startRun is needed again after setPages.
    timers().cancelAll();
    if (index < 0 || index >= pageCount())
        return;
    fill(*m_holders[0], getNewEndPage(index, 0), m_step);
    fill(*m_holders[1], m_pages[index], {});
    m_currentIndex = index;
    m_strip->setPosition({});
}

void LoopPageView::runRepeatRolling() {
    if (pageCount() < 2)
        return;
    removeBeginItemToEnd();
    m_currentIndex = (m_currentIndex + 1) % pageCount();
    const RefPtr<Node> page = getCurPage();
    notify(m_onMoveBegin, page, m_currentIndex);
    const ActionPtr move = act::moveBy(m_moveDuration, m_step);
    m_strip->run(act::sequence(m_easing ? m_easing(move) : move,
                               act::call([this, page] { notify(m_onMoveEnd, page, m_currentIndex); })));
}

/// Lines the next page up behind the shown one, with the strip one step back so that nothing moves on the screen.
void LoopPageView::removeBeginItemToEnd() {
    std::swap(m_holders[0], m_holders[1]);
    m_holders[0]->setPosition(m_step);
    fill(*m_holders[1], getNewEndPage(m_currentIndex, std::ssize(m_holders)), {});
    m_strip->setPosition(m_strip->position() - m_step);
}

void LoopPageView::fill(Node& holder, Node* page, Vec2 offset) const {
    // The page may still hang in the other holder, so it leaves its parent before it is added
    // here.
    page->removeFromParent();
    holder.removeAllChildren();
    holder.setPosition(offset);
    holder.add(page, {.at = size().center(), .anchor = anchor::center, .z = 1});
}

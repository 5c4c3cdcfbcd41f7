/*
 * Turns drags and wheel notches into moves of one page, counted from the page last asked for
 * rather than from the current offset.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>

namespace engine {

bool PageView::init(Size size) {
    setBounce(true);
    return ListView::init(size, Direction::Horizontal);
}

void PageView::scrollToPage(int index, float seconds) {
    const int page = std::clamp(index, 0, std::max(0, itemCount() - 1));
    scrollToItem(page, seconds);
    m_currentPage = page;
}

bool PageView::onWheel(float notches) {
    if (isEnabled() && !isScrolling() && notches != 0)
        scrollToPage(m_currentPage + (notches < 0 ? 1 : -1));
    return true;
}

void PageView::onDragEnded(float speed) {
    constexpr float kLookAheadSeconds = 0.15f;
    // With width 400 on page 0, offset 50 and speed 600 give 50 + 90 = 140, above 100, so the page
    // turns.
    const float pulled = offset() + speed * kLookAheadSeconds - m_currentPage * width();
    const bool turns = std::abs(pulled) > width() / 4;
    scrollToPage(m_currentPage + (!turns ? 0 : pulled > 0 ? 1 : -1));
}

} // namespace engine

#include "ui/widgets/PageViewSensitive.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kTurnShare = 0.1f;
constexpr float kRoundingSlack = 0.01f;

} // namespace

PageViewSensitive::PageViewSensitive() : m_speedFactor(1 / director().frameInterval()) {}

void PageViewSensitive::onDragEnded(float) {
    const float pulled = offset() - static_cast<float>(currentPage()) * width();
    const bool turns = std::abs(pulled) >= kTurnShare * width() - kRoundingSlack;
    const int step = pulled > 0 ? 1 : -1;
    const float speedUp = m_speedFactor > 0 ? 0.2f * m_speedFactor : 1;
    scrollToPage(currentPage() + (turns ? step : 0), kTurnSeconds / speedUp);
}

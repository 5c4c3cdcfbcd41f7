#pragma once

#include "engine/widgets/PageView.h"

/// A page view that turns after a pull of a tenth of its width, and snaps into place.
class PageViewSensitive : public engine::PageView {
public:
    PageViewSensitive();

    /// Higher snaps faster. The frame rate at first.
    void setAutoSrollAccelerateSpeedFactor(float factor) { m_speedFactor = factor; }

protected:
    void onDragEnded(float speed) override;

private:
    float m_speedFactor;
};

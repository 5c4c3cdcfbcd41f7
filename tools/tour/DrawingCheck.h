#pragma once

#include "engine/render/Canvas.h"
#include "support/Harness.h"

namespace tour {

/// A stop whose frames, and those of what is done `afterwards`, are drawn as a window draws them, only where they
/// differ from the frame before, and compared with the whole frame.
struct DrawingCheck {
    std::string stop;
    std::function<void(Harness&)> afterwards;
};

/// Stops that move: the lobby with its tag and twinkles, a round with cards flying, dialogs opening and closing, a list
/// that scrolls, and others.
const std::vector<DrawingCheck>& drawingChecks();

/// The harness, drawing each frame twice: into a picture kept from the frame before, where the frame differs, and
/// whole into another. Throws when they differ.
class ComparingHarness : public Harness {
public:
    explicit ComparingHarness(engine::Size pixels);
    ~ComparingHarness() override;

    /// Frames that drew only a part of the picture, and all frames drawn.
    int partlyDrawn() const { return m_partlyDrawn; }
    int drawn() const { return m_drawn; }

protected:
    void runFrame() override;

private:
    struct Pictures;

    std::unique_ptr<Pictures> m_pictures;
    engine::DrawList m_list;
    engine::DrawList m_last;
    int m_partlyDrawn = 0;
    int m_drawn = 0;
};

} // namespace tour

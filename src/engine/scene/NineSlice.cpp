/*
 * Draws a picture as nine cells, keeping its edges' size while the middle stretches. Each
 * direction is cut on its own into three spans. The cuts are worked out anew on every draw, so a
 * resize or new picture needs no upkeep.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Where one direction is cut, in the picture and on the node.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;

    Cuts(float pictureLength, float start, float length, float wanted) {
        if (start == 0 && length <= 0)
            length = pictureLength;
        start = std::clamp(start, 0.f, std::max(0.f, pictureLength - 1));
        const float end = std::min(pictureLength, start + std::max(length, 1.f));
        const float fixed = start + pictureLength - end;
        // On a node too short for both borders they shrink alike and the middle vanishes: a
        // 30-point picture cut at 10 and 20 gives targets 0, 10, 90, 100 at length 100, but 0, 5,
        // 5, 10 at length 10.
        const float squeeze = fixed > wanted && fixed > 0 ? wanted / fixed : 1;
        source = {0, start, end, pictureLength};
        target = {0, start * squeeze, wanted - (pictureLength - end) * squeeze, wanted};
    }
};

} // namespace

bool NineSlice::init(const std::string& pictureName, Size size, const Rect& insets) {
    setPicture(pictureName);
    setSize(size);
    setInsets(insets);
    return true;
}

void NineSlice::swapPicture(const std::string& pictureName) {
    init(pictureName, size(), m_insets);
}

void NineSlice::draw(DrawList& list, const Paint& paint) {
    const Size whole = frame().size();
    const Rect middle = m_insets == Rect() ? Rect(whole.at({1, 1}) / 3, whole / 3) : m_insets;
    const Cuts across(whole.width, middle.x, middle.width, width());
    const Cuts down(whole.height, middle.y, middle.height, height());
    const auto cell = [](const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
        return Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect area = cell(across.target, down.target, column, row);
            // Rows count from the picture's top but y grows upwards, so row 0 is moved to the
            // node's top.
            area.y = height() - area.maxY();
            if (!area.size().isEmpty())
                list.picture(mirrored(paint), frame().cropped(cell(across.source, down.source, column, row)), area);
        }
}

Node* NineSlice::cloneAlone() const {
    auto* copy = create<NineSlice>();
    copy->m_insets = m_insets;
    return copyPictureTo(copy);
}

} // namespace engine

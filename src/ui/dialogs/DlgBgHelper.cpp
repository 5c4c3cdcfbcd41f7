/*
 * Fills the screen from a folded picture: the texture's upper rows give the left part, and on
 * screens wider than the texture a strip from its bottom is turned to continue them.
 */
#include "ui/dialogs/DlgBgHelper.h"

#include "engine/render/Display.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kPieceZ = -10;

} // namespace

Node* DlgBgHelper::createBgWith1KSizeJpg(const std::string& file, float fullWidth, float textureWidth, float height) {
    const Frame folded = picture(file);
    if (!folded)
        return nullptr;
    auto* background = create<Node>();
    background->setSize(visibleSize());
    const float width = background->width();
    background->add(create<Sprite>(folded.cropped({0, 0, std::min(width, textureWidth), height})),
                    {.anchor = anchor::bottomLeft, .z = kPieceZ});
    if (width <= textureWidth)
        return background;

    // With the defaults the strip has 1136 - 1024 = 112 rows, from row 912. A screen 1100 wide
    // uses 76 of them, from row 913, unstretched; one 1280 wide stretches all 112 to 256.
    const float rest = width - textureWidth;
    const float bandRows = fullWidth - textureWidth;
    const float bandTop = textureWidth - bandRows;
    // The band's first row is passed over where it can be spared, since filtering blends it with the row above.
    const Rect band = rest < bandRows ? Rect(0, bandTop + 1, height, rest) : Rect(0, bandTop, height, bandRows);
    auto* right = background->add(create<Sprite>(folded.cropped(band)),
                                  {.at = {textureWidth, 0}, .anchor = anchor::topLeft, .z = kPieceZ});
    right->setRotation(-90);
    right->setScale(1, rest / band.height);
    return background;
}

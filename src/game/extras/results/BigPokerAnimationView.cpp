/*
 * Plays a short flourish for a big card: init picks the picture and sets the card over a flash,
 * and show puts the view in the scene, starts both animations and takes the view away by a timer.
 * show uses both nodes unchecked, so init must have succeeded first.
 */
#include "game/extras/results/BigPokerAnimationView.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/ZOrder.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kHighestJoker = 16;

std::string pictureOf(const PokerCard& card) {
    if (card.point != kAce)
        return "room_bigpoker_k.png";
    // The validity check guards the index; a spade ace has distance 0 and gives
    // room_bigpoker_s.png.
    return card.isValid() ? fmt::format("room_bigpoker_{}.png", "shcd"[card.color - kSpade]) : "";
}

} // namespace

bool BigPokerAnimationView::init(const PokerCard& card) {
    if (card.point < kAce || card.point > kHighestJoker)
        return false;
    setSize({300, 300});
    setIgnoresAnchor(false);
    m_flash = add(create<Armature>("ikout_dapaidonghuashanguang"), {.at = size().center(), .z = 1});
    m_card = add(create<Sprite>(pictureOf(card)), {.at = size().center(), .z = 2});
    return m_flash != nullptr;
}

void BigPokerAnimationView::show() {
    runningScene()->add(this, {.z = zOrder::tablePopup});
    m_flash->play("Animation1");
    m_card->setScale(0.658f);
    // The steps last 0.2 + 0.08 + 0.12 = 0.4 seconds, the delay before destroy below; change both
    // together.
    m_card->run(sequence(scaleTo(0.2f, 1), spawn(scaleTo(0.08f, 1.246f), fadeTo(0.08f, 180)),
                         spawn(scaleTo(0.12f, 3.01f), fadeOut(0.12f))));
    run(after(0.4f, [this] { destroy(); }));
}

/*
 * Builds small self-running pictures and starts short motions on nodes that the caller passes in.
 * The functions keep no state of their own apart from the dots' frames, which stay in the engine's
 * shared animation store.
 */
#include "game/table/TableEffects.h"

#include "data/records/GiftData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSlice.h"
#include "game/table/TableTimes.h"
#include "ui/widgets/Scale9SpriteScaleTo.h"

#include <fmt/format.h>

using namespace engine;

Sprite* makeWaitingDots() {
    // A reference to the shared entry, so its frames are loaded only once, while the frame time is
    // set on each call and follows the current factor.
    Animation& animation = animations()["robot_ani"];
    animation.secondsPerFrame = tableTimes::kWaitingDotsFrame;
    if (animation.frames.empty()) {
        for (int i = 0; i < 4; ++i)
            animation.frames.push_back(create<Sprite>(fmt::format("player_robot_ani{}.png", i))->frame());
    }
    auto* dots = create<Sprite>("player_robot_ani0.png");
    dots->run(act::forever(act::animate(animation)));
    return dots;
}

Node* makeHandGlow(Vec2 firstSlot, Vec2 lastSlot) {
    // The slots give card positions, so the width adds 104 past the last: slots at x 100 and 500
    // make a glow 504 wide, centred at 300.
    const Size size{lastSlot.x + 104 - firstSlot.x, 144};
    auto* glow = create<NineSlice>("cardLight.png", size, Rect{30, 30, 24, 24});
    glow->setPosition({(firstSlot.x + lastSlot.x) / 2, firstSlot.y});
    glow->run(act::sequence(Scale9SpriteScaleTo::create(tableTimes::kHandGlowPulse, size.width + 20, size.height + 20),
                            Scale9SpriteScaleTo::create(tableTimes::kHandGlowPulse, size.width, size.height),
                            act::remove()));
    return glow;
}

void loadGiftPicture(Sprite* sprite, const GiftData& gift, ImageHelper::Callback done) {
    if (gift.pictureUrl.empty())
        ImageHelper::instance().updateSpriteImage(sprite, gift.pictureId, done, "gift_");
    else
        ImageHelper::instance().updateSpriteImage(sprite, gift.pictureUrl, gift.pictureUrl, std::move(done));
}

void slideCard(Node& card, Vec2 to, float seconds) {
    card.stopAllActions();
    card.setVisible(true);
    // A stopped action may have left the card transparent or partly turned, so both are reset.
    card.setOpacity(255);
    card.setFlip({});
    card.run(act::moveTo(seconds, to));
}

// Unlike its neighbours, this leaves actions already running on the node alone.
void fadeInTo(Node& node, Vec2 to, float seconds) {
    node.setOpacity(0);
    node.run(act::spawn(act::moveTo(seconds, to), act::fadeIn(seconds)));
}

// The offset counts from where the node stands when its old actions stop.
void fadeAway(Node& node, Vec2 offset, float seconds) {
    node.stopAllActions();
    node.run(act::sequence(act::spawn(act::moveBy(seconds, offset), act::fadeOut(seconds)), act::remove()));
}

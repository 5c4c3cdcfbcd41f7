/*
 * Runs a throw as a set of independent sprites on the running scene, timed against one another by
 * waits counted from the moment of the throw. runAnimation looks the name up in kProps, sets a
 * timer for the sound and calls the play function found there. Those functions build on addSprite
 * and addLater, which end their sequences with the sprite's removal. Since only these times join
 * the sprites, a change to one flight or wait has to be matched in the others.
 */
#include "game/extras/props/PropsHelper.h"

#include "app/PlayAudioHelper.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/widgets/CircleMoveAct.h"
#include "ui/ZOrder.h"

using namespace engine;
using namespace engine::act;

namespace {

/// Half of the box that a seat takes up.
constexpr Size kHalfSeat{59, 85};

struct Throw {
    Vec2 from;
    Vec2 to;

    /// 1 to the right, and straight up or down; -1 to the left.
    float direction() const { return to.x < from.x ? -1 : 1; }
    /// An offset from the target, given for a throw to the right.
    Vec2 beside(Vec2 offset) const { return to + Vec2(offset.x * direction(), offset.y); }
};

// The steps run one after another and their total is the sprite's lifetime, so the returned
// pointer is good only for setup right after the call.
template <class... Steps>
Sprite* addSprite(const std::string& picture, const Placement& placement, Steps... steps) {
    Sprite* sprite = runningScene()->add(create<Sprite>(picture), placement);
    sprite->run(sequence(steps..., act::remove()));
    return sprite;
}

/// A sprite that stays hidden for the first `wait` seconds.
template <class... Steps>
Sprite* addLater(float wait, const std::string& picture, Placement placement, Steps... steps) {
    placement.hidden = true;
    return addSprite(picture, placement, delay(wait), show(), steps...);
}

ActionPtr flyTo(float seconds, Vec2 landing) {
    return jumpTo(seconds, landing, 50, 1);
}

// Two full turns during the flight, in opposite senses for throws to the right and to the left.
ActionPtr spinTo(float seconds, const Throw& prop) {
    return spawn(flyTo(seconds, prop.to), rotateBy(seconds, 720 * prop.direction()));
}

ActionPtr becomes(std::string picture) {
    // The cast is unchecked, so this may run on sprites only.
    return callWithNode([picture = std::move(picture)](Node& node) { static_cast<Sprite&>(node).setPicture(picture); });
}

const Animation& bombAnimation() {
    // Built on first use and shared from then on. Three frames of 0.03333 seconds make about 0.1
    // second.
    const auto [entry, isNew] = animations().try_emplace("bomb-animation");
    if (isNew)
        entry->second = {{picture("boom-1.png"), picture("boom-2.png"), picture("boom-3.png")}, 0.03333f};
    return entry->second;
}

void playBombAmr(const Throw& prop) {
    const Vec2 head = prop.to;
    // The thrown sprite is gone after 1.3 + 0.1 + 0.2 = 1.6 seconds, just when the first blast
    // picture shows.
    addSprite("boom-boom.png", {.at = prop.from, .z = zOrder::thrownProp}, spinTo(1.3f, prop), scaleTo(0.1f, 0.549f),
              scaleTo(0.2f, 1));
    addLater(1.6f, "boom-1.png", {.at = head, .z = zOrder::thrownProp + 2}, animate(bombAnimation()),
             spawn(scaleTo(0.2f, 1.243f), fadeTo(0.2f, 150)), spawn(scaleTo(0.3f, 1.649f), fadeTo(0.3f, 50)));
    addLater(1.8f, "boom-4.png", {.at = head, .z = zOrder::thrownProp + 3}, scaleTo(0.5f, 1.152f),
             scaleTo(0.4f, 1.685f));
    addLater(1.9f, "boom-5.png", {.at = head, .z = zOrder::thrownProp + 1}, scaleTo(0.7f, 1.645f));
    // Opacity starts at 0 so that fadeIn has a range to cover. This sprite lasts until 1.6 + 0.5 +
    // 2.7 = 4.8 seconds, as the eyes do with 2.6 + 2.2.
    addLater(1.6f, "boom-6.png", {.at = head, .z = zOrder::thrownProp}, fadeIn(0.5f), delay(2.7f))->setOpacity(0);
    for (const int side : {-1, 1}) {
        const Vec2 eye = head + Vec2(20 * side, 10);
        const Vec2 pupil = head + Vec2(25 * side, 10);
        addLater(2.6f, "boom-yanjing.png", {.at = eye, .z = zOrder::thrownProp + 4}, delay(2.2f));
        addLater(2.6f, "boom-yanzhu.png", {.at = pupil, .z = zOrder::thrownProp + 5},
                 CircleMoveAct::create(2.2f, eye, pupil, 1440, 0));
    }
}

void playTomatoAmr(const Throw& prop) {
    const Vec2 head = prop.to;
    addSprite("fanqie-1.png", {.at = prop.from, .z = zOrder::thrownProp}, spinTo(1.1f, prop));
    // The sprites that follow the landing all end at 4.8 seconds, here 1.2 + 1.3 + 1.6 + 0.7.
    addLater(1.2f, "fanqie-fanqie.png", {.at = head + Vec2(0, -6), .scale = 0.82f, .z = zOrder::thrownProp + 3},
             delay(1.3f), moveBy(1.6f, {0, -55}), fadeOut(0.7f));
    addLater(1.2f, "fanqie-penjian.png", {.at = head, .scale = 0.692f, .z = zOrder::thrownProp}, scaleTo(0.1f, 0.902f),
             delay(3.1f), fadeOut(0.4f));
    for (const int side : {-1, 1}) {
        // One wink takes 0.4 seconds, and the eye is about half closed after 0.1 + 0.083 = 0.183.
        const ActionPtr wink = sequence(delay(0.1f), scaleTo(0.083f, 1, 0.464f), scaleTo(0.017f, 1, 0.01f),
                                        scaleTo(0.1f, 1, 0.464f), delay(0.083f), scaleTo(0.017f, 1));
        const auto behindLid = [] { return sequence(hide(), delay(0.051f), show()); };
        addLater(2.9f, "boom-yanjing.png", {.at = head + Vec2(20 * side, 15), .z = zOrder::thrownProp + 1},
                 repeat(wink, 2), delay(0.5f), fadeOut(0.6f));
        // The pupils hide for 0.051 seconds at each closing: first at 0.183, then at 0.183 + 0.051
        // + 0.349 = 0.583, one wink later. A change to the wink has to be carried over to these
        // delays.
        addLater(2.9f, "boom-yanzhu.png", {.at = head + Vec2(15 * side, 15), .z = zOrder::thrownProp + 2},
                 delay(0.183f), behindLid(), delay(0.349f), behindLid(), delay(0.666f), fadeOut(0.6f));
    }
}

void playRoseAmr(const Throw& prop) {
    // Offsets are from the head. A petal is flung out, comes back a little to where it settles,
    // rests and fades. Its place in the table also picks the picture, so the first entry is
    // meigui-1.png.
    static constexpr struct Petal {
        float wait;
        Vec2 flung;
        float flingSeconds;
        Vec2 settled;
        float settleSeconds;
        float rest;
    } kPetals[] = {{2.0, {34, 9}, 0.4, {30, -4}, 0.2, 1.0},      {1.9, {33, 39}, 0.5, {29, 21}, 0.2, 1.0},
                   {1.6, {-41, -15}, 0.5, {-26, -17}, 0.2, 1.4}, {1.8, {-7, 29}, 0.5, {-1, 11}, 0.1, 1.2},
                   {2.0, {-51, 18}, 0.4, {-32, 7}, 0.3, 0.9},    {2.1, {64, 20}, 0.5, {51, 13}, 0.2, 0.8},
                   {2.1, {-34, 41}, 0.4, {-25, 27}, 0.2, 0.9},   {1.4, {-8, -57}, 0.5, {-1, -36}, 0.2, 1.5},
                   {1.7, {38, -30}, 0.4, {24, -16}, 0.2, 1.3}};

    const Vec2 head = prop.to;
    // Rises to the upper edge of the seat in 2.2 seconds, which is also the sum of the four steps
    // that run beside it.
    addLater(2.6f, "meigui-xin.png", {.at = head, .scale = 0.413f, .z = zOrder::thrownProp + 2},
             spawn(moveTo(2.2f, head + Vec2(0, kHalfSeat.height)),
                   sequence(scaleTo(0.3f, 1), scaleTo(0.4f, 0.787f), scaleTo(0.3f, 1), fadeOut(1.2f))));
    // The rose first lands at the near edge of the seat, its top level with the seat's: a picture
    // 100 high ends up 85 - 50 = 35 above the centre. It then reaches the head at 1.1 + 0.3 = 1.4
    // seconds, when the earliest petal leaves.
    const Vec2 landing = prop.beside({-kHalfSeat.width, kHalfSeat.height - picture("meigui.png").size().height / 2});
    addSprite("meigui.png", {.at = prop.from, .z = zOrder::thrownProp + 1}, flyTo(1.1f, landing),
              spawn(moveTo(0.3f, head), scaleTo(0.3f, 0.568f)), delay(2.2f), fadeOut(1.1f));
    for (int number = 1; const Petal& petal : kPetals)
        addLater(petal.wait, fmt::format("meigui-{}.png", number++), {.at = head, .z = zOrder::thrownProp},
                 moveTo(petal.flingSeconds, head + petal.flung), moveTo(petal.settleSeconds, head + petal.settled),
                 delay(petal.rest), fadeOut(1.5f));
}

/// `side` is -1 for the left glass and 1 for the right.
void addGlass(const Throw& prop, int side) {
    const std::string name = side < 0 ? "jiubei-zuo" : "jiubei-you";
    const Size size = picture("jiubei-zuo.png").size();
    // Each centre lies 7 less than half a width from the middle, so the two pictures overlap by
    // 14. The left picture measures both glasses, which keeps them symmetrical.
    const Vec2 apart(side * (size.width / 2 - 7), 0);
    const auto swing = [&](float seconds, float outwards, ActionPtr turn) {
        return spawn(moveBy(seconds, {side * outwards, 0}), std::move(turn));
    };
    // The first two turns are relative and start from unequal tilts; rotateTo(0.1f, 0) then brings
    // both glasses upright at 1.1 + 0.3 + 0.3 + 0.1 = 1.8 seconds, as they meet.
    Sprite* glass = addSprite(name + ".png", {.at = prop.from + apart, .z = zOrder::thrownProp + 1},
                              flyTo(1.1f, prop.to + apart), swing(0.3f, 40, rotateBy(0.3f, side * 15)),
                              swing(0.3f, -37, rotateBy(0.3f, side * -10)), swing(0.1f, -10, rotateTo(0.1f, 0)),
                              swing(0.2f, 12, rotateTo(0.2f, side * 20)), swing(0.1f, 4, rotateTo(0.1f, side * -5)),
                              delay(0.2f), rotateTo(1.1f, side * -14.3f), swing(1.4f, 43, fadeOut(1.4f)));
    glass->setRotation(side < 0 ? 11 : -15);

    const auto spill = [&](float wait, int frame, Vec2 shift) {
        return sequence(delay(wait), becomes(fmt::format("{}-{}.png", name, frame)), moveBy(0, shift));
    };
    // In the glass's own coordinates, 15 from its middle towards the other glass.
    const Vec2 rim(size.width / 2 - side * 15, size.height + (side < 0 ? 0 : 3));
    // A child of the glass, so it moves and turns with it and goes when the glass is removed. It
    // appears at 1.785 seconds, just before the glasses are upright, and has changed picture four
    // times by 2.065.
    glass->add(create<Sprite>(name + "-1.png"), {.at = rim, .z = zOrder::thrownProp + 2, .hidden = true})
        ->run(sequence(delay(1.785f), show(), spill(0.09f, 2, {side * 15, side < 0 ? -10 : -13}),
                       spill(0.05f, 3, {0, 3}), spill(0.09f, 4, {0, 3}), spill(0.05f, 5, {0, -9})));
}

void playBeerAmr(const Throw& prop) {
    addGlass(prop, -1);
    addGlass(prop, 1);
    if (auto* ribbon = runningScene()->add(create<Armature>("pijiu-caidai"),
                                           {.at = prop.to, .anchor = anchor::bottom, .z = zOrder::thrownProp + 3})) {
        ribbon->setOpacity(0);
        // The lambdas may hold the bare pointer because they run as the ribbon's own actions.
        ribbon->run(sequence(delay(1.7f), fadeIn(0.1f), call([ribbon] { ribbon->play("Animation1"); }), delay(2.4f),
                             call([ribbon] { ribbon->stop(); }), fadeOut(0.1f), act::remove()));
    }
}

// One of a lip's seven movements; its length comes from the same place in kSeconds.
struct LipStep {
    Vec2 scale;
    float rise;
};

void addLip(const std::string& picture, Vec2 position, const std::array<LipStep, 7>& steps) {
    constexpr float kSeconds[] = {0.3, 0.3, 0.1, 0.2, 0.1, 0.1, 0.3};
    std::vector<ActionPtr> pucker;
    for (const auto& [scale, rise] : steps) {
        const float seconds = kSeconds[pucker.size()];
        pucker.push_back(spawn(scaleTo(seconds, scale.x, scale.y), moveBy(seconds, {0, rise})));
    }
    addLater(1, picture, {.at = position, .z = zOrder::thrownProp}, sequence(pucker), fadeOut(0.5f));
}

void playkissAmr(const Throw& prop) {
    const Vec2 head = prop.to;
    addSprite("wen-wen.png", {.at = prop.from, .z = zOrder::thrownProp}, flyTo(1, head));
    // clang-format off
    addLip("wen-shangzuichun.png", head + Vec2(0, 9),
           {{{{0.789, 0.893}, -2}, {{1.056, 1.056}, 6}, {{0.792, 0.893}, -6}, {{1.081, 1.081}, 3},
             {{0.675, 0.893}, -3}, {{1.02, 1.072}, 3}, {{1, 1}, -1}}});
    addLip("wen-xiazuichun.png", head + Vec2(0, -20),
           {{{{0.789, 0.893}, 2}, {{1.133, 1.133}, 1}, {{0.733, 0.826}, 2}, {{1.08, 1.36}, -5},
             {{0.675, 0.893}, 2}, {{1.02, 1.072}, 1}, {{1, 1}, -2}}});
    // clang-format on
    addLater(2.4f, "wen-chunying.png", {.at = head, .z = zOrder::thrownProp}, fadeIn(1.1f), fadeOut(0.9f));
    addLater(1, "kouzhong.png", {.at = head, .z = zOrder::thrownProp - 1}, delay(1.4f), fadeOut(0.5f));
}

void playPigmentAmr(const Throw& prop) {
    constexpr float kPoseSeconds = 0.07f;
    // Rotation and offset from the target, for a throw to the right. A throw to the left turns
    // -8.2 into 8.2 and an x of -68 into 68.
    static constexpr std::pair<float, Vec2> kBucketPoses[] = {{-8.2, {-68, 55}},  {22.9, {-64, 55}},
                                                              {47.1, {-68, 41}},  {108.7, {-65, 62}},
                                                              {150.9, {-62, 83}}, {131.5, {-69, 69}}};
    static constexpr Vec2 kPaintPlaces[] = {{-79, 88}, {-56, 84}, {-32, 58}, {0, 50}};

    const float halfBucket = picture("yanliaotong.png").size().height / 2;
    // The bucket starts with its lower edge on that of the seat.
    const Vec2 start = prop.from + Vec2(0, halfBucket - kHalfSeat.height);
    const Vec2 landing = prop.beside({-68, 56});
    std::vector<ActionPtr> tipping;
    for (const auto& [degrees, offset] : kBucketPoses)
        tipping.push_back(sequence(delay(tipping.empty() ? 0 : kPoseSeconds), rotateTo(0, degrees * prop.direction()),
                                   place(prop.beside(offset))));
    addSprite("yanliaotong.png", {.at = start, .z = zOrder::thrownProp}, flyTo(1, landing), sequence(tipping),
              spawn(rotateTo(1.4f, 0), moveBy(1.4f, {-58 * prop.direction(), -90}), fadeOut(1.4f)));

    // The paint sits 17 below the bucket's top and flies with the same time and hop, so that it
    // keeps this place.
    const Vec2 brim(0, halfBucket - 17);
    std::vector<ActionPtr> pouring;
    for (int frame = 2; const Vec2 offset : kPaintPlaces)
        pouring.push_back(sequence(becomes(fmt::format("yanliaotong-{}.png", frame++)), place(prop.beside(offset)),
                                   delay(kPoseSeconds)));
    // After four frames of 0.07 seconds the paint hides for as long as one more, then reappears
    // over the target and grows to full size.
    addSprite("yanliaotong-1.png", {.at = start + brim, .z = zOrder::thrownProp + 1}, flyTo(1, landing + brim),
              sequence(pouring), hide(), delay(kPoseSeconds), show(), becomes("yanliaotong-6.png"), place(prop.to),
              scaleTo(0, 0.639f), scaleTo(kPoseSeconds, 1), delay(1.5f), spawn(moveBy(1.2f, {0, -30}), fadeOut(1.2f)))
        ->setFlippedX(prop.direction() < 0);
}

// The sounds are timed to the landing, such as 1.3 for the first. The fourth has 1.72, shortly
// before the glasses meet at 1.8.
constexpr struct Prop {
    std::string_view name;
    const char* sound;
    float soundDelay;
    void (*play)(const Throw&);
} kProps[] = {
    {"daoju-1", "audio/prop_bomb.ogg", 1.3f, playBombAmr}, {"daoju-2", "audio/prop_tomato.ogg", 1.1f, playTomatoAmr},
    {"daoju-3", "audio/prop_rose.ogg", 1.1f, playRoseAmr}, {"daoju-4", "audio/prop_chess.ogg", 1.72f, playBeerAmr},
    {"daoju-5", "audio/prop_kiss.ogg", 1, playkissAmr},    {"daoju-6", "audio/prop_pigment.ogg", 1, playPigmentAmr}};

} // namespace

void PropsHelper::runAnimation(std::string_view name, Vec2 from, Vec2 to) {
    const auto prop = std::ranges::find(kProps, name, &Prop::name);
    if (prop == std::end(kProps))
        return;
    // The sound's name is a string literal, so the bare pointer outlives the timer. The timer
    // belongs to this object and not to the scene that holds the sprites.
    m_soundTimers.once(prop->soundDelay, [sound = prop->sound] { playEffect(sound); });
    prop->play({from, to});
}

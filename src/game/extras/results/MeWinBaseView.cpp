/*
 * Adds a badge, a turning ray fan, a sparkle and particles to the base win panel, and a variant
 * that strikes the number with a multiplier. The init and show methods run the base's version
 * first, because that creates the panel and roller and puts the view in the scene. The multiplied
 * show then sets three timers: for the falling mark, for the shake and for the second count.
 */
#include "game/extras/results/MeWinBaseView.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Sprite.h"
#include "game/extras/results/Ornaments.h"
#include "ui/widgets/NumberRollerView.h"

using namespace engine;
using namespace engine::act;

namespace {

// Ends small and transparent after one full turn, so the node can be moved unseen and twinkle
// again.
ActionPtr twinkle(float growSeconds, float shrinkSeconds) {
    return sequence(spawn(scaleTo(growSeconds, 1), rotateBy(growSeconds, 180), fadeIn(growSeconds)),
                    spawn(scaleTo(shrinkSeconds, 0.1f), rotateBy(shrinkSeconds, 180), fadeOut(shrinkSeconds)));
}

} // namespace

bool MeWinBaseView::init(const UserInfo& first, const UserInfo& second) {
    WinBaseView::init(first, second);
    m_badge =
        add(create<Sprite>("room_check_youwin.png"), {.at = {kPanel.width / 2, 160}, .anchor = anchor::bottom, .z = 5});
    // The extra height makes room for the badge; the panel and rays are placed by kPanel, so they
    // don't shift with it.
    setSize(kPanel + Size(0, m_badge->height()));
    m_sparkle = m_badge->add(create<Sprite>("room_check_title_shine.png"), {.at = {144, 64}, .hidden = true});
    // Keeps the inner fan, not the clipping node around it, since scaling or turning the outer
    // node would take the clip along.
    m_rayFan = add(makeRayLight("room_check_light.png"), {.at = kPanel.center(), .z = 2})->child(kRayFanTag);
    m_particles = add(create<ParticleEmitter>("table/youlilizi/youli_0_0.plist"), {.at = kPanel.center(), .z = 1});
    return true;
}

void MeWinBaseView::show(int to, int from) {
    WinBaseView::show(to, from);
    for (Node* node : {m_badge, m_rayFan, m_sparkle})
        node->setScale(0.1f);
    // The moves add up to -10, so the badge settles at 150, not at the 160 given in init.
    m_badge->run(sequence(scaleTo(0.32f, 1.2f), spawn(scaleTo(0.08f, 1.185f), moveBy(0.08f, {0, 4})),
                          spawn(scaleTo(0.2f, 1), moveBy(0.2f, {0, -14}))));
    m_rayFan->run(sequence(spawn(scaleTo(0.4f, 1), rotateBy(0.4f, 7)), rotateBy(2, 50)));
    m_sparkle->setOpacity(0);
    // The sparkle was created hidden, so it must be shown before the first twinkle can be seen.
    m_sparkle->run(sequence(delay(0.6f), act::show(), twinkle(0.6f, 0.6f), delay(0.1f), act::place({29, 56}),
                            twinkle(0.4f, 0.3f)));
}

void MeWinBaseView::destroy() {
    // Ends the opening actions, which could otherwise still be scaling these nodes while the
    // closing ones run.
    m_rayFan->stopAllActions();
    m_badge->stopAllActions();
    m_rayFan->run(sequence(scaleTo(0.2f, 1.2f), spawn(fadeOut(0.2f), scaleTo(0.2f, 0.1f))));
    // As a child of the panel, the badge follows the scaling that the base's destroy starts.
    m_panel->add(m_badge, {.at = kPanel.at(anchor::top)});
    WinBaseView::destroy();
}

void MeWinBaseView::playShowAudio() {
    audio().playEffect("audio/ani_roundWin.ogg");
}

bool MeDoubleWinView::init(const UserInfo& first, const UserInfo& second) {
    MeWinBaseView::init(first, second);
    m_mark = add(create<Sprite>("room_check_double.png"), {.at = {-78, 10}, .z = 6});
    m_mark->setOpacity(0);
    return true;
}

void MeDoubleWinView::show(int to, int from, int multiplier) {
    show(to, from);
    // The mark lands 0.183 seconds after its start, at about 1.283, so the shake at 1.25 overlaps
    // the end of its fall.
    timers().once(1.1f, [this] { dropMark(); });
    timers().once(1.25f, [this] { shakeFromImpact(); });
    timers().once(1.35f, [=, this] {
        m_roller->run(sequence(scaleTo(0.234f, 1.4f), scaleTo(0.217f, 1)));
        // The second count goes on from just above the first: 100 times 2 runs from 101 to 200.
        // The minimum keeps the start from passing the end, as with a multiplier of 1, where both
        // are 100.
        m_roller->show(0.234f, to * multiplier, std::min(to + 1, to * multiplier));
    });
}

void MeDoubleWinView::dropMark() {
    const auto stage = [](float seconds, int opacity, float scale, Vec2 move) {
        return spawn(fadeTo(seconds, opacity), scaleTo(seconds, scale), moveBy(seconds, move));
    };
    m_mark->setScale(4);
    // The three moves add up to (77, -16), which takes the mark from (-78, 10) to (-1, -6) while
    // it shrinks from 4 to 1.
    m_mark->run(sequence(stage(0.1f, 100, 2, {60, -8}), stage(0.033f, 180, 1.6f, {10, 0}),
                         stage(0.05f, 255, 1, {7, -8}), delay(0.8f), fadeOut(0.167f)));
}

void MeDoubleWinView::shakeFromImpact() {
    m_particles->setVisible(false);
    add(create<ParticleEmitter>("table/youlilizi/youli_0.plist"), {.at = size().center(), .z = 1});
    m_badge->run(sequence(scaleTo(0.05f, 0.773f), scaleTo(0.183f, 1.25f), scaleTo(0.317f, 1)));
    m_panel->run(sequence(scaleTo(0.05f, 0.922f), scaleTo(0.0334f, 1)));
    audio().playEffect("audio/ani_winDouble.ogg");
}

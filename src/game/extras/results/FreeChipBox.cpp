/*
 * Stacks five sprites into a box and animates its opening. init ends with reset, which sets the
 * closed pose that play starts from. play moves the lid by relative steps, so it needs a reset
 * before it runs again.
 */
#include "game/extras/results/FreeChipBox.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace engine::act;

bool FreeChipBox::init(const std::string& bottom, const std::string& inner, const std::string& top,
                       const std::string& light1, const std::string& light2) {
    m_inner = add(create<Sprite>(inner), {.anchor = anchor::bottom, .z = 1});
    m_beam = add(create<Sprite>(light1), {.anchor = anchor::bottom, .z = 2});
    m_bottom = add(create<Sprite>(bottom), {.anchor = anchor::top, .z = 3});
    m_lid = add(create<Sprite>(top), {.anchor = anchor::bottom, .z = 4, .name = "lid"});
    m_rays = add(create<Sprite>(light2), {.z = 5});
    // The size must be known before reset, which places the parts at its center.
    setSize(m_rays->size());
    reset();
    return true;
}

void FreeChipBox::play() {
    const auto squash = [] { return sequence(scaleTo(0.2f, 1, 0.752f), scaleTo(0.1f, 1)); };
    m_rays->run(sequence(delay(0.2f), spawn(fadeIn(1.6f), repeat(rotateBy(1.6f, 360), 10))));
    m_bottom->run(squash());
    // The squash takes 0.3 seconds, so the lid leaves just as the inner part starts to stretch; it
    // then settles 5 lower.
    m_lid->run(sequence(squash(), spawn(scaleTo(0.3f, 1, 0.484f), moveBy(0.3f, {0, m_inner->height()})),
                        moveBy(0.2f, {0, -5})));
    m_beam->run(sequence(delay(0.2f), fadeIn(0.4f)));
    m_inner->run(sequence(delay(0.3f), scaleTo(0.3f, 1, 1.381f), scaleTo(0.1f, 1)));
}

void FreeChipBox::reset() {
    setVisible(true);
    // Actions are stopped first, or they would go on changing the pose set here.
    for (Node* part : {m_bottom, m_inner, m_lid, m_beam, m_rays}) {
        part->stopAllActions();
        part->setPosition(size().center());
        part->setScale(1);
    }
    m_inner->setY(size().center().y - 2);
    m_inner->setScale(1, 0.01f);
    m_beam->setOpacity(0);
    m_rays->setOpacity(0);
}

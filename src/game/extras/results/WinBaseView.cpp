/*
 * Builds a plate with two winners and a rolling number, shows it for a set time and closes it.
 * show puts the view in the running scene, starts the opening and sets a timer that raises
 * kRoundOverEvent and then calls destroy. destroy only starts the closing animation, and the view
 * leaves its parent when that ends. Since destroy and playShowAudio are virtual, a subclass's
 * versions run within this same sequence.
 */
#include "game/extras/results/WinBaseView.h"

#include "app/ImageHelper.h"
#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/extras/results/Ornaments.h"
#include "game/table/TableTimes.h"
#include "ui/ZOrder.h"
#include "ui/widgets/NumberRollerView.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr Size kHead{60, 60};

} // namespace

bool WinBaseView::init(const UserInfo& first, const UserInfo& second) {
    setSize(kPanel);
    m_panel = add(makeTitledPlate(kPanel, "room_win_back.png", "room_check_back_hilight.png", "room_win_title_bk.png"),
                  {.at = kPanel.center(), .z = 3});
    Node* bar = m_panel->require("titleBar");
    for (const auto& [key, x] : {std::pair{"room.room_win_view_t1", 100}, {"room.room_win_view_t2", 335}})
        bar->add(create<Label>(tr(key), localFont(), 24, Color(147, 229, 226)), {.at = {x, bar->height() / 2}});
    addPlayer(first, 113);
    addPlayer(second, 39);
    m_roller = add(create<NumberRollerView>(99), {.at = {150, 75}, .anchor = anchor::right, .z = 4});
    return true;
}

void WinBaseView::addPlayer(const UserInfo& player, float y) {
    constexpr float kRightEdge = 451;
    // Right-aligned at 451 - 60 - 22 = 369, which leaves a gap of 22 before the head.
    m_panel->add(create<Label>(player.name, TextStyle{.font = localFont(), .fitWidth = 182}, Color(45, 73, 71)),
                 {.at = {kRightEdge - kHead.width - 22, y}, .anchor = anchor::right, .z = 3});
    Node* circle =
        m_panel->add(create<Node>(), {.at = {kRightEdge, y}, .anchor = anchor::right, .size = kHead, .z = 3});
    circle->setClip(Clip::Ellipse);
    // The default frame stands in until the user's picture arrives; the callback stretches again
    // because a new picture may have another size.
    auto* head = circle->add(create<Sprite>(ImageHelper::kDefaultFrame), {.at = kHead.center()});
    head->stretchTo(kHead);
    ImageHelper::instance().updateUserHeadImage(head, player.imageId, player.userId, player.imageUrl,
                                                [](Sprite* sprite, bool) { sprite->stretchTo(kHead); });
}

void WinBaseView::show(int to, int from) {
    runningScene()->add(
        this, {.at = visibleSize().center(), .anchor = anchor::center, .z = zOrder::tablePopup, .name = "GPOPROOM"});
    // The count, the roller's pop and the panel's pop each take 0.6 seconds, so they finish
    // together.
    m_roller->show(0.6f, to, from);
    m_roller->setScale(0.1f);
    m_roller->run(sequence(scaleTo(0.33f, 1.2f), scaleTo(0.07f, 1.185f), scaleTo(0.2f, 1)));
    m_panel->setScale(0.1f);
    m_panel->run(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.3f, 1)));
    // The event is raised before the closing starts, so the view is still in the scene at that
    // point.
    timers().once(tableTimes::kWinOpen, [this] {
        events().raise(kRoundOverEvent);
        destroy();
    });
    playShowAudio();
}

void WinBaseView::destroy() {
    // Removal comes after 0.4 seconds, which is also the length of the roller's animation below; a
    // longer one there would be cut off.
    m_panel->run(
        sequence(scaleTo(0.2f, 1.2f), spawn(fadeOut(0.2f), scaleTo(0.2f, 0.3f)), call([this] { removeFromParent(); })));
    m_roller->run(sequence(scaleTo(0.24f, 1.2f), spawn(fadeOut(0.16f), scaleTo(0.16f, 0.1f))));
}

void WinBaseView::playShowAudio() {
    audio().playEffect("audio/ani_roundFailure.ogg");
}

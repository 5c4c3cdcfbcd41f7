/*
 * Puts a suit and a number into two sprites and drops their panel into place; hiding parks the
 * panel one height above, where the next drop starts.
 */
#include "game/table/SelectNumView.h"

#include "engine/actions/Actions.h"
#include "game/table/TableTimes.h"

#include <fmt/format.h>

using namespace engine;

// The node's position now becomes its resting place, so build the view before anything moves the
// node.
SelectNumView::SelectNumView(Node* node, int index)
    : BaseView(node), m_type(node->require<Sprite>(fmt::format("selectNumType{}", index))),
      m_number(node->require<Sprite>(fmt::format("selectNum{}", index))), m_home(node->position()) {}

void SelectNumView::show(POKERCOLOR type, int number) {
    m_type->setPicture(fmt::format("selectNumType{}.png", static_cast<int>(type)));
    m_number->setPicture(fmt::format("selectNum{}.png", number));
    BaseView::show();
    m_node->stopAllActions();
    // With home at y 300 and a height of 80, the panel falls from 380 to 290, then settles at 300.
    m_node->run(act::sequence(act::spawn(act::moveTo(tableTimes::kChosenNumberDrop, m_home - Vec2(0, 10)),
                                         act::scaleTo(tableTimes::kChosenNumberDrop, 1.1f)),
                              act::spawn(act::moveTo(tableTimes::kChosenNumberSettle, m_home),
                                         act::scaleTo(tableTimes::kChosenNumberSettle, 1))));
}

float SelectNumView::hide() {
    m_node->stopAllActions();
    m_node->setPosition(m_home + Vec2(0, m_node->height()));
    // A drop stopped half way may have left the panel enlarged.
    m_node->setScale(1);
    return BaseView::hide();
}

/*
 * Fades a score node in and out and swaps the digit picture inside it; show and hide return the
 * seconds their fade takes.
 */
#include "game/extras/results/PlayerRoundScoreView.h"

#include "engine/actions/Actions.h"
#include "game/table/TableTimes.h"

using namespace engine;

namespace {

std::string pictureOf(int number) {
    return fmt::format("smallCardNum_{}.png", number);
}

} // namespace

// The digit is looked up by name, so index 2 needs a node called num2.
PlayerRoundScoreView::PlayerRoundScoreView(Node* root, int index)
    : BaseView(root), m_digit(root->require<Sprite>(fmt::format("num{}", index))) {}

float PlayerRoundScoreView::show() {
    m_node->setOpacity(0);
    BaseView::show();
    m_node->run(act::fadeIn(tableTimes::kRoundScoreShow));
    return tableTimes::kRoundScoreShow;
}

float PlayerRoundScoreView::hide() {
    // Hiding comes after the fade, or the fade would not be seen.
    m_node->run(act::sequence(act::fadeOut(tableTimes::kRoundScoreHide), act::hide()));
    return tableTimes::kRoundScoreHide;
}

void PlayerRoundScoreView::setNum(int number) {
    m_digit->setPicture(pictureOf(number));
}

void PlayerRoundScoreView::changeNum(int number) {
    // The old digit stays through both scalings, so the new one appears 0.4 seconds after the
    // call.
    m_node->run(act::sequence(act::scaleTo(0.2f, 1.5f), act::scaleTo(0.2f, 1),
                              act::call([digit = m_digit, number] { digit->setPicture(pictureOf(number)); })));
}

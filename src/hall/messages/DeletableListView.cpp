/*
 * Animates a row into and out of delete mode, and locks a list while one of its rows is being
 * removed. slideOut ends the row's delete mode and calls startSlide, which disables the rows until
 * the removal reports back.
 */
#include "hall/messages/DeletableListView.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Widget.h"
#include "hall/LobbyTimes.h"

using namespace engine;
using namespace lobbyTimes;

void DeleteSlide::enter(float asideX) {
    m_isOn = true;
    m_asideX = asideX;
    // An earlier move may still be under way when the mode is toggled quickly; left running, it
    // would pull the content against the new one.
    m_content->stopAllActions();
    m_content->run(act::moveTo(kDeleteSlideAsideSeconds, {asideX, m_content->position().y}));
    m_button->setEnabled(true);
    m_button->stopAllActions();
    m_button->setVisible(true);
    m_button->run(act::sequence(act::delay(kDeleteButtonDelaySeconds), act::fadeIn(kDeleteButtonFadeInSeconds)));
}

void DeleteSlide::leave() {
    m_isOn = false;
    m_content->stopAllActions();
    m_content->run(act::sequence(act::delay(kDeleteSlideBackDelaySeconds),
                                 act::moveTo(kDeleteSlideBackSeconds, {0, m_content->position().y})));
    m_button->setEnabled(false);
    if (m_leaving == Leaving::HidesTheButton)
        m_button->setVisible(false);
    m_button->stopAllActions();
    // Runs even when the button was just hidden, so that its opacity is back at 0 for the next
    // fade-in.
    m_button->run(act::fadeOut(kDeleteButtonFadeOutSeconds));
}

void DeleteSlide::finish() {
    m_content->stopAllActions();
    // With m_asideX at 16, the content jumps to x = 16 with an opaque button when on, and to x = 0
    // with a transparent one when off.
    m_content->setX(m_isOn ? m_asideX : 0);
    m_button->stopAllActions();
    m_button->setOpacity(m_isOn ? 255 : 0);
}

bool DeletableListView::init(Size size) {
    MsgListView::init(size);
    setBounce(true);
    setItemMargin(4);
    return true;
}

void DeletableListView::ShowItemDeleteBtn(bool show) {
    for (DeletableRow* row : rows())
        show ? row->ShowDeleteBtn() : row->HideDeleteBtn();
}

void DeletableListView::startSlide(Node& row) {
    setSliding(true);
    slidingRemoveItem(&row, [this] {
        // The row has left the list by now, so counting the remaining rows from 0 makes the
        // stripes alternate again.
        setSliding(false);
        for (int index = 0; DeletableRow * left : rows())
            left->setStripe(index++);
    });
}

void DeletableListView::setSliding(bool sliding) {
    m_isSliding = sliding;
    for (DeletableRow* row : rows())
        row->setCtrlEnable(!sliding);
}

/*
 * Shows a chat text in a bubble that pops up, scrolls if the text is too tall, and closes by
 * itself. showChatMsg() measures the text and sets m_scrollSeconds, which show() then uses for the
 * closing time, so it must be set before show() runs.
 */
#include "game/extras/ChatView.h"

#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "game/table/TableTimes.h"

using namespace engine;

namespace {

constexpr Size kWindow{200, 70};

float scrollSecondsFor(float overflow) {
    if (overflow <= 0)
        return tableTimes::kChatReadSeconds;
    // Longer overflows get more time in steps: 57 gives 5 tens and so 3 seconds, while 210 gives
    // 21 tens and 7.5 seconds.
    const int tens = static_cast<int>(overflow) / 10;
    return tens <= 4 ? 1.5f : tens <= 10 ? 3 : tens <= 15 ? 4.5f : tens <= 20 ? 6 : 7.5f;
}

} // namespace

ChatView::ChatView(Node* panel, int position) : BaseView(panel), m_position(position) {
    // The members have their initial values by now, so the pointers set in init() stay. The class
    // is final, so the virtual call reaches this class's init().
    init();
}

void ChatView::init() {
    m_node->setSize({200, 98});
    m_node->setVisible(false);
    m_window = m_node->add(create<ScrollView>(kWindow), {.at = {100, 93}, .anchor = {0.5, 1}, .z = 3, .hidden = true});
    m_window->setBounce(true);

    // The panel's label serves as a pattern: its size and colour are read before it is removed.
    Label* pattern = m_node->require<Label>("chatText");
    const TextStyle style{.font = localFont(), .size = pattern->fontSize(), .box = {180, 0}, .align = Align::Center};
    m_label = m_window->content()->add(create<Label>("", style, pattern->color()), {.anchor = {0.5, 1}});
    pattern->removeFromParent();
}

void ChatView::showChatMsg(const std::string& text) {
    m_window->setVisible(true);
    m_label->stopAllActions();
    m_label->setText(text);

    const float overflow = m_label->height() - kWindow.height;
    m_scrollSeconds = scrollSecondsFor(overflow);
    // The label hangs from its top edge. A text 30 tall gets y = 50 and is centred in the 70 high
    // window; a text 110 tall starts at 70 and moves up by 40, until its last line is in view.
    m_label->setPosition({kWindow.width / 2, kWindow.height + std::min(overflow, 0.f) / 2});
    if (overflow > 0)
        m_label->run(
            act::sequence(act::delay(tableTimes::kChatScrollDelay), act::moveBy(m_scrollSeconds, {0, overflow})));
    show();
}

void ChatView::showMessage(const std::string&) {
    m_window->setVisible(false);
    show();
}

float ChatView::show() {
    // Stopping the old actions also cancels the closing of an earlier message, which would
    // otherwise cut this one short.
    m_node->stopAllActions();
    m_node->setScale(0);
    m_node->setVisible(true);
    m_node->run(act::sequence(act::scaleTo(tableTimes::kChatPop, 1),
                              act::after(m_scrollSeconds + tableTimes::kChatReadSeconds, [this] {
                                  hide();
                                  m_label->setText({});
                              })));
    return tableTimes::kChatPop;
}

float ChatView::hide() {
    m_node->run(act::sequence(act::scaleTo(tableTimes::kChatPop, 0), act::hide()));
    return tableTimes::kChatPop;
}

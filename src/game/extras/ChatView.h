#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/table/BaseView.h"

/// A seat's speech bubble, over a panel whose label "chatText" gives the look. A text that is too tall scrolls by.
class ChatView final : public BaseView {
public:
    ChatView(engine::Node* panel, int position);

    int position() const { return m_position; }
    void showChatMsg(const std::string& text);
    /// Opens the bubble empty.
    void showMessage(const std::string& text);

    void init() override;
    /// Closes again by itself.
    float show() override;
    float hide() override;

private:
    const int m_position;
    engine::Label* m_label = nullptr;
    engine::ScrollView* m_window = nullptr;
    float m_scrollSeconds = 1;
};

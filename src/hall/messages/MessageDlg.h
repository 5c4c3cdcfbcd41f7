#pragma once

#include "hall/messages/MailboxDlg.h"
#include "hall/messages/MessagePage.h"

#include <array>

/// The message center: system, interaction and friend messages, each under a tab.
class MessageDlg : public MailboxDlg {
public:
    bool init();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void OnTopTabChangeHandler(int tab) override;
    void ShowItemDeleteBtn(bool show) override;
    void RequestData();
    void showMessages(const std::vector<MessageData>& messages);

    std::array<MessagePage*, 3> m_pages{};
    int m_currentTab = 0;
    bool m_hasChosenTab = false;
};

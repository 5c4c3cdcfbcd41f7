/*
 * Loads the messages of all types with one request, whenever the dialog enters or a refresh event
 * arrives, and gives the whole list to three pages that each keep their own type. One index serves
 * the tab, its mark and its page, so the order of m_pages must match the order of the tab titles.
 */
#include "hall/messages/MessageDlg.h"

#include "hall/messages/MessageEvents.h"
#include "ui/tips/LoadingHelper.h"

using namespace engine;

bool MessageDlg::init() {
    MailboxDlg::init("message.message_page_tab_title", 580);
    m_pages = {contentLayer->add(create<SystemMessagePage>(contentSize)),
               contentLayer->add(create<InteractiveMessagePage>(contentSize), {.hidden = true}),
               contentLayer->add(create<FriendMessagePage>(contentSize), {.hidden = true})};
    subscriptions().listenAlone(kMessageRefreshEvent, [this] {
        if (isRunning())
            RequestData();
    });
    return true;
}

void MessageDlg::onEnter() {
    MailboxDlg::onEnter();
    RequestData();
}

// A reply that comes after the exit is dropped before showMessages could hide the loading sign, so
// it is hidden here.
void MessageDlg::onExit() {
    MailboxDlg::onExit();
    LoadingHelper::getInstance().HideLoading();
}

void MessageDlg::RequestData() {
    LoadingHelper::getInstance().ShowSmallLoading(false, this);
    // The captured reference keeps the dialog alive until the reply, and isRunning tells whether
    // it is still on screen.
    requestMessages("GetMsgData1", 0, [self = RefPtr(this)](const HttpResponseData& reply) {
        if (self->isRunning())
            self->showMessages(decodeRecords<MessageData>(reply.result()));
    });
}

void MessageDlg::showMessages(const std::vector<MessageData>& messages) {
    for (int tab = 0; tab < std::ssize(m_pages); ++tab)
        if (m_pages[tab]->SetMsgData(messages))
            markTab(tab, true);
    // Rows created by this load start outside delete mode, so the state of the trash toggle is
    // applied to them again.
    ShowItemDeleteBtn(isInDeleteMode());
    LoadingHelper::getInstance().HideLoading();
}

// Leaving a tab clears the badges of its rows: going from tab 0 to tab 1 clears those of page 0.
void MessageDlg::OnTopTabChangeHandler(int tab) {
    if (tab >= std::ssize(m_pages))
        return;
    // The dialog chooses the first tab as it opens, maybe after its messages have come: their mark stays.
    if (std::exchange(m_hasChosenTab, true) || tab != 0)
        markTab(tab, false);
    for (MessagePage* page : m_pages)
        page->setVisible(page == m_pages[tab]);
    // The first tab is also chosen as the dialog opens, before anything has been read.
    if (const int previous = std::exchange(m_currentTab, tab); previous != 0 || tab != 0)
        m_pages[previous]->SetMsgHasRead();
}

void MessageDlg::ShowItemDeleteBtn(bool show) {
    for (MessagePage* page : m_pages)
        page->ShowItemDeleteBtn(show);
}

/*
 * Builds the frame that tabbed message dialogs share: a tab bar with a hidden mark on each tab,
 * and a trash toggle below the same title. The derived class supplies what happens on a tab change
 * and on the toggle, through two virtual methods.
 */
#include "hall/messages/MailboxDlg.h"

#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "engine/scene/Sprite.h"
#include "ui/widgets/CheckBoxMenuItemSprite.h"

using namespace engine;

bool MailboxDlg::init(const std::string& tabTitlesKey, float tabBarWidth) {
    CommonPopupDlgBase::init(POPUP_TYPE::TallTitleBar, popupSize::tall, POPUP_TITLE_TYPE::HangingTall);
    createTab(trList(tabTitlesKey), tabBarWidth);
    createTrash();
    // Needs the bar made by createTab, because the selection goes through m_tabs.
    setSelectedTab(0);
    return true;
}

void MailboxDlg::createTab(const std::vector<std::string>& titles, float width) {
    m_tabs = titleNode->add(makeTabBar(titles, width, [this](int tab) { OnTopTabChangeHandler(tab); }),
                            {.at = titleSize.at(anchor::top)});
    const float tabWidth = width / static_cast<float>(titles.size());
    // Counting from 1 gives each tab's right edge, and the mark sits 22 to the left of it. A bar
    // 580 wide with three titles puts the marks at about x = 171, 365 and 558, while their names
    // count from 0.
    for (std::size_t count = 1; count <= titles.size(); ++count)
        m_marks.push_back(m_tabs->add(create<Sprite>("message_page_tab_new_red_icon.png"),
                                      {.at = {tabWidth * static_cast<float>(count) - 22, m_tabs->height() * 0.75f},
                                       .scale = 0.8f,
                                       .z = 100,
                                       .name = fmt::format("mark{}", count - 1),
                                       .hidden = true}));
}

void MailboxDlg::createTrash() {
    m_trash = create<CheckBoxMenuItemSprite>(
        create<Sprite>("message_trash_btn_up.png"), nullptr, create<Sprite>("message_trash_btn_down.png"),
        [this] { ShowItemDeleteBtn(true); }, [this] { ShowItemDeleteBtn(false); });
    contentLayer->add(m_trash,
                      {.at = {45, contentSize.height + 70}, .anchor = anchor::topLeft, .z = 20, .name = "trash"});
}

// The toggle itself holds the mode, so rows that are loaded later can be brought into line with
// it.
bool MailboxDlg::isInDeleteMode() const {
    return m_trash->isChecked();
}

void MailboxDlg::markTab(int tab, bool isNew) {
    // A tab past the last mark is ignored; a negative one is not caught and must not be passed.
    if (tab < std::ssize(m_marks))
        m_marks[tab]->setVisible(isNew);
}

void MailboxDlg::requestMessages(std::string tag, int type, ApiCallback callback) {
    callApi(std::move(tag), "Message", "getmessage", {{"user_id", currentUserId()}, {"msg_type", type}},
            std::move(callback));
}

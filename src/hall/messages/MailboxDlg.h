#pragma once

#include "net/http/Api.h"
#include "ui/dialogs/CommonPopupDlgBase.h"
#include "ui/widgets/CommonTabControl.h"

class CheckBoxMenuItemSprite;

/// The frame of the message center and of the friends dialog: tabs that can be marked as new, and a trash toggle that
/// puts the rows into delete mode.
class MailboxDlg : public CommonPopupDlgBase {
public:
    /// As if the tab had been touched.
    void setSelectedTab(int tab) { m_tabs->setSelectedTab(tab); }

protected:
    bool init(const std::string& tabTitlesKey, float tabBarWidth);

    virtual void OnTopTabChangeHandler(int tab) = 0;
    virtual void ShowItemDeleteBtn(bool show) = 0;

    bool isInDeleteMode() const;
    void markTab(int tab, bool isNew);
    /// Type 0 asks for all.
    static void requestMessages(std::string tag, int type, ApiCallback callback);

private:
    void createTab(const std::vector<std::string>& titles, float width);
    void createTrash();

    CommonTabControl* m_tabs = nullptr;
    std::vector<Node*> m_marks;
    CheckBoxMenuItemSprite* m_trash = nullptr;
};

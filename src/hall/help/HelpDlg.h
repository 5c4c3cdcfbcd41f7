#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

/// Answers to common questions, and the levels. There is one for the whole run, so it opens as it was left.
class HelpDlg : public CommonPopupModelDlgBase {
public:
    static HelpDlg* create();
    bool init();

    /// A page on the stakes, and rows of terms with their explanations. No tab leads to them.
    static Node* CreateTechTermPage(engine::Size size);
    static std::vector<Node*> CreateTechTermPageItem(std::vector<std::string> terms, std::vector<std::string> texts);

protected:
    void onEnter() override;

private:
    void showPage(int index);

    std::vector<Node*> m_pages;
};

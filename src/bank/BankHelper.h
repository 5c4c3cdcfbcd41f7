#pragma once

#include "ui/widgets/ButtonEx.h"

class BankEntryButton : public ButtonEx {
public:
    /// Whether opening the bank adds that chips at the table can't be deposited.
    void setShowOutTableMoneyTips(bool show) { m_showsOutTableTip = show; }
    bool isCanShowOutTableMoneyTips() const { return m_showsOutTableTip; }

private:
    bool m_showsOutTableTip = false;
};

class BankHelper {
public:
    /// Asks for the bank's state, with the button switched off meanwhile, and then opens the first-use guide, the
    /// password check or the bank.
    static void openBank(engine::Widget* entry);

    static BankEntryButton* makeBankEntryButton(const std::string& iconNormal, const std::string& iconSelected,
                                                const std::string& buttonNormal, const std::string& buttonSelected,
                                                engine::Size minimumSize);
};

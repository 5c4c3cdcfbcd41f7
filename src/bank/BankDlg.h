#pragma once

#include "bank/BankDialog.h"

/// The bank's counter: a keypad for the amount to deposit or withdraw.
class BankDlg : public BankDialog {
public:
    std::int64_t amount() const { return m_amount; }

private:
    void wireWidgets() override;
    void selectTab(bool depositing);
    /// The most that the selected tab can move.
    std::int64_t limit() const;
    void typeDigit(int digit);
    void setAmount(std::int64_t amount);
    void createInputNums();
    void showBalances();
    void onEnterButton();
    void onMoved(const Answer& answer);

    bool m_depositing = true;
    std::int64_t m_amount = 0;
    Node* m_digits = nullptr;
};

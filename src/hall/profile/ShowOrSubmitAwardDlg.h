#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

namespace engine {
class TextField;
}

/// Shows goods that the player has won, and asks where to reach the winner. A contact given earlier is only shown.
class ShowOrSubmitAwardDlg : public CommonPopupModelDlgBase {
public:
    bool init(int prizeId, const std::string& goodsName, const std::string& pictureUrl, const std::string& phone,
              const std::string& email);

private:
    void addPicture(const std::string& url);
    /// Just below `above`.
    engine::TextField* addField(const Node& above, std::string name, std::string placeholder);
    void onBottomBtnClick();
    void applySaveUserInfoOfAward(int prizeId, const std::string& email, const std::string& phone);

    int m_prizeId = 0;
    bool m_hasContact = false;
    engine::TextField* m_emailField = nullptr;
    engine::TextField* m_phoneField = nullptr;
};

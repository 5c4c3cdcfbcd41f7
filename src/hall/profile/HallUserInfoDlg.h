#pragma once

#include "data/CurrentInfoHandler.h"
#include "hall/profile/NameEditboxDelegate.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

class UserInfoNewsBox;

/// The player's own card in the lobby: name, picture, chips, level, statistics and news, and the ways to the props and
/// the bank.
class HallUserInfoDlg : public CommonPopupModelDlgBase, public CurrentInfoHandler {
public:
    /// Fails without its layout.
    bool init();

    void handle_user_baseInfo_update(const UserBaseInfo& profile) override { updateValues(profile); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initNameEdit();
    void initLevelBadge();
    void initButtons();
    void initNewsBox();
    void updateValues(const UserBaseInfo& profile);
    void showChips(std::int64_t chips);
    void RequestDashboardData();
    void SaveUserNameInfo(const std::string& name);
    void onEditImage();
    void onShowProperty();

    Node* m_root = nullptr;
    NameEditboxDelegate m_nameField;
    UserInfoNewsBox* m_newsBox = nullptr;
};

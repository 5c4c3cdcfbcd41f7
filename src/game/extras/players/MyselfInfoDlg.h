#pragma once

#include "data/CurrentInfoHandler.h"
#include "game/extras/players/PlayerInfoDialog.h"

/// The player's own profile at the table, with the props that they own.
class MyselfInfoDlg : public PlayerInfoDialog, public CurrentInfoHandler {
public:
    bool init();

    void setGiftStoreCallback(std::function<void()> callback) { m_presentButton->setOnClick(std::move(callback)); }

    /// The position is that of its bottom right corner.
    static engine::Widget* makeBankButton(engine::Vec2 position);

    void handle_user_baseInfo_update(const UserBaseInfo& profile) override { updateInfo(profile); }
    void handle_user_prop_update(const std::vector<PropData>& props) override;

protected:
    void unregisterHandler() override;
};

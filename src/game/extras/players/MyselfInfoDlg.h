#pragma once

#include "data/CurrentInfoHandler.h"
#include "game/extras/players/PlayerInfoDialog.h"
#include "hall/rank/TraceCallback.h"

/// The player's own profile at the table, with the props that they own.
class MyselfInfoDlg : public PlayerInfoDialog, public CurrentInfoHandler {
public:
    /// Handed on to the friends dialog.
    TraceCallback traceCallback;

    bool init();

    void setGiftStoreCallback(std::function<void()> callback) { m_presentButton->setOnClick(std::move(callback)); }

    /// The position is that of its bottom right corner.
    static engine::Widget* makeBankButton(engine::Vec2 position);
    /// Runs with the friends dialog, once that has been opened.
    void setFriendDlgCallback(std::function<void(Node*)> callback) { m_onFriendDlg = std::move(callback); }

    void handle_user_baseInfo_update(const UserBaseInfo& profile) override { updateInfo(profile); }
    void handle_user_prop_update(const std::vector<PropData>& props) override;

protected:
    void unregisterHandler() override;

private:
    void openFriends();

    std::function<void(Node*)> m_onFriendDlg;
};

#pragma once

#include "data/CurrentInfoHandler.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

class PropDlgGiftsPage;
class PropDlgPropsPage;

/// The player's own gifts and props. It follows the player-state hub while it is on screen.
class PropDlg : public CommonPopupDlgBase, public CurrentInfoHandler {
public:
    bool init();
    /// Loads the gifts from the server, past the hub.
    void RequestData();

    void handle_user_gift_update(const std::vector<GiftData>& gifts) override;
    void handle_user_prop_update(const std::vector<PropData>& props) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    PropDlgGiftsPage* m_giftsPage = nullptr;
    PropDlgPropsPage* m_propsPage = nullptr;
};

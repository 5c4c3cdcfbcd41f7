#pragma once

#include "engine/widgets/Button.h"
#include "hall/rank/PlayerParts.h"
#include "hall/rank/TraceCallback.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

class UserLevelProgressSprite;

/// A ranked player's card, with buttons to send a gift and to make friends.
class FameFriendInfoDlg : public CommonPopupDlgBase {
public:
    /// Hears of a friend request that has succeeded, even after the card has closed.
    std::function<void(bool isFriend)> friendshipCallback;
    TraceCallback traceCallback;

    bool init();
    void setCommonData(const ListedPlayer& player);

protected:
    virtual void CreateTitle();
    virtual void CreateDownLayout();
    void addGiftButton(float shareOfWidth);

private:
    void CreateUpLayout();
    engine::Button* addRoundButton(const std::string& icon, const std::string& pressedIcon,
                                   const std::string& captionKey, float shareOfWidth);
    void setFriendShip(bool isFriend);
    void addFriendClicked();
    void onFriendAnswer(bool added);
    void sendGiftClicked();

    std::int32_t m_userId = 0;
    std::string m_playerName;
    PlayerHead* m_head = nullptr;
    IconText* m_nameLine = nullptr;
    UserLevelProgressSprite* m_level = nullptr;
    IconText* m_chips = nullptr;
    engine::Button* m_addFriendButton = nullptr;
};

/// The card of a player who is a friend already.
class MyFriendInfoDlg : public FameFriendInfoDlg {
    void CreateTitle() override;
    void CreateDownLayout() override { addGiftButton(0.5f); }
};

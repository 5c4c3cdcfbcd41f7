#pragma once

#include "data/HandlerTable.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

struct UserBaseInfo;
class UserLevelProgressSprite;

/// Another player at the table: their profile, the props to throw at them, and a switch for their chat. The table does
/// whatever is chosen here, through the callbacks.
class PlayerInfoDialog : public CommonPopupDlgBase {
public:
    using AmountCallback = std::function<void(std::int32_t userId, int amount)>;

    bool init(std::int32_t userId, const std::string& nickname, int amount);

    static std::vector<std::string> getProps();

    void setPropsCallback(std::function<void(const std::string& propName, std::int32_t userId)> callback);
    void setGivePresentCallback(AmountCallback callback);
    void setAddFriendCallback(std::function<void(std::int32_t userId)> callback);
    void setGiveChipsCallback(AmountCallback callback);

    void updateInfo(const UserBaseInfo& profile);

protected:
    /// The frame and the layout, with empty values.
    void initUI(std::int32_t userId, const std::string& nickname);
    /// Adds a button to the end of the props row.
    ButtonEx* addPropButton(const std::string& picture, const std::string& pressedPicture, float y, float scale = 1);
    void clearPropButtons();
    void setCaption(engine::Node* button, const std::string& key);
    virtual void unregisterHandler();

    void enableTouchesInside() override;
    void disableTouchesInside() override;
    void onExit() override;

    engine::Node* m_root = nullptr;
    engine::Widget* m_presentButton = nullptr;
    engine::Widget* m_secondButton = nullptr;
    /// Those that are disabled while the dialog opens and closes.
    std::vector<ButtonEx*> m_propButtons;

private:
    void askWhetherFriends();
    void makePropsSrollers(const std::vector<std::string>& names, bool withCost);
    void addCostLabel();
    void makeHidePlayerChatButton();
    void registerHandler();
    void showName(const std::string& nickname);

    std::int32_t m_userId = 0;
    int m_amount = 0;
    engine::Widget* m_addFriendButton = nullptr;
    engine::Node* m_bottomPanel = nullptr;
    UserLevelProgressSprite* m_levelBadge = nullptr;
    HandlerTarget m_profileTarget;
};

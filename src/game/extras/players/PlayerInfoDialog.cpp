/*
 * Builds the profile dialog from a layout file with placeholder values, and overwrites them when
 * updateInfo gets a profile. A press on a button goes to a callback that the table has set,
 * together with the user id and, for presents and chips, the amount given to init. init makes the
 * nodes before it asks about friendship or registers for the profile, because the answers write to
 * those nodes. onExit ends the registration.
 */
#include "game/extras/players/PlayerInfoDialog.h"

#include "app/ConfigHelpMgr.h"
#include "app/Format.h"
#include "app/ImageHelper.h"
#include "app/StringUtils.h"
#include "app/Tr.h"
#include "data/PlayerInfoMgr.h"
#include "data/player/PlayerBelongings.h"
#include "engine/layout/LayoutFile.h"
#include "game/extras/ChatHelper.h"
#include "game/table/GameData.h"
#include "hall/profile/ProfileTexts.h"
#include "net/http/HttpRequestHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/CheckBoxMenuItemSprite.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/UserLevelProgressSprite.h"

using namespace engine;

namespace {

constexpr Size kHead{152, 152};
constexpr float kFirstPropX = 24;
constexpr float kPropGap = 25.2f;

} // namespace

bool PlayerInfoDialog::init(std::int32_t userId, const std::string& nickname, int amount) {
    m_amount = amount;
    initUI(userId, nickname);
    setCaption(m_presentButton, "room.givePresent_info");
    setCaption(m_addFriendButton, "common.common_add_friend_label");
    m_secondButton->setVisible(false);
    askWhetherFriends();
    // The cost is shown only when no interact count is left; with a count of 1 or more the row
    // sits lower and has no label.
    makePropsSrollers(getProps(), playerBelongings().get_user_interact_count() <= 0);
    makeHidePlayerChatButton();
    registerHandler();
    return true;
}

// These are the names that PropsHelper::runAnimation accepts. makePropsSrollers also builds the
// picture files from them: daoju-1 gives daoju-1.png and daoju-1-1.png.
std::vector<std::string> PlayerInfoDialog::getProps() {
    return {"daoju-1", "daoju-2", "daoju-3", "daoju-4", "daoju-5", "daoju-6"};
}

void PlayerInfoDialog::initUI(std::int32_t userId, const std::string& nickname) {
    m_userId = userId;
    CommonPopupDlgBase::init(POPUP_TYPE::Plain, popupSize::plain, POPUP_TITLE_TYPE::None);
    m_root = getContainer()->add(loadLayout("views/RoomPlayerInfo.csb"), {.at = {10, 15}});
    m_presentButton = m_root->require<Widget>("Button_1");
    m_secondButton = m_root->require<Widget>("Button_2");
    m_addFriendButton = m_root->require<Widget>("Button_addfriend");
    // Stays hidden until askWhetherFriends learns that the two are not friends.
    m_addFriendButton->setVisible(false);
    m_bottomPanel = m_root->require("Panel_bottom");

    showName(nickname);
    m_root->require<Label>("Text_chips")->setText("0");
    m_root->require<Label>("Text_win")->setText("0.0%");
    m_root->require<Label>("Text_escape")->setText("0.0%");
    m_root->require<Label>("Text_uid")->setText(tr("common.common_uid", userId));

    // Text_lv only marks a place in the layout, so its position has to be read before it is
    // removed.
    Node* levelPlace = m_root->require("Text_lv");
    m_levelBadge = m_root->add(create<UserLevelProgressSprite>(198, 0, 0.0, 1.0),
                               {.at = levelPlace->position(), .anchor = anchor::left, .name = "Level_progress"});
    levelPlace->removeFromParent();
}

void PlayerInfoDialog::setCaption(Node* button, const std::string& key) {
    button->require<Label>("Text_info")->setText(tr(key));
}

void PlayerInfoDialog::showName(const std::string& nickname) {
    m_root->require<Label>("Text_name")->setText(longStringFormatShort(nickname, 36, 400));
}

void PlayerInfoDialog::askWhetherFriends() {
    // The reply may come after the dialog has closed, so the lambda holds a weak pointer to the
    // button and not the dialog itself. A button that is gone or off the scene is left alone.
    HttpRequestHelper::requestIsFriends(m_userId, [button = WeakPtr(m_addFriendButton)](int, bool areFriends) {
        if (button && button->isRunning() && !areFriends)
            button->setVisible(true);
    });
}

void PlayerInfoDialog::makePropsSrollers(const std::vector<std::string>& names, bool withCost) {
    clearPropButtons();
    for (const std::string& name : names) {
        // With a cost the buttons stand 15 higher, at 26 instead of 11, to make room for the
        // label.
        m_propButtons.push_back(addPropButton(name + ".png", name + "-1.png", withCost ? 26 : 11));
        m_propButtons.back()->setName(name);
    }
    if (withCost)
        addCostLabel();
}

ButtonEx* PlayerInfoDialog::addPropButton(const std::string& picture, const std::string& pressedPicture, float y,
                                          float scale) {
    auto* button = create<ButtonEx>("props-back.png", "props-back2.png");
    const Placement centred{.at = button->size().center(), .scale = scale};
    button->getNormalRender()->add(create<Sprite>(picture), centred);
    button->getSelectedRender()->add(create<Sprite>(pressedPicture), centred);
    // The child count is the place in the row, so the panel may hold nothing but these buttons.
    // With buttons 80 wide the third, index 2, stands at 24 + 2 * (80 + 25.2) = 234.4.
    const int index = static_cast<int>(m_bottomPanel->children().size());
    return m_bottomPanel->add(
        button,
        {.at = {kFirstPropX + index * (button->width() + kPropGap), y}, .anchor = anchor::bottomLeft, .tag = index});
}

void PlayerInfoDialog::clearPropButtons() {
    // The pointers go first, so that none is left to a button that has been removed.
    m_propButtons.clear();
    m_bottomPanel->removeAllChildren();
}

void PlayerInfoDialog::addCostLabel() {
    const auto& costs = ConfigHelpMgr::getInstance().get_room_prop_cost();
    // Prices are looked up by the blind as a whole number. A blind without an entry gets no label.
    if (const auto entry = costs.find(static_cast<int>(GameData::getInstance().getBlind())); entry != costs.end())
        m_root->add(makeLabel(tr("room.tips_interact_prop_cost", entry->second.at(1)), 18, {150, 134, 113}),
                    {.at = m_bottomPanel->position() + Vec2(0, 15)});
}

void PlayerInfoDialog::makeHidePlayerChatButton() {
    auto* toggle = m_root->add(
        create<CheckBoxButton>(create<Sprite>("chat_show_normal.png"), create<Sprite>("chat_show_selected.png"),
                               create<Sprite>("chat_hide_normal.png"), create<Sprite>("chat_hide_selected.png")),
        {.at = m_root->require("chat_show")->position(), .z = 300, .name = "chatSwitch"});
    const auto explain = [this, toggle](const std::string& key, float width) {
        TipsHelper::makePopTips(tr(key), toggle->toWorld(toggle->size().at(anchor::top)), this, width,
                                TipsHelper::PopDirection::Above);
    };
    toggle->setCallbackChecked([this, explain] {
        ChatHelper::getInstance().disablePlayerChatShow(m_userId);
        explain("user_info_detail_page.user_chatting_hide", 140);
    });
    toggle->setCallbackUnChecked([this, explain] {
        ChatHelper::getInstance().enablePlayerChatShow(m_userId);
        explain("user_info_detail_page.user_chatting_show", 200);
    });
    // Checked means hidden: the toggle starts unchecked while ChatHelper shows this user's chat,
    // and checked otherwise.
    ChatHelper::getInstance().isPlayerChatShow(m_userId) ? toggle->uncheck() : toggle->check();
}

// Reaches only the buttons that are in the row at the time of the call, so it has to come after
// init. Each button keeps its own copy of the callback and of its name.
void PlayerInfoDialog::setPropsCallback(std::function<void(const std::string&, std::int32_t)> callback) {
    for (ButtonEx* button : m_propButtons)
        button->setCallBack([this, callback, name = button->name()] {
            destroy();
            notify(callback, name, m_userId);
        });
}

void PlayerInfoDialog::setGivePresentCallback(AmountCallback callback) {
    // Unlike the other choices, this one leaves the dialog open.
    m_presentButton->setOnClick([this, callback = std::move(callback)] { notify(callback, m_userId, m_amount); });
}

void PlayerInfoDialog::setAddFriendCallback(std::function<void(std::int32_t)> callback) {
    m_addFriendButton->setOnClick([this, callback = std::move(callback)] {
        m_addFriendButton->setVisible(false);
        destroy();
        notify(callback, m_userId);
    });
}

void PlayerInfoDialog::setGiveChipsCallback(AmountCallback callback) {
    m_secondButton->setOnClick([this, callback = std::move(callback)] {
        destroy();
        notify(callback, m_userId, m_amount);
    });
}

void PlayerInfoDialog::updateInfo(const UserBaseInfo& profile) {
    showName(profile.name);
    // The icon already there stays when no picture exists for the value: sex 1 needs
    // user_sex_icon_1.png.
    if (const std::string icon = fmt::format("user_sex_icon_{}.png", profile.sex); hasPicture(icon))
        m_root->require<Sprite>("user_sex_icon")->setPicture(icon);
    m_root->require<Label>("Text_chips")->setText(convertAmount2StrNoTran(profile.chips));
    m_levelBadge->SetLevelValue(profile.level);
    m_levelBadge->SetLevelPercent(profile.exp, profile.expUpgrade);
    m_root->require<Label>("Text_win")->setText(winShareText(profile));
    m_root->require<Label>("Text_escape")->setText(escapeShareText(profile));
    // The callback works only on the sprite it is given, and brings a picture of any size to 152
    // by 152.
    ImageHelper::instance().updateUserHeadImage(m_root->require<Sprite>("Sprite_head"), profile.imageId, profile.userId,
                                                profile.headUrl, [](Sprite* head, bool) { head->stretchTo(kHead); });
}

void PlayerInfoDialog::registerHandler() {
    // The lambda holds a bare this, so the registration must end before the dialog does.
    // unregisterHandler finds it again by the same user id and m_profileTarget.
    PlayerInfoMgr::instance().regesterBaseInfo(m_userId, m_profileTarget,
                                               [this](const UserBaseInfoS& profile) { updateInfo(profile); });
}

void PlayerInfoDialog::unregisterHandler() {
    PlayerInfoMgr::instance().unRegesterBaseInfo(m_userId, m_profileTarget);
}

void PlayerInfoDialog::enableTouchesInside() {
    for (ButtonEx* button : m_propButtons)
        button->setEnabled(true, true);
}

void PlayerInfoDialog::disableTouchesInside() {
    for (ButtonEx* button : m_propButtons)
        button->setEnabled(false, true);
}

// unregisterHandler is virtual, so a subclass that registered elsewhere undoes its own
// registration here.
void PlayerInfoDialog::onExit() {
    unregisterHandler();
    CommonPopupDlgBase::onExit();
}

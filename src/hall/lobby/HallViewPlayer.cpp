/*
 * Shows the player's data on the lobby's panels: head, name, chips and the marks for news and
 * waiting awards. The handlers registered in listenToPlayer pass fresh data to small setters,
 * which startSession and onEnter also call with stored values. The setters only touch nodes of the
 * layout, so they can be repeated freely.
 */
#include "app/Format.h"
#include "app/ImageHelper.h"
#include "app/StringUtils.h"
#include "data/CurrentUser.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "hall/lobby/HallView.h"

using namespace engine;

namespace {

constexpr Size kHeadSize{75, 75};

void showAwardWaiting(Node& button, const std::string& movement, bool waiting) {
    auto* icon = button.require<Armature>("Armature");
    auto* shine = button.require<Armature>("Arm_shine");
    shine->setVisible(waiting);
    // A waiting award loops both animations; otherwise the icon rests on its first frame and the
    // hidden shine stops playing.
    if (waiting) {
        icon->play(movement, true);
        shine->play("Animation1", true);
    } else {
        icon->goToFrame(0);
        shine->stop();
    }
}

} // namespace

void HallView::handle_user_baseInfo_update(const UserBaseInfo& profile) {
    showHead(profile);
    auto* name = m_bottomPanel->require<Label>("Text_name");
    // The name is cut to fit the font size and a share of the view: a width of 1136 leaves 249.92
    // - 20, cut down to 229.
    name->setText(
        commUserNameToShort(profile.name, static_cast<int>(name->fontSize()), static_cast<int>(width() * 0.22f - 20)));
    showChips(profile.chips);
}

void HallView::showHead(const UserBaseInfo& profile) {
    auto* head = m_bottomPanel->require<Sprite>("Sprite_head");
    // This shows until a photo has come, and for good if none does.
    head->setPicture(profile.sex == 0 ? "user_head_img_default_male.png" : ImageHelper::kDefaultFrame);
    // The size is fixed after each change of picture, here for the default and in the callback for
    // the photo, so that pictures of any size fill the same 75 by 75 square.
    head->stretchTo(kHeadSize);
    ImageHelper::instance().updateMyselfHeadImage(head, [](Sprite* sprite, bool) { sprite->stretchTo(kHeadSize); });
}

void HallView::showChips(std::int64_t chips) {
    constexpr float kRoomForIconAndMargin = 32 + 10;
    auto* text = m_bottomPanel->require<Label>("Text_money");
    text->setText(convertAmount2StrTran(chips));
    Node* back = m_bottomPanel->require("money_back");
    // The backing follows the text, so the text must be set first: a label 100 wide gets a backing
    // of 142, at an unchanged height.
    back->setSize({text->width() + kRoomForIconAndMargin, back->height()});
}

void HallView::setNewMsgTip(bool shown) {
    m_bottomPanel->require("Button_msg/sp_tip")->setVisible(shown);
}

void HallView::setNewFeedBackTip(bool shown) {
    m_bottomPanel->require("Button_setting/sp_tip")->setVisible(shown);
}

void HallView::setActivityShine(bool shown) {
    m_centerPanel->require("Sprite_activity_shine")->setVisible(shown);
}

void HallView::setNewAwardTipStatus(const FreeChipDatas& awards) {
    // The award fields are compared as numbers, and 1 or more means that one is waiting. The two
    // buttons are judged separately, so one can shine while the other rests.
    showAwardWaiting(*m_topPanel->require("Button_login"), "chest", awards.loginAward >= 1);
    showAwardWaiting(*m_topPanel->require("Button_sign"), "Sign in board", awards.signAward >= 1);
}

void HallView::handle_activity_config_msg(const ActivityRankAwardAndConfigData& config) {
    setActivityRoomlistFlag(config.hasRankAct());
}

void HallView::setActivityRoomlistFlag(bool shown) {
    // The tag is a child of the classic room list's button, so it moves and fades with it.
    m_centerPanel->require("Button_tamo_roomlist/rank_tag")->setVisible(shown);
}

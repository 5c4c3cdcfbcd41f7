/*
 * Lays out a player's card and handles its gift and friend buttons. init builds the nodes, calling
 * the virtual CreateTitle and CreateDownLayout so that a subclass can give the card another title
 * and other buttons. setCommonData then fills the nodes for one player and has to come after init.
 * The friend button's state always goes through setFriendShip, both when data arrives and around a
 * friend request.
 */
#include "hall/rank/FameFriendInfoDlg.h"

#include "app/Format.h"
#include "app/StringUtils.h"
#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "engine/core/Notify.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "net/http/HttpRequestHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/UserLevelProgressSprite.h"

using namespace engine;

namespace {

constexpr float kHeadSide = 150;
constexpr float kTextX = 214;
constexpr int kNameSize = 32;
constexpr float kButtonAreaBottom = 38;
constexpr float kButtonAreaHeight = 122;

} // namespace

bool FameFriendInfoDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::medium, POPUP_TITLE_TYPE::Standing);
    setBackBtnEnable(true);
    CreateTitle();
    CreateUpLayout();
    contentLayer->add(
        create<NineSlice>("dlgbg-d-003.png", Size(contentSize.width - 10, kButtonAreaHeight), Rect(4, 4, 4, 4)),
        {.at = {contentSize.width / 2, kButtonAreaBottom}, .anchor = anchor::bottom});
    CreateDownLayout();
    return true;
}

void FameFriendInfoDlg::CreateTitle() {
    addTitle(tr("fame.card_title"), 28, TitleFace::Bold);
}

void MyFriendInfoDlg::CreateTitle() {
    titleNode->add(create<Sprite>("friend_info_title.png"), {.at = titleSize.center()});
}

void FameFriendInfoDlg::CreateUpLayout() {
    float top = contentSize.height - 24;
    // The centre at 99 with a side of 150 leaves 24 on the left, the same as above the head. Its
    // right edge is at 174, 40 before the text.
    m_head = contentLayer->add(create<PlayerHead>(kHeadSide), {.at = {99, top - kHeadSide / 2}});
    m_head->addFrame("head_bottom-2.png", {8, 8, 2, 2}, 2);

    m_nameLine = create<IconText>(sexIconOf(0), makeLabel(" ", kNameSize, ink::body), 16.f);
    m_level = create<UserLevelProgressSprite>(198, 0, 0.0, 1.0);
    m_chips = makeAmount("fame_item_gold_icon.png", 32, {145, 16, 21}, 16);
    // The lines are stacked once, by their height now and a gap of 24; setCommonData changes what
    // they show but not where they stand.
    for (Node* line : std::initializer_list<Node*>{m_nameLine, m_level, m_chips}) {
        contentLayer->add(line, {.at = {kTextX, top}, .anchor = anchor::topLeft});
        top -= line->height() + 24;
    }
}

void FameFriendInfoDlg::CreateDownLayout() {
    // A quarter and three quarters of the width are the middles of the two halves.
    addGiftButton(0.25f);
    m_addFriendButton = addRoundButton("fame_follow.png", "fame_follow_select.png", "fame.add_friend", 0.75f);
    m_addFriendButton->setName("addFriend");
    // This picture belongs to the disabled look, so it appears when setFriendShip disables the
    // button.
    m_addFriendButton->disabledLook()->add(create<Sprite>("fame_followed.png"),
                                           {.at = m_addFriendButton->size().center()});
    m_addFriendButton->setOnClick([this] { addFriendClicked(); });
}

void FameFriendInfoDlg::addGiftButton(float shareOfWidth) {
    Button* button = addRoundButton("fame_gift.png", "fame_gift_select.png", "fame.present_gift", shareOfWidth);
    button->setName("sendGift");
    button->setOnClick([this] { sendGiftClicked(); });
}

Button* FameFriendInfoDlg::addRoundButton(const std::string& icon, const std::string& pressedIcon,
                                          const std::string& captionKey, float shareOfWidth) {
    // The caption stands 3 above the bottom of the button area, at 41, and the button stands on
    // the caption. With a caption 30 high the button begins at 71.
    const Vec2 foot(contentSize.width * shareOfWidth, kButtonAreaBottom + 3);
    const Label* caption =
        contentLayer->add(makeLabel(tr(captionKey), 24, {112, 68, 15}), {.at = foot, .anchor = anchor::bottom});
    auto* button = contentLayer->add(create<Button>("btbg-A-010.png", "btbg-A-010-2.png", "btbg-A-011.png"),
                                     {.at = foot + Vec2(0, caption->height()), .anchor = anchor::bottom});
    button->normalLook()->add(create<Sprite>(icon), {.at = button->size().center()});
    button->pressedLook()->add(create<Sprite>(pressedIcon), {.at = button->size().center()});
    return button;
}

void FameFriendInfoDlg::setCommonData(const ListedPlayer& player) {
    // Must be set before setFriendShip below, which compares it with the current user.
    m_userId = player.userId;
    m_playerName = player.name;
    m_level->SetLevelValue(convertStrToInt(player.level));
    m_level->SetLevelPercent(static_cast<double>(player.exp), static_cast<double>(player.expUpgrade));
    m_head->show(player);
    m_nameLine->setIcon(sexIconOf(player.sex));
    // Only the shown name is cut to half the width of the card; m_playerName stays whole for the
    // tips.
    m_nameLine->setText(commUserNameToShort(player.name, kNameSize, static_cast<int>(contentSize.width / 2)));
    m_chips->setText(convertAmount2StrTran(player.chips));
    setFriendShip(player.isFriend);
}

void FameFriendInfoDlg::setFriendShip(bool isFriend) {
    // A card whose CreateDownLayout adds only the gift button, as in MyFriendInfoDlg, has no
    // friend button.
    if (!m_addFriendButton)
        return;
    // Players can't befriend themselves, so the button is disabled on their own card as well.
    const bool canAsk = !isFriend && m_userId != currentUserId();
    m_addFriendButton->setEnabled(canAsk);
    m_addFriendButton->setBright(canAsk);
}

void FameFriendInfoDlg::addFriendClicked() {
    // Disables the button before the request is sent, so that a second tap can't send another. If
    // the request fails, onFriendAnswer enables it again.
    setFriendShip(true);
    // The strong reference keeps the card alive until the answer, even if it has been closed.
    HttpRequestHelper::requestAddFriends(m_userId, [self = RefPtr(this)](bool added) { self->onFriendAnswer(added); });
}

void FameFriendInfoDlg::onFriendAnswer(bool added) {
    TipsHelper::makeTips(tr(added ? "message.addFriend_succuss_tips" : "message.addFriend_fail_tips", m_playerName));
    setFriendShip(added);
    // The callback hears of success only; a failure shows just the tip.
    if (added)
        notify(friendshipCallback, true);
}

void FameFriendInfoDlg::sendGiftClicked() {
    // Uses the id from setCommonData, which is 0 until that has run.
    GiftStoreDlg::createOfOtherInHall(m_userId)->showOnScene();
}

/*
 * Shows one message as a row and carries out what its button offers. A row can be given another
 * message at any time through SetMsgItemData, so the replies to its requests carry the message's
 * id and are dropped once the row shows a different one or has left the scene. Icon, badge, text,
 * time and action button sit in m_content, which slides aside in delete mode, while the stripe and
 * the delete button stay in place.
 */
#include "hall/messages/MessageListItem.h"

#include "app/ImageHelper.h"
#include "app/Language.h"
#include "app/StringUtils.h"
#include "engine/scene/Director.h"
#include "hall/LobbyTimes.h"
#include "hall/profile/RechargeCardAwardDlg.h"
#include "hall/profile/ShowOrSubmitAwardDlg.h"
#include "net/http/HttpRequestHelper.h"
#include "ui/ZOrder.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kHeight = 120;
constexpr float kMiddle = kHeight / 2;
constexpr float kMargin = 32;
constexpr float kGap = 20;
constexpr float kIconSide = 66;
// The text and the "new" badge are laid out by a column wider than the icon, so that the badge, which starts from the
// column's middle, ends before the text does.
constexpr float kIconColumn = 80;
constexpr Size kButtonSize{152, 64};
/// The content's place in delete mode, which leaves the delete button over the icon's margin.
constexpr float kDeleteModeX = 16;

// Any type other than system and interaction gets the friend icon.
const char* iconOf(int type) {
    if (type == MessageData::kSystem)
        return "message_system_icon.png";
    return type == MessageData::kInteraction ? "message_interactive_icon.png" : "message_friend_icon.png";
}

void ShowAwardAnimation(std::uint64_t amount) {
    CoinsFalling* coins = CoinsFalling::create();
    // The coins may already be on the scene from an earlier award; they are added only when they
    // are not, and then play the new amount.
    if (!coins->isRunning())
        runningScene()->add(coins, {.z = zOrder::dialog});
    coins->show(amount, lobbyTimes::kAwardCoinsSeconds);
}

} // namespace

bool MessageListItem::init(float width, int index) {
    Layout::init({width, kHeight});
    m_stripe = add(makeRowStripe(index, size()), {.anchor = anchor::bottomLeft, .name = "BACK"});
    // Must exist before the helpers below, which add their parts to it.
    m_content = add(create<Node>());
    addIconAndBadge();
    addTextsAndButton();
    addDeleteButton();
    return true;
}

void MessageListItem::addIconAndBadge() {
    // The word is made first because the badge is cut to its width: a word 40 wide gives a badge
    // 60 wide.
    Label* word =
        create<Label>(tr("common.common_new_label"), Language::instance().getAlphaFont(), 18.f, Color(250, 244, 239));
    m_badge =
        m_content->add(create<NineSlice>("message_item_new_icon.png", Size(word->width() + 20, 30), Rect(20, 4, 9, 2)),
                       {.at = {kMargin + kIconColumn / 2, kMiddle + kIconSide / 2 - 10},
                        .anchor = anchor::bottomLeft,
                        .z = 1,
                        .name = "new"});
    m_badge->add(word, {.at = {m_badge->width() / 2, 7}, .anchor = anchor::bottom});
}

void MessageListItem::addTextsAndButton() {
    // The time and the button share this place, and offerAction shows one of them.
    const Vec2 buttonCenter(width() - kMargin - kButtonSize.width / 2, kMiddle);
    m_time = m_content->add(makeLabel("", 20, {215, 81, 23}), {.at = buttonCenter, .name = "time"});
    m_actionButton = m_content->add(makeButton(tr("message.message_receive_btn_text"),
                                               {.size = kButtonSize, .fontSize = 24}, [this] { onAction(); }),
                                    {.at = buttonCenter, .name = "action", .hidden = true});

    constexpr float kTextX = kMargin + kIconColumn + kGap;
    m_text = m_content->add(makeLabel(tr("message.message_label"), 28, ink::brown),
                            {.at = {kTextX, kMiddle}, .anchor = anchor::left});
    // The text ends kGap before the button, which is placed first for that reason. In a row 800
    // wide the button starts at 800 - 32 - 152 = 616 and the text at 32 + 80 + 20 = 132, which
    // leaves a box of 616 - 20 - 132 = 464.
    m_text->setBox({m_actionButton->boundingBox().x - kGap - kTextX, kHeight});
    m_text->setAlign(Align::Left, VerticalAlign::Center);
}

void MessageListItem::addDeleteButton() {
    m_deleteButton = add(create<Button>("message_delete_btn.png"), {.at = {24, kMiddle}, .name = "delete"});
    // The button starts as the delete mode leaves it. With FadesTheButton it stays visible at
    // opacity 0, so being disabled is what keeps it from taking clicks.
    m_deleteButton->setOpacity(0);
    m_deleteButton->setEnabled(false);
    m_deleteButton->setOnClick([this] { deleteMessage(); });
    // The slide needs both nodes when it is constructed, hence the optional. ShowDeleteBtn and
    // HideDeleteBtn use it unchecked and rely on init having run.
    m_deleteMode.emplace(m_content, m_deleteButton, DeleteSlide::Leaving::FadesTheButton);
}

void MessageListItem::SetMsgItemData(const MessageData& message) {
    // Stored first, because showIcon and actionCaptionKey read the message from the member.
    m_message = message;
    m_text->setText(message.content);
    m_time->setText(message.time);
    m_badge->setVisible(message.unread);
    showIcon();
    offerAction(actionCaptionKey());
}

// Each message gets a new sprite, so that a slow picture can't land on the message that came after.
void MessageListItem::showIcon() {
    m_content->removeChild("icon");
    auto* icon = m_content->add(create<Sprite>(iconOf(m_message.type)),
                                {.at = {kMargin + kIconSide / 2, kMiddle}, .name = "icon"});
    // Without a picture of its own, the message keeps the icon of its type at its natural size.
    if (m_message.imageUrl.empty())
        return;
    ImageHelper::instance().updateSpriteImage(
        icon, m_message.imageUrl, fmt::format("message_icon_{}.png", m_message.id), [](Sprite* sprite, bool found) {
            // A picture that can't be had is replaced by the friend icon, whatever the message's
            // type. Both results are fitted into the icon's square.
            if (!found)
                sprite->setPicture(iconOf(MessageData::kFriend));
            sprite->fitInto({kIconSide, kIconSide});
        });
}

// Null means that there is no button and the time shows instead. The type decides first:
// interaction messages offer an untaken award, and friend messages offer friendship unless it
// exists already. For the rest the button type counts, so goods with a state of 0 read as an award
// to get, and with any other state as one to check.
const char* MessageListItem::actionCaptionKey() const {
    if (m_message.type == MessageData::kInteraction)
        return hasAward() ? "common.common_get_award_label" : nullptr;
    if (m_message.type == MessageData::kFriend)
        return m_message.isFriend ? nullptr : "common.common_add_friend_label";
    if (m_message.buttonType == MessageData::kGoods)
        return m_message.info.state ? "common.common_check_label" : "common.common_get_award_label";
    return m_message.buttonType == MessageData::kRechargeCard ? "common.common_check_label" : nullptr;
}

void MessageListItem::offerAction(const char* captionKey) {
    m_actionButton->setVisible(captionKey != nullptr);
    m_time->setVisible(captionKey == nullptr);
    if (captionKey)
        m_actionButton->setTitle(tr(captionKey));
}

// The order of the tests matters. An untaken award is claimed before anything else is considered,
// and adding a friend is what remains when no prize applies. Goods open the same dialog under
// either of their captions.
void MessageListItem::onAction() {
    const MessageData::Info& prize = m_message.info;
    if (hasAward())
        ReceiveAward();
    else if (m_message.buttonType == MessageData::kRechargeCard)
        create<RechargeCardAwardDlg>(
            tr("christmas_activity.christmas_activity_get_award_dlg_top_content2", prize.goodsName),
            m_message.cardNumber)
            ->showOnScene();
    else if (m_message.buttonType == MessageData::kGoods)
        create<ShowOrSubmitAwardDlg>(prize.id, prize.goodsName, prize.imageUrl, prize.tel, prize.email)->showOnScene();
    else if (!m_message.isFriend)
        AddFriend();
}

void MessageListItem::ReceiveAward() {
    // Hidden while the request is under way, so that a second press can't send a second claim. A
    // failed reply brings the button back.
    m_actionButton->setVisible(false);
    // The id is captured by value, since m_message may hold another message when the reply comes.
    // The reference keeps the row alive until then.
    callApi("getMsgAward", "Message", "getmessageaward", {{"msg_id", m_message.id}},
            [self = RefPtr(this), id = m_message.id](const HttpResponseData& reply) {
                if (self->shows(id))
                    self->onAwardReply(reply);
            });
}

void MessageListItem::onAwardReply(const HttpResponseData& reply) {
    if (!reply.ok()) {
        m_actionButton->setVisible(true);
        return TipsHelper::makeTips(tr("message.get_msg_award_faile"));
    }
    // In a good reply this field carries the amount as text: "0" means that the award was taken
    // before, while "500" drops coins for 500 and names that amount in the tip.
    if (reply.success == "0")
        return TipsHelper::makeTips(tr("common.common_award_has_received"));
    const std::uint64_t amount = convertStrToi64(reply.success);
    ShowAwardAnimation(amount);
    offerAction(nullptr);
    TipsHelper::makeTips(tr("message.get_msg_award_succuss", amount));
}

void MessageListItem::AddFriend() {
    m_actionButton->setVisible(false);
    HttpRequestHelper::requestAddFriends(m_message.friendId, [self = RefPtr(this), id = m_message.id](bool added) {
        if (!self->shows(id))
            return;
        // Success puts the time in the button's place; failure works out the caption again and so
        // brings the button back.
        self->offerAction(added ? nullptr : self->actionCaptionKey());
        TipsHelper::makeTips(
            tr(added ? "message.addFriend_succuss_tips" : "message.addFriend_fail_tips", self->m_message.friendId));
    });
}

void MessageListItem::deleteMessage() {
    // No callback is passed, so the row starts to leave without waiting for the server's answer.
    callApi("deleteMsg", "Message", "delmessage", {{"msg_id", m_message.id}});
    notify(m_onDelete);
}

void MessageListItem::ShowDeleteBtn() {
    // The icon's left edge moves from 32 to 48, which makes room for the delete button at 24.
    m_deleteMode->enter(kDeleteModeX);
}

void MessageListItem::HideDeleteBtn() {
    m_deleteMode->leave();
}

void MessageListItem::setStripe(int index) {
    m_stripe->swapPicture(rowStripePicture(index));
}

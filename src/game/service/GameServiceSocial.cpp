/*
 * Carries what players do to each other at a table: chat, faces, props, gifts, chips and
 * friendships. An action of my own is shown on my view straight away, or once it is paid for, and
 * is sent to the server as well, so several of the handlers for incoming messages skip my own
 * echo. Extras that cost chips pass through payWithChips(), which acts only after the API has
 * accepted the payment. Advanced faces, new friendships and gift changes have no command of their
 * own and travel as JSON inside a transmit message, told apart by its kind.
 */
#include "activity/center/GameCountManager.h"
#include "app/CommonCustomEventType.h"
#include "app/Format.h"
#include "app/ImageHelper.h"
#include "app/Language.h"
#include "app/cipher/BaseTool.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/PlayerInfoMgr.h"
#include "data/player/PlayerBelongings.h"
#include "data/player/PlayerProfile.h"
#include "data/records/GiftStoreUserBuyGiftSuccessData.h"
#include "data/records/PropData.h"
#include "data/records/RelayRecords.h"
#include "game/extras/ChatHelper.h"
#include "game/extras/ComunicationLayer.h"
#include "game/service/GameService.h"
#include "game/table/GameData.h"
#include "game/table/GameView.h"
#include "net/http/HttpRequestHelper.h"
#include "net/http/HttpServerMsgHandler.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr int kBearFaceCardId = 7000;
constexpr int kInteractCardId = 8000;

/// The phrases and faces are named "kind-number".
std::optional<std::string> numberIn(const std::string& name) {
    // Splits at the first dash: "face-12" gives "12", and a name without a dash gives nothing, on
    // which the callers drop the action.
    const auto dash = name.find('-');
    return dash == name.npos ? std::nullopt : std::optional(name.substr(dash + 1));
}

/// Empty for a number that we have no phrase for.
std::string phrase(const std::string& number) {
    return Language::instance().getStringByKey("room.liaotian-" + number, "");
}

std::int32_t toInt(const std::string& decimal) {
    return static_cast<std::int32_t>(BaseTool::atoi64(decimal));
}

/// Reports how many such cards are left, if the server says.
void useCards(int cardId, int count, std::function<void(std::int32_t left)> onUsed) {
    callApi("getUserProp", "Props", "useprop", {{"card_id", cardId}, {"card_count", count}},
            [onUsed](const HttpResponseData& reply) {
                // Without a number in the reply onUsed is not called, and the stored count stays
                // as it was.
                if (const auto left = decodeRecord<PropUseReply>(reply.result()).cardsLeft)
                    onUsed(toInt(*left));
            });
}

// Announces a changed copy of the list at once, so that listeners need not wait for the API. The
// count that decides between card and chips is set later, by the answer in flushInteractCount().
void takeOneInteractCard() {
    std::vector<PropData> props = playerBelongings().get_user_props();
    for (PropData& prop : props)
        if (prop.cardType == PropData::kInteractCard)
            --prop.count;
    playerHub().notify_event(std::move(props));
}

} // namespace

void GameService::listenToSocialEvents() {
    m_listeners.listenAlone(TableEvent::kPlayerInfo, [this](int userId) { showPlayerInfoDlg(userId); });
    m_listeners.listenAlone(TableEvent::kPlayerGiftStore,
                            [this](const UserInfo& player) { onPlayerGiftStoreClick(player.userId); });
    m_listeners.listenAlone(TableEvent::kShowFace, [this](int faceId) {
        // A face that comes too soon is dropped, not queued. Advanced faces use the same throttle,
        // while chat has one of its own.
        if (m_faceThrottle.pass())
            m_facade.send_QB_CMD_APPLY_FACESHOW(static_cast<std::uint8_t>(faceId));
    });
    m_listeners.listenAlone(TableEvent::kShowChat, [this](const std::string& text, int kind) {
        if (m_chatThrottle.pass())
            m_facade.send_QB_CMD_APPLY_CHAT(text, static_cast<std::int8_t>(kind));
    });
    m_listeners.listenAlone(CommonCustomEventType::GIFT_STORE_USER_BUY_GIFT_SUCCESS,
                            [this](const GiftStoreUserBuyGiftSuccessData& bought) {
                                m_view->onPlayerPresentGift(m_mySeat, seatsOf(bought.userIdList), bought.giftData);
                                m_facade.send_QB_CMD_APPLY_PRESENT_GIFT(bought.userIdList, bought.giftData);
                            });
    m_listeners.listenAlone(kMyselfBaseInfoChangeEvent,
                            [this](const GiftData& gift) { send_apply_my_gift_change(gift); });
}

// Shows the line on my seat and raises the event that sends it. A preset comes as a name such as
// "chat-3": the number "3" is what is sent, and the view shows the phrase under "room.liaotian-3".
void GameService::sendChat(std::string text, bool preset) {
    if (preset) {
        const auto number = numberIn(text);
        if (!number)
            return;
        text = *number;
    }
    m_view->showChat(m_mySeat, preset ? phrase(text) : text);
    // Kind 0 marks typed text. For a preset the others receive the number alone and look the
    // phrase up in their own language.
    events().raise(TableEvent::kShowChat, Language::instance().dealWithChatContent(text), preset ? kChatPhrase : 0);
}

void GameService::ON_QB_CMD_PLAYER_CHAT(const QB_PlayerChat_Request& chat) {
    // Has to precede at(), since a message may name a seat that is empty by now.
    if (!m_players.contains(chat.seat))
        return;
    const UserInfo& sender = m_players.at(chat.seat);
    const std::string text = chat.kind == kChatPhrase ? phrase(chat.text) : chat.text;
    // An empty text also means a preset number for which we have no phrase, so there is nothing to
    // show or record.
    if (text.empty() || !ChatHelper::getInstance().isPlayerChatShow(sender.userId))
        return;
    // sendChat() has shown my own line already, but the record gets it only here, when the server
    // sends it back.
    if (chat.seat != m_mySeat)
        m_view->showChat(chat.seat, text);
    m_chatLayer->addChatRecordNews(sender, isMe(sender.userId), text);
}

// A common face is free and plays at once. An advanced one is paid for first, so neither the
// animation nor the message starts before the payment is accepted.
void GameService::sendFace(FaceEmotionType type, const std::string& name) {
    const auto number = numberIn(name);
    if (!number)
        return;
    const int faceId = toInt(*number);
    if (type == FaceEmotionType::Common) {
        m_view->playCommonFaceAnimation(m_mySeat, faceId);
        return events().raise(TableEvent::kShowFace, faceId);
    }
    payWithChips(Extra::Face, [this, faceId] {
        m_view->playAdvancedFaceAnimation(m_mySeat, faceId);
        if (m_faceThrottle.pass())
            send_apply_show_advanced_face(faceId);
    });
}

void GameService::ON_QB_CMD_PLAYER_FACESHOW(const QB_PlayerFaceShow_Request& face) {
    if (face.seat != m_mySeat && m_players.contains(face.seat))
        m_view->playCommonFaceAnimation(face.seat, face.faceId);
}

// Asks the API to charge for the extra and runs onPaid when the answer is 0. The strong reference
// held by the reply keeps the service alive until then, which is what lets callers capture a bare
// `this` in onPaid.
void GameService::payWithChips(Extra extra, std::function<void()> onPaid) {
    const GameData& room = GameData::getInstance();
    // Until the room's prices are known nothing can be charged, and the request is dropped without
    // a tip.
    const auto prices = room.prices();
    if (!prices)
        return;
    HttpRequestHelper::requestPropCostChip(playerProfile().get_room_id(), static_cast<int>(extra), room.getBlind(),
                                           extra == Extra::Face ? prices->face : prices->prop,
                                           [self = RefPtr(this), onPaid](int code, const std::int64_t*) {
                                               // Once the player has left the table, the answer
                                               // brings neither the extra nor a tip.
                                               if (!self->isAtTable())
                                                   return;
                                               if (code == 0)
                                                   onPaid();
                                               else
                                                   TipsHelper::makeTips(tr("room.tips_chips_not_enough"));
                                           });
}

// Not a mere question: a yes uses up one of the places in the throttle's window, so ask once for
// each throw.
bool GameService::getIsPropReady() {
    const bool ready = m_propThrottle.pass();
    if (!ready)
        TipsHelper::makeTips(tr("room.tips_too_many_prop"));
    return ready;
}

void GameService::applyInteractPropCallback(const std::string& propName, std::int32_t targetUserId) {
    // The target is checked first, so a throw at somebody who is not here does not use up a place
    // in the throttle.
    if (!playerOf(targetUserId) || !getIsPropReady())
        return;
    // Without a card the throw costs chips and waits for the payment. With one it happens at once,
    // and the API's answer only corrects the count.
    if (playerBelongings().get_user_interact_count() < 1)
        return payWithChips(Extra::Prop, [=, this] { throwProp(propName, targetUserId); });
    flushInteractCount(1);
    takeOneInteractCard();
    throwProp(propName, targetUserId);
}

void GameService::throwProp(const std::string& propName, std::int32_t targetUserId) {
    m_view->playPropAnimation(m_mySeat, getSeatidByUserid(targetUserId), propName);
    m_facade.send_QB_CMD_APPLY_USE_PROPS(targetUserId, propName);
    GameCountManager::getInstance().commonCountReport(STATISTICS_INTERACT_PROP, 1);
}

void GameService::ON_QB_CMD_PLAYER_USE_PROPS(const QB_PlayerUseProps_Request& prop) {
    const UserInfo* sender = playerOf(prop.senderUserId);
    const UserInfo* target = playerOf(prop.targetUserId);
    // My own throw was played by throwProp(). For the others, both players must still be here to
    // give the animation its two ends.
    if (sender && target && !isMe(sender->userId))
        m_view->playPropAnimation(sender->seatId, target->seatId, prop.propName);
}

void GameService::flushInteractCount(int count) {
    // The callback holds nothing of the table, so the new count is stored even if the player has
    // left meanwhile.
    useCards(kInteractCardId, count, [](std::int32_t left) {
        playerBelongings().set_user_interact_count(left);
        // With the last card gone the next throw costs chips, so the tip names the price.
        if (const auto prices = GameData::getInstance().prices(); prices && left <= 0)
            TipsHelper::makeTips(tr("room.tips_interact_prop_not_enough", prices->prop));
    });
}

void GameService::flushBearfaceCount(int count) {
    useCards(kBearFaceCardId, count, [](std::int32_t left) {
        playerBelongings().set_user_bearface_count(left);
        if (const auto prices = GameData::getInstance().prices(); prices && left <= 0)
            TipsHelper::makeTips(tr("room.tips_bearface_prop_not_enough", convertAmount2StrTran(prices->face)));
    });
}

void GameService::giveChips(std::int32_t userId, std::int64_t amount) {
    if (playerOf(userId))
        m_facade.send_QB_CMD_APPLY_PRESENT_CHIPS(userId, amount);
}

void GameService::ON_QB_CMD_PLAYER_PRESENT_GIFT(const QB_PlayerPresentGiftNewInter_Request& present) {
    // My own present was shown when the purchase succeeded.
    if (isMe(present.senderUserId))
        return;
    GiftData gift;
    gift.pictureId = present.giftId;
    gift.pictureUrl = ImageHelper::fromConfiguredHost(present.giftImageUrl);
    m_view->onPlayerPresentGift(getSeatidByUserid(present.senderUserId), seatsOf(present.receiverUserIds), gift);
}

// Plays the animation as soon as the player asks, before the API has answered; on_friend_added()
// then tells how it went.
void GameService::addFriend(std::int32_t userId) {
    const UserInfo* other = playerOf(userId);
    if (!other)
        return;
    m_view->playAddFriendAnimation(m_mySeat, other->seatId);
    // The callback takes a copy of the player's data, because the other may leave the table before
    // the answer comes and the pointer would no longer be good.
    HttpRequestHelper::requestAddFriends(
        userId, [self = RefPtr(this), other = *other](bool added) { self->on_friend_added(other, added); });
}

void GameService::on_friend_added(const UserInfo& other, bool added) {
    // Comes before the check of the table, since the friendship holds wherever the player is by
    // now.
    if (auto profile = PlayerInfoMgr::instance().getPlayerInfo(other.userId); profile && added) {
        profile->isFriend = true;
        PlayerInfoMgr::instance().setPlayerInfo(other.userId, *profile);
    }
    if (!isAtTable())
        return;
    TipsHelper::makeTips(tr(added ? "message.addFriend_succuss_tips" : "message.addFriend_fail_tips", other.name));
    if (!added)
        return;
    GameCountManager::getInstance().commonCountReport(STATISTICS_ADD_FRIEND, 1);
    // Only a friendship that was accepted is passed on, for the others to play it in
    // on_Rcv_player_add_friend().
    send_apply_add_friend(other.userId);
}

void GameService::send_apply_show_advanced_face(int faceId) {
    const auto body = JsonText::object({{"user_id", playerProfile().get_user_id()}, {"face_id", faceId}});
    m_facade.send_QB_CMD_APPLY_TRANSMIT_MESSAGE(TransmitKind::AdvancedEmoticon, body.text());
}

void GameService::send_apply_add_friend(std::int32_t friendId) {
    const auto body = JsonText::object({{"user_id", playerProfile().get_user_id()}, {"friend_id", friendId}});
    m_facade.send_QB_CMD_APPLY_TRANSMIT_MESSAGE(TransmitKind::AddFriend, body.text());
}

// Unlike the two bodies above, this one sends its numbers as text.
void GameService::send_apply_my_gift_change(const GiftData& gift) {
    const auto body = JsonText::object({{"gift_id", std::to_string(gift.pictureId)},
                                        {"gift_url", gift.pictureUrl},
                                        {"user_id", std::to_string(playerProfile().get_user_id())}});
    m_facade.send_QB_CMD_APPLY_TRANSMIT_MESSAGE(TransmitKind::GiftChange, body.text());
}

void GameService::ON_QB_CMD_PLAYER_TRANSMIT_MESSAGE(const QB_PlayerTransmitMessage_Request& relayed) {
    const Json body = Json::parse(relayed.content);
    // A kind without a case here is ignored.
    switch (relayed.kind) {
    case TransmitKind::AdvancedEmoticon:
        return on_Rcv_player_show_advanced_face(body);
    case TransmitKind::AddFriend:
        return on_Rcv_player_add_friend(body);
    case TransmitKind::GiftChange:
        return on_Rcv_player_gift_change(body);
    }
}

void GameService::on_Rcv_player_show_advanced_face(const Json& body) {
    RelayedFace face;
    if (!face.decode(body))
        return;
    // Face 0 counts as no face. The body names a user, not a seat, so the sender is looked up
    // among the players.
    if (const UserInfo* sender = playerOf(face.userId); sender && face.faceId != 0)
        m_view->playAdvancedFaceAnimation(sender->seatId, face.faceId);
}

void GameService::on_Rcv_player_add_friend(const Json& body) {
    RelayedFriendship friendship;
    if (!friendship.decode(body))
        return;
    const UserInfo* sender = playerOf(friendship.userId);
    const UserInfo* other = playerOf(friendship.friendId);
    // The animation joins two seats, so it is left out if either player is gone.
    if (sender && other)
        m_view->playAddFriendAnimation(sender->seatId, other->seatId);
}

void GameService::on_Rcv_player_gift_change(const Json& body) {
    RelayedGiftChange change;
    if (!change.decode(body))
        return;
    GiftData gift;
    gift.pictureId = change.pictureId;
    gift.pictureUrl = ImageHelper::fromConfiguredHost(change.pictureUrl);
    // A picture id of -1 with an empty address means no gift and is dropped, as is user 0. Either
    // part is enough: id -1 with an address still goes through.
    if (change.userId != 0 && (gift.pictureId != -1 || !gift.pictureUrl.empty()))
        PlayerInfoMgr::instance().notifyUserLastestGift(change.userId, gift);
}

/*
 * Turns the data center's notices into changes of the player's data, events and calls to the
 * screens. `init` enters the handlers in two tables, one keyed by command and one by the type of a
 * common notice; `notify_dc_event` and `notify_dc_common_event` look them up there. The handlers
 * are free functions without state of their own, and reach the player's parts, the hub and the
 * screens through global accessors.
 */
#include "app/Screens.h"
#include "app/StringUtils.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "data/player/PlayerTasks.h"
#include "net/http/HttpServerMsgHandler.h"

using namespace engine;

namespace {

using Notice = QB_UserCommNotify_Request;
using NoticeType = USER_COMMON_MSG_NOTIFY_TYPE;

// The notice brings new totals, not differences, so they replace the held amounts.
void onChipsChange(const QB_PlayerChipsChange_Request& change) {
    constexpr std::int8_t kReasonPurchase = 13;
    playerProfile().set_user_total_chips(static_cast<std::int64_t>(change.totalChips));
    playerProfile().set_user_out_room_chips(static_cast<std::int64_t>(change.chipsOutsideRoom));
    // Other reasons change the amounts without touching the store.
    if (change.reason == kReasonPurchase)
        screens().refreshStoreData();
}

void onCoinsChange(const QB_PlayerCoinsChange_Request& change) {
    playerProfile().set_user_coins(static_cast<std::int64_t>(change.coins));
}

void onUpgrade(const QB_PlayerUpgrade_Request& upgrade) {
    playerProfile().set_user_level(upgrade.level);
    playerProfile().set_user_exp(static_cast<std::int64_t>(upgrade.experience));
    playerProfile().set_user_exp_upgrade(static_cast<std::int64_t>(upgrade.nextLevelExperience));
}

void on_user_bankrupt_rcved(const QB_UserBankrupt_Request& notice) {
    events().raise(kShowBankruptDlgEvent, notice);
}

void on_user_gameover_rcved(const QB_PlayerGameOver_Request& game) {
    screens().countGameForActivities(game);
    // Counts the game on the held tasks using the current room type, so that type must still be
    // the one of the game just played. This result is available at once; the server's reply to the
    // request below then sets the same flag anew.
    playerTasks().evalTaskDatas();
    screens().countGameForFreeChips();
    playerTasks().checkNewTaskStatusByServer();
}

void onStillSeated(const QB_UserGameRoomInfo_Request& room) {
    // Passes on just the room's id, which is what the event carries.
    events().raise(kShowBackTableDlgEvent, room.roomId);
}

void onSystemMessage(const Notice&) {
    playerHub().notify_has_new_msg(true);
}

// The notice serves as a signal: the list is fetched from the server and not read from the notice.
void onGiftMessage(const Notice&) {
    HttpServerMsgHandler::queryUserGifts(playerProfile().get_user_id(), true);
}

// The content is a number in text form and becomes the activity center's value in the free-chips
// summary.
void onActivityAward(const Notice& notice) {
    playerHub().notify_free_chip_flag(&FreeChipDatas::activityCenter, convertStrToInt(notice.content));
}

void onBroadcast(const Notice& notice) {
    // Without a text under `msg` nothing is shown.
    if (const auto text = Json::parse(notice.content)["msg"].asString())
        screens().showBroadcast(*text);
}

void onNewActivity(const Notice&) {
    playerNotices().set_activity_flag(Activity_Flag::New);
}

// The count comes in the notice's `value`, not in its content.
void onFeedbackAnswered(const Notice& notice) {
    playerNotices().setHasNewFeedBack(notice.value);
}

} // namespace

// The hub registers itself as the target. Its `HandlerTarget` base is private, so `*this` converts
// to it only inside the class. As a target keeps its first handler for each key, a second call
// adds nothing.
void CurrentPlayerInfoMgr::init() {
    register_dc_notify_handler(QB_CMD_PLAYER_CHIPS_CHANGE, *this, &onChipsChange);
    register_dc_notify_handler(QB_CMD_PLAYER_COINS_CHANGE, *this, &onCoinsChange);
    register_dc_notify_handler(QB_CMD_PLAYER_UPGRADE, *this, &onUpgrade);
    register_dc_notify_handler(QB_CMD_USER_BANKRUPT, *this, &on_user_bankrupt_rcved);
    register_dc_notify_handler(QB_CMD_PLAYER_GAME_OVER, *this, &on_user_gameover_rcved);
    register_dc_notify_handler(QB_CMD_USER_GAME_ROOM_INFO, *this, &onStillSeated);

    register_dc_common_notify_handler(NoticeType::SystemMessage, *this, onSystemMessage);
    register_dc_common_notify_handler(NoticeType::GiftMessage, *this, onGiftMessage);
    register_dc_common_notify_handler(NoticeType::ActivityAward, *this, onActivityAward);
    register_dc_common_notify_handler(NoticeType::Broadcast, *this, onBroadcast);
    register_dc_common_notify_handler(NoticeType::NewActivity, *this, onNewActivity);
    register_dc_common_notify_handler(NoticeType::FeedbackAnswered, *this, onFeedbackAnswered);
}

// Removes what this target registered for the command; the handlers of other targets stay.
void CurrentPlayerInfoMgr::unRegister_dc_notify_handler(std::int32_t command, const HandlerTarget& target) {
    m_notifyHandlers.remove(command, target);
}

void CurrentPlayerInfoMgr::register_dc_common_notify_handler(NoticeType type, const HandlerTarget& target,
                                                             CommonNotifyHandler handler) {
    m_commonNotifyHandlers.addFirst(type, target, std::move(handler));
}

void CurrentPlayerInfoMgr::unRegister_dc_common_notify_handler(NoticeType type, const HandlerTarget& target) {
    m_commonNotifyHandlers.remove(type, target);
}

void CurrentPlayerInfoMgr::notify_dc_event(const QB_Message& message) {
    m_notifyHandlers.call(message.cmd, message);
}

void CurrentPlayerInfoMgr::notify_dc_common_event(const Notice& notice) {
    // The number from the notice is converted without a check, so it may match no enumerator.
    m_commonNotifyHandlers.call(NoticeType{notice.notifyType}, notice);
}

/*
 * Takes in news about the player, stores it in the player's data and passes it on to the handlers
 * registered for that kind. Storing comes before telling, so a handler that reads the player's
 * data sees the new state. News about an award also updates one value in the free-chips summary,
 * which is published before the award's own listeners are called. A new listener is served from
 * the held data or by a query to the server, depending on the event. The bankruptcy offer is
 * counted down here by a named timer that ticks once a second.
 */
#include "data/CurrentPlayerInfoMgr.h"

#include "app/CommonCustomEventType.h"
#include "data/CurrentPlayerInfo.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerBelongings.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "net/http/HttpServerMsgHandler.h"
#include "net/socket/DCServerMsgHandler.h"

using namespace engine;

namespace {

constexpr auto kBankruptcyTimer = "user_bankruptcy_store_discount_time_change";

// Relies on the statistics events standing in the same order as the periods, which count from 1:
// `StatMonth` is two after `StatDay` and gives 2 + 1 = 3.
UserStatType periodOf(UserInfoEvent event) {
    return UserStatType{static_cast<int>(event) - static_cast<int>(UserInfoEvent::StatDay) + 1};
}

} // namespace

CurrentPlayerInfoMgr::CurrentPlayerInfoMgr() {
    m_serverHandlers.push_back(std::make_unique<DCServerMsgHandler>());
    m_serverHandlers.push_back(std::make_unique<HttpServerMsgHandler>());
    // Runs once both handlers exist and are owned here. The hub's tables and timers are members,
    // so they are already built by then.
    for (const auto& handler : m_serverHandlers)
        handler->init();
}

void CurrentPlayerInfoMgr::initPropsMgr() {
    HttpServerMsgHandler::queryUserProps();
    set_my_gift_schedule();
}

void CurrentPlayerInfoMgr::register_event_handler(UserInfoEvent event, CurrentInfoHandler& handler, bool query) {
    using enum UserInfoEvent;
    // The handler is its own target, so `remove_event_handler` finds the entry by the same object.
    m_listeners.add(event, handler, &handler);

    const CurrentPlayerInfo& player = currentPlayer();
    if (event == BaseInfo || event == BaseInfoSecondGroup) {
        // The held profile is passed as a temporary copy, so the handler's argument stays valid
        // even if the call replaces the profile.
        handler.handle_user_baseInfo_update(UserBaseInfo(player.getUserBaseInfo()));
        if (query)
            HttpServerMsgHandler::queryUserBaseInfo(event == BaseInfoSecondGroup);
    } else if (event == Achievements) {
        handler.handle_user_ach_update(UserAch(player.getUserAch()));
    } else if (event >= StatDay && event <= StatYear) {
        handler.handle_user_stat_update(UserStat(player.getUserStat(periodOf(event))));
    } else if (event == Props) {
        // Asked for whatever `query` says; the answer reaches the handler later through
        // `notify_event`.
        HttpServerMsgHandler::queryUserProps();
    } else if (event == Gifts && player.get_user_gifts().empty()) {
        // An empty list may just mean that nothing has been fetched yet, so the server is asked
        // instead of reporting no gifts.
        HttpServerMsgHandler::queryUserGifts(player.get_user_id());
    } else if (event == Gifts) {
        handler.handle_user_gift_update(std::vector(player.get_user_gifts()));
    } else if (event == FreeChips && query) {
        HttpServerMsgHandler::queryUserAwards();
    } else if (event == FreeChips) {
        handler.handle_freechip_update(FreeChipDatas(player.get_free_chip_datas()));
    }
}

void CurrentPlayerInfoMgr::remove_event_handler(UserInfoEvent event, const CurrentInfoHandler& handler) {
    m_listeners.remove(event, handler);
}

void CurrentPlayerInfoMgr::notify_event(UserBaseInfo profile) {
    playerProfile().setUserBaseInfo(profile);
    // One profile serves both events, the first group before the second.
    for (const auto event : {UserInfoEvent::BaseInfo, UserInfoEvent::BaseInfoSecondGroup})
        dispatch(event, &CurrentInfoHandler::handle_user_baseInfo_update, profile);
}

void CurrentPlayerInfoMgr::notify_event(UserAch achievements) {
    playerProfile().setUserAch(achievements);
    dispatch(UserInfoEvent::Achievements, &CurrentInfoHandler::handle_user_ach_update, achievements);
}

void CurrentPlayerInfoMgr::notify_event(UserStat statistics) {
    playerProfile().setUserStat(statistics);
    // A type without an event of its own is announced as `StatDay`, in line with
    // `PlayerProfile::indexOf`, which sends an unknown type to the first slot.
    dispatch(HttpServerMsgHandler::getStatRequestEventByType(statistics.timeType).value_or(UserInfoEvent::StatDay),
             &CurrentInfoHandler::handle_user_stat_update, statistics);
}

void CurrentPlayerInfoMgr::notify_event(std::vector<PropData> props) {
    playerBelongings().set_user_props(props);
    dispatch(UserInfoEvent::Props, &CurrentInfoHandler::handle_user_prop_update, props);
}

void CurrentPlayerInfoMgr::notify_has_new_msg(bool hasNew) {
    playerNotices().set_user_msg_status(hasNew);
    dispatch(UserInfoEvent::NewMessage, &CurrentInfoHandler::handle_user_has_new_msg, hasNew);
}

void CurrentPlayerInfoMgr::notify_event(FreeChipDatas summary) {
    playerAwards().set_free_chip_datas(summary);
    dispatch(UserInfoEvent::FreeChips, &CurrentInfoHandler::handle_freechip_update, summary);
}

// Works on a copy of the held summary and publishes it whole, so the free-chips listeners are
// called even when the value is the same as before.
void CurrentPlayerInfoMgr::notify_free_chip_flag(std::int32_t FreeChipDatas::*flag, std::int32_t value) {
    FreeChipDatas summary = playerAwards().get_free_chip_datas();
    summary.*flag = value;
    notify_event(summary);
}

void CurrentPlayerInfoMgr::notify_event(RegisterAwardInfo award) {
    playerAwards().set_register_awardInfo(award);
    // Outside an open day the value is 0, whatever the award itself says.
    notify_free_chip_flag(&FreeChipDatas::registerAward, award.isTodayOpen() ? award.isAward : 0);
    dispatch(UserInfoEvent::RegisterAward, &CurrentInfoHandler::handle_register_award_update, award);
}

void CurrentPlayerInfoMgr::notify_event(DailySignAwardInfo award) {
    playerAwards().set_sign_award_info(award);
    notify_free_chip_flag(&FreeChipDatas::signAward, award.isAward);
    dispatch(UserInfoEvent::SignAward, &CurrentInfoHandler::handle_sign_award_update, award);
}

void CurrentPlayerInfoMgr::notify_event(LoginAwardInfo award) {
    playerAwards().set_login_award_info(award);
    // The summary carries the number of the step that can be claimed, or 0 when there is none.
    notify_free_chip_flag(&FreeChipDatas::loginAward, award.isClaimable() ? award.step : 0);
    dispatch(UserInfoEvent::LoginAward, &CurrentInfoHandler::handle_login_award_update, award);
}

void CurrentPlayerInfoMgr::on_box_award_rcved(CountBoxAwardInfo box) {
    // The server's clock may lag behind ours: a box that was announced as ready must not close again for that.
    constexpr std::int32_t kGraceSeconds = 30;
    const std::int32_t left = box.getLeftTime();
    // The held flag still describes the previous state here, because the new one is published
    // further down. With 12 seconds left and the flag at 1, the duration is set to the step's full
    // time; with 31 seconds left, or the flag at 0, the box stays as received.
    if (left > 0 && left <= kGraceSeconds && playerAwards().get_free_chip_datas().boxAward >= 1)
        box.duration = box.currentStep()->time;

    playerAwards().set_countbox_award_info(box);
    // Asks for the time left again, since the duration may just have been changed; the flag is 1
    // when nothing is left.
    notify_free_chip_flag(&FreeChipDatas::boxAward, box.getLeftTime() == 0);
    dispatch(UserInfoEvent::BoxAward, &CurrentInfoHandler::handle_box_award_update, box);
}

void CurrentPlayerInfoMgr::notify_event(ActivityRankAwardAndConfigData config) {
    playerNotices().set_activity_config_data(config);
    dispatch(UserInfoEvent::ActivityConfig, &CurrentInfoHandler::handle_activity_config_msg, config);
}

// Does nothing without an offer that is counting down, so it may be called at any time.
void CurrentPlayerInfoMgr::startUserBankruptcyTimer() {
    if (playerAwards().getBankruptcyData().isCountingDown())
        m_timers.every(kBankruptcyTimer, 1, [this] { countDownBankruptcy(); });
}

void CurrentPlayerInfoMgr::stopUserBankruptcyTimer() {
    m_timers.cancel(kBankruptcyTimer);
    // Listeners hear 0, the same value that the last tick of a full countdown sends.
    events().raise(CommonCustomEventType::STORE_RANKRUPTCY_TIMER_EVENT, 0);
}

void CurrentPlayerInfoMgr::countDownBankruptcy() {
    BankruptcyData offer = playerAwards().getBankruptcyData();
    // Never falls below 0: 5 becomes 4, 1 becomes 0, and 0 stays 0.
    offer.time = std::max(offer.time, 1) - 1;
    if (offer.time == 0)
        m_timers.cancel(kBankruptcyTimer);
    // Stored before the event is raised, so a listener that reads the offer finds the same time as
    // the event carries.
    playerAwards().setBankruptcyData(offer);
    events().raise(CommonCustomEventType::STORE_RANKRUPTCY_TIMER_EVENT, offer.time);
}

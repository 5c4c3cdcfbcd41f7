#pragma once

#include "app/GroundInterface.h"
#include "data/CurrentInfoHandler.h"
#include "engine/core/Events.h"
#include "engine/core/Timers.h"
#include "net/ServerMsgHandler.h"
#include "net/protocol/LobbyMessages.h"
#include "net/protocol/MessageHandler.h"

enum class GiftChange { Added = 1, Removed };

inline constexpr engine::Event<QB_UserBankrupt_Request> kShowBankruptDlgEvent{"SHOW_BANKRUPT_DLG"};
/// Carries the id of the room in which the player still sits.
inline constexpr engine::Event<std::int32_t> kShowBackTableDlgEvent{"SHOW_BACKTABLE_DLG"};

/// The hub where news about the player arrives, from the HTTP API, the data center or its own timers. It stores each
/// piece in `CurrentPlayerInfo` and then tells whoever has registered for it. Main thread only.
class CurrentPlayerInfoMgr : public GroundInterface, private HandlerTarget {
public:
    using CommonNotifyHandler = std::function<void(const QB_UserCommNotify_Request&)>;

    static CurrentPlayerInfoMgr& getInstance() { return engine::shared<CurrentPlayerInfoMgr>(); }
    static void destroy() { engine::destroyShared<CurrentPlayerInfoMgr>(); }

    CurrentPlayerInfoMgr();

    /// Starts acting on the data center's notices; for when the profile has arrived.
    void init();
    /// Fetches the props and starts the gifts' expiry.
    void initPropsMgr();

    /// A handler hears the profile, the achievements and the statistics at once. It hears the gifts at once if there
    /// are any, and the free chips unless `query` is set; otherwise, and for the props, the server is asked. `query`
    /// also refreshes the profile.
    void register_event_handler(UserInfoEvent event, CurrentInfoHandler& handler, bool query = false);
    void remove_event_handler(UserInfoEvent event, const CurrentInfoHandler& handler);

    // The record's type tells the event. Each is a copy, since a handler may change or destroy what is held.
    void notify_event(UserBaseInfo profile);
    void notify_event(UserAch achievements);
    void notify_event(UserStat statistics);
    void notify_event(std::vector<PropData> props);
    void notify_event(std::vector<GiftData> gifts);
    void notify_event(FreeChipDatas summary);
    void notify_event(RegisterAwardInfo award);
    void notify_event(DailySignAwardInfo award);
    void notify_event(LoginAwardInfo award);
    void notify_event(CountBoxAwardInfo box) { on_box_award_rcved(std::move(box)); }
    void notify_event(ActivityRankAwardAndConfigData config);
    /// Publishes the held summary with one value changed.
    void notify_free_chip_flag(std::int32_t FreeChipDatas::*flag, std::int32_t value);
    void notify_has_new_msg(bool hasNew);
    void on_user_msg_has_read() { notify_has_new_msg(false); }

    /// A target has one handler for each command or type: its first. One that takes a particular class of message gets
    /// no other.
    template <class Handler>
    void register_dc_notify_handler(std::int32_t command, const HandlerTarget& target, Handler handler) {
        m_notifyHandlers.addFirst(command, target, checkedHandler(std::move(handler)));
    }
    void unRegister_dc_notify_handler(std::int32_t command, const HandlerTarget& target);
    void register_dc_common_notify_handler(USER_COMMON_MSG_NOTIFY_TYPE type, const HandlerTarget& target,
                                           CommonNotifyHandler handler);
    void unRegister_dc_common_notify_handler(USER_COMMON_MSG_NOTIFY_TYPE type, const HandlerTarget& target);
    void notify_dc_event(const QB_Message& message);
    void notify_dc_common_event(const QB_UserCommNotify_Request& notice);

    void on_my_gift_data_change(GiftChange change, const GiftData& gift);
    void on_my_gift_status_update(bool shown, const GiftData& gift);
    void set_my_gift_schedule();
    /// Props do not expire.
    void set_my_prop_schedule() {}

    void startUserBankruptcyTimer();
    void stopUserBankruptcyTimer();

    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground(long secondsAway) override;

private:
    template <class Parameter, class Data>
    void dispatch(UserInfoEvent event, void (CurrentInfoHandler::*operation)(Parameter), const Data& data) {
        m_listeners.forEach(event, [&](CurrentInfoHandler* listener) { (listener->*operation)(data); });
    }

    void on_box_award_rcved(CountBoxAwardInfo box);
    void publishGifts(std::vector<GiftData> gifts);
    void countDownBankruptcy();

    HandlerTable<UserInfoEvent, CurrentInfoHandler*> m_listeners;
    HandlerTable<std::int32_t, MessageHandler> m_notifyHandlers;
    HandlerTable<USER_COMMON_MSG_NOTIFY_TYPE, CommonNotifyHandler> m_commonNotifyHandlers;
    std::vector<std::unique_ptr<ServerMsgHandler>> m_serverHandlers;
    engine::Timers m_timers;
};

inline CurrentPlayerInfoMgr& playerHub() {
    return CurrentPlayerInfoMgr::getInstance();
}

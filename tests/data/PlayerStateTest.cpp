/*
 * Feeds server records and data-center messages to playerHub() and checks what the player stores
 * then hold and which listeners hear of it. Time moves only through scheduler().update(), and
 * scripted server answers are queued with api.answer() and handed over by api.deliver(), so the
 * tests fix the order of events themselves. Listeners append words to one shared string, heard,
 * which turns the order and number of calls into text that can be compared. The last tests do the
 * same for other players' data in PlayerInfoMgr.
 */
#include "app/AppEvents.h"
#include "app/CommonCustomEventType.h"
#include "app/Screens.h"
#include "data/CurrentPlayerInfo.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/PlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerBelongings.h"
#include "data/player/PlayerDevice.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "data/player/PlayerRoom.h"
#include "data/player/PlayerTasks.h"
#include "net/http/HttpServerMsgHandler.h"
#include "platform/Platform.h"
#include "support/Records.h"
#include "support/ScriptedApi.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

using enum UserInfoEvent;

void holdGifts(std::string_view text) {
    playerHub().notify_event(decodeRecords<GiftData>(Json::parse(text)));
}

/// The row ids of the held gifts, each with "*" when shown.
std::string heldGifts() {
    // Ids are joined without a separator, so the tests keep to one digit: "3*421" is row 3, shown,
    // followed by 4, 2 and 1.
    std::string rows;
    for (const GiftData& gift : playerBelongings().get_user_gifts())
        rows += std::to_string(gift.rowId) + (gift.shown ? "*" : "");
    return rows;
}

/// Runs `react` for whatever it hears.
struct Listener : CurrentInfoHandler {
    explicit Listener(std::function<void()> react) : react(std::move(react)) {}
    void handle_user_baseInfo_update(const UserBaseInfo&) override { react(); }
    void handle_user_stat_update(const UserStat&) override { react(); }
    void handle_user_gift_update(const std::vector<GiftData>&) override { react(); }
    void handle_user_has_new_msg(bool) override { react(); }
    void handle_freechip_update(const FreeChipDatas&) override { react(); }
    void handle_login_award_update(const LoginAwardInfo&) override { react(); }

    std::function<void()> react;
};

class PlayerState : public Test {
protected:
    // The returned function writes to this fixture's heard, so the listener holding it must not be
    // called after the test ends.
    std::function<void()> says(const std::string& word) {
        return [this, word] { heard += word; };
    }
    // Empties the record as it returns it, so each check sees only what was heard since the one
    // before.
    std::string takeHeard() { return std::exchange(heard, ""); }

    // Sends one message through the hub's common-event entry. Some types read content and others
    // value, so a test fills in the one that matters.
    static void notice(std::int16_t type, std::string content = {}, std::int32_t value = 0) {
        QB_UserCommNotify_Request message;
        message.notifyType = type;
        message.content = std::move(content);
        message.value = value;
        playerHub().notify_dc_common_event(message);
    }

    ScriptedApi api;
    Subscriptions listeners;
    std::string heard;
};

TEST_F(PlayerState, DeviceValuesAreCutFromOneText) {
    struct Phone : platform::Device {
        // "imei1" stands before "imei" to show that a key must match as a whole, and "uuid" stands
        // last to show that a value may end with the text. A missing or empty key gives an empty
        // value.
        std::string terminalInfo() override { return "imei1:11&imei:35&model:M 1&uuid:u-9"; }
    };
    platform::services().device = std::make_unique<Phone>();
    EXPECT_EQ(playerDevice().getIMEI(), "35");
    EXPECT_EQ(playerDevice().getUUID(), "u-9");
    EXPECT_EQ(playerDevice().getWifiMac(), "");
    EXPECT_EQ(playerDevice().getDeviceInfoByKey(""), "");
}

TEST_F(PlayerState, AGameCountsTowardsTasksUpToTheFirstFinished) {
    // Task 2 asks for level 1 and task 4 for level 2, so in this room only task 4 of the two makes
    // progress.
    playerRoom().set_room_type(2);
    playerTasks().setTaskData(decodeRecords<TaskData>(Json::parse(R"([
        {"id":1,"isaward":4}, {"id":2,"isaward":2,"target":1,"achieve":{"lv":1}}, {"id":3,"isaward":2,"target":9},
        {"id":4,"isaward":2,"target":2,"achieve":{"lv":2}}, {"id":5,"isaward":2,"target":9}])")));
    // The first game moves tasks 3, 4 and 5 to 1. The second moves 3 and 4 to 2, which finishes
    // task 4 and ends the pass, so task 5 stays at 1. Task 1 is never counted.
    playerTasks().evalTaskDatas();
    EXPECT_EQ(playerAwards().get_free_chip_datas().task, 0);
    playerTasks().evalTaskDatas();
    EXPECT_EQ(playerAwards().get_free_chip_datas().task, 1);
    for (const auto& [id, progress] : std::map<int, int>{{1, 0}, {2, 0}, {3, 2}, {4, 2}, {5, 1}})
        EXPECT_EQ(playerTasks().getTaskDataByid(id)->progress, progress) << id;
}

TEST_F(PlayerState, RegisteringAnswersAtOnceOrAsksTheServer) {
    // Columns are the event, whether to query, what the listener hears at once, and the request
    // sent. Some events answer from held data, some ask the server, some do both, and LoginAward
    // with a query does neither.
    const std::tuple<UserInfoEvent, bool, const char*, const char*> cases[] = {
        {BaseInfo, false, "x", ""},
        {BaseInfo, true, "x", R"(Userinfo.getuserinfo {"type":0})"},
        {BaseInfoSecondGroup, true, "x", R"(Userinfo.getuserinfo {"type":1})"},
        {StatYear, true, "x", ""},
        {Props, false, "", "Props.index"},
        {Gifts, false, "", R"(Gift.getusergifts {"player_id":0})"},
        {FreeChips, false, "x", ""},
        {FreeChips, true, "", "Other.freechipstips"},
        {LoginAward, true, "", ""},
    };
    for (const auto& [event, query, answer, call] : cases) {
        Listener listener(says("x"));
        // Requests from the row before would otherwise show up in lastCall().
        api.requests.clear();
        playerHub().register_event_handler(event, listener, query);
        EXPECT_EQ(takeHeard(), answer) << static_cast<int>(event);
        EXPECT_EQ(api.lastCall(), call);
    }
}

TEST_F(PlayerState, ListenersHearInOrder) {
    Listener a(says("a")), b(says("b")), c(says("c"));
    playerHub().register_event_handler(BaseInfoSecondGroup, a);
    playerHub().register_event_handler(BaseInfo, b);
    // A second registration is kept, so b hears each update twice.
    playerHub().register_event_handler(BaseInfo, b);
    playerHub().register_event_handler(LoginAward, a);
    playerHub().register_event_handler(FreeChips, c);
    playerHub().register_event_handler(StatWeek, c);
    // Registering can answer at once; those words are thrown away before the order is checked.
    takeHeard();

    playerHub().notify_event(UserBaseInfo());
    // BaseInfo listeners come before those of the second group, although a registered first.
    EXPECT_EQ(takeHeard(), "bba");
    // One removal takes out both registrations of b.
    playerHub().remove_event_handler(BaseInfo, b);
    playerHub().notify_event(UserBaseInfo());
    EXPECT_EQ(takeHeard(), "a");
    playerHub().notify_event(LoginAwardInfo());
    // A login award also changes the free-chip summary, and the FreeChips listener c hears of that
    // first.
    EXPECT_EQ(takeHeard(), "ca");
    playerHub().notify_event(decoded<UserStat>(R"({"timeType":2})"));
    // A timeType that matches no event reaches nobody, so the "c" below comes from the record
    // before it.
    playerHub().notify_event(decoded<UserStat>(R"({"timeType":99})"));
    EXPECT_EQ(takeHeard(), "c");
}

TEST_F(PlayerState, ListenersMayComeGoAndDieDuringACall) {
    auto dying = std::make_unique<Listener>(says("dying"));
    Listener removed(says("removed")), late(says("late")), last(says("last"));
    // Changes the listener list from inside a call. Listeners removed or destroyed here must be
    // passed over in the same round, and a new one must wait for the next.
    Listener first([&] {
        playerHub().remove_event_handler(NewMessage, first);
        playerHub().remove_event_handler(NewMessage, removed);
        playerHub().register_event_handler(NewMessage, late);
        dying.reset();
        // The registrations must outlive this object, since the second notification below still
        // finds last and late.
        CurrentPlayerInfo::destroy();
    });
    for (Listener* listener : {&first, dying.get(), &removed, &last})
        playerHub().register_event_handler(NewMessage, *listener);

    playerHub().notify_has_new_msg(true);
    EXPECT_EQ(takeHeard(), "last");
    playerHub().on_user_msg_has_read();
    EXPECT_EQ(takeHeard(), "lastlate");
}

TEST_F(PlayerState, AwardsSetTheirFlagInTheSummary) {
    // Fetches the summary anew at each call, so a check never looks at an older copy.
    const auto summary = [] { return playerAwards().get_free_chip_datas(); };
    for (const auto& [day, flag] : std::map<int, int>{{1, 0}, {2, 3}, {5, 3}, {6, 0}}) {
        // Doubled braces are how fmt writes a literal brace; the single pair takes the day.
        playerHub().notify_event(decoded<RegisterAwardInfo>(fmt::format(
            R"({{"is_award":3,"award_day":{},"award_cont":[2,1],"award_array":{{"1":{{}},"2":{{}}}}}})", day)));
        EXPECT_EQ(summary().registerAward, flag) << day;
    }
    // The first element spells out std::array so that the type can be deduced and the others can
    // be bare braces. A nonzero wait or a step of 4 gives no flag.
    for (const auto& [step, wait, flag] : {std::array{3, 0, 3}, {2, 1, 0}, {4, 0, 0}}) {
        playerHub().notify_event(decoded<LoginAwardInfo>(fmt::format(R"({{"step":{},"outtime":{}}})", step, wait)));
        EXPECT_EQ(summary().loginAward, flag) << step;
    }
}

TEST_F(PlayerState, AnAnnouncedBoxStaysReadyWithinItsGrace) {
    // Columns are step, duration, announced, ready and stored. Step 2 needs 120. An announced box
    // counts as ready from 90 on and is stored as the full 120, while 89 falls short. Unannounced,
    // 95 is not enough but 125 is. Step 3 lies past the two entries of conf and is never ready.
    const std::array<int, 5> cases[] = {
        {2, 90, 1, 1, 120}, {2, 89, 1, 0, 89}, {2, 95, 0, 0, 95}, {2, 125, 0, 1, 125}, {3, 125, 1, 0, 125}};
    for (const auto& [step, duration, announced, ready, stored] : cases) {
        // Has to come before the box record, because the earlier announcement is what allows the
        // grace.
        playerHub().notify_free_chip_flag(&FreeChipDatas::boxAward, announced);
        playerHub().notify_event(decoded<CountBoxAwardInfo>(
            fmt::format(R"({{"step":{},"duration":{},"conf":[[60,100],[120,200]]}})", step, duration)));
        EXPECT_EQ(playerAwards().get_free_chip_datas().boxAward, ready) << duration;
        EXPECT_EQ(playerAwards().get_countbox_award_info().duration, stored);
    }
}

TEST_F(PlayerState, TheShownGiftLeadsAndTheRestGoByPrice) {
    holdGifts(R"([{"l":"1","e":"9"},{"l":"2","e":"5"},{"l":"3","e":"7","m":"1"},{"l":"4","e":"99","c":"1"}])");
    EXPECT_EQ(heldGifts(), "3*421");
    // The new gift is shown, so row 3 loses its mark and falls in between 5 and 9 by its price of
    // 7.
    playerHub().on_my_gift_data_change(GiftChange::Added, decoded<GiftData>(R"({"l":"5","e":"8","m":"1"})"));
    EXPECT_EQ(heldGifts(), "5*4231");
    // The record carries just a row id, which is enough to find the held gift and keep its other
    // values.
    playerHub().on_my_gift_status_update(true, decoded<GiftData>(R"({"l":"1"})"));
    EXPECT_EQ(heldGifts(), "1*4235");
    playerHub().on_my_gift_status_update(false, decoded<GiftData>(R"({"l":"1"})"));
    EXPECT_EQ(heldGifts(), "42351");
    playerHub().on_my_gift_data_change(GiftChange::Removed, decoded<GiftData>(R"({"l":"3"})"));
    EXPECT_EQ(heldGifts(), "4251");
}

TEST_F(PlayerState, TimedGiftsExpire) {
    holdGifts(R"([{"l":"1","o":"1","p":"1","m":"1","k":"8"},{"l":"2","o":"0"},{"l":"3"},{"l":"4","o":"1","p":"2"}])");
    HandlerTarget seat;
    // The same number as the shown gift's picture, so the value changes only when the handler is
    // called with a different one.
    int pictureAtSeat = 8;
    PlayerInfoMgr::instance().regesterGiftInfo(0, seat,
                                               [&](int, const GiftData& gift) { pictureAtSeat = gift.pictureId; });

    playerHub().set_my_gift_schedule();
    // Expiry is checked once every 60 seconds, so 59 change nothing and one more removes row 3.
    scheduler().update(59);
    EXPECT_EQ(heldGifts(), "1*234");
    scheduler().update(1);
    EXPECT_EQ(heldGifts(), "1*24");
    EXPECT_EQ(pictureAtSeat, 8);
    // The second minute ends row 1, the shown gift, and the seat is told of a picture of 1 instead
    // of 8.
    scheduler().update(60);
    EXPECT_EQ(heldGifts(), "24");
    EXPECT_EQ(pictureAtSeat, 1);

    // With 108001 the gifts are asked for again and the held list stays as it is; with 5 no such
    // request is needed and row 4 expires on the spot.
    events().raise(kEnterForeground, 108001);
    EXPECT_EQ(heldGifts(), "24");
    EXPECT_THAT(api.lastCall(), StartsWith("Gift.getusergifts"));
    events().raise(kEnterForeground, 5);
    EXPECT_EQ(heldGifts(), "2");
}

TEST_F(PlayerState, TheBankruptcyOfferCountsDownToZero) {
    listeners.listen(CommonCustomEventType::STORE_RANKRUPTCY_TIMER_EVENT,
                     [&](int left) { heard += std::to_string(left); });
    const auto runOffer = [&](int state) {
        BankruptcyData offer;
        offer.state = state;
        offer.time = 3;
        playerAwards().setBankruptcyData(offer);
        // Runs two seconds beyond the offer's three, so a countdown that went on below zero would
        // be heard.
        for (int second = 0; second < 5; ++second)
            scheduler().update(1);
        return takeHeard();
    };
    EXPECT_EQ(runOffer(0), "");
    // The event carries the seconds left after each tick, so 3 itself is not announced.
    EXPECT_EQ(runOffer(BankruptcyData::kCountingDown), "210");
}

TEST_F(PlayerState, DataCenterNoticesReachTheStateAndTheScreens) {
    // Writes into the same string as the listeners, so calls to the screens and events are checked
    // as one sequence.
    struct Recorder : Screens {
        explicit Recorder(std::string& log) : log(log) {}
        void refreshStoreData() override { log += "store "; }
        void showBroadcast(const std::string& text) override { log += text; }
        void countGameForActivities(const QB_PlayerGameOver_Request&) override { log += "activities "; }
        void countGameForFreeChips() override { log += "chips "; }
        std::string& log;
    };
    setScreens(std::make_unique<Recorder>(heard));
    playerHub().init();
    playerHub().init(); // every login does this

    QB_PlayerChipsChange_Request chips;
    chips.totalChips = 900;
    chips.chipsOutsideRoom = 400;
    for (const int reason : {12, 13}) {
        chips.reason = static_cast<std::int8_t>(reason);
        playerHub().notify_dc_event(chips);
    }
    // Has the command of a chip change but not its type, so it carries no totals and must leave
    // 900 and 400 in place.
    playerHub().notify_dc_event(QB_Response(QB_CMD_PLAYER_CHIPS_CHANGE));
    playerHub().notify_event(UserBaseInfo(playerProfile().getUserBaseInfo()));
    EXPECT_EQ(playerProfile().get_user_total_chips(), 900);
    EXPECT_EQ(playerProfile().get_user_out_room_chips(), 400);
    // One "store " for two messages, a repeated init() and a profile update without new chips: the
    // hub must not subscribe twice.
    EXPECT_EQ(takeHeard(), "store ");

    api.answer(1, "1");
    playerHub().notify_dc_event(QB_PlayerGameOver_Request());
    api.deliver();
    EXPECT_EQ(takeHeard(), "activities chips ");
    EXPECT_EQ(playerAwards().get_free_chip_datas().task, 1);

    notice(1);
    // This type takes its number from the text, while type 21 below takes it from value.
    notice(11, "4");
    notice(12, R"({"msg":"Hello"})");
    // A msg that is not text is dropped, so "Hello" is heard once.
    notice(12, R"({"msg":5})");
    notice(21, "", 2);
    EXPECT_TRUE(playerNotices().get_user_msg_status());
    EXPECT_EQ(playerAwards().get_free_chip_datas().activityCenter, 4);
    EXPECT_EQ(playerNotices().getHasNewFeedBack(), 2);
    EXPECT_EQ(takeHeard(), "Hello");

    listeners.listen(CommonCustomEventType::HAS_NEW_ACTIVITY_EVENT, [&](int flag) { heard += std::to_string(flag); });
    listeners.listen(kMyselfBaseInfoChangeEvent, [&](const GiftData& gift) { heard += gift.name; });
    // The name heard at the end is "rose", the shown gift, although "hat" comes first in the
    // answer.
    api.answer(1, R"([{"d":"hat"},{"d":"rose","m":"1"}])");
    notice(13);
    notice(13);
    notice(2);
    api.deliver();
    EXPECT_EQ(takeHeard(), "11rose");
}

TEST_F(PlayerState, OtherPlayersAreFetchedOnceUntilStale) {
    PlayerInfoMgr& players = PlayerInfoMgr::instance();
    // Clears out whatever is already pending, so the answers queued below go to this test's own
    // requests.
    api.deliver();
    HandlerTarget seat;
    const auto ask = [&] {
        api.requests.clear();
        players.regesterBaseInfo(5, seat, [&](const UserBaseInfoS& profile) { heard += profile.name; });
        api.deliver();
        return takeHeard();
    };

    // The answer also holds a bare number and a player nobody asked for. Both are skipped, and
    // player 6 is not stored.
    api.answer(1, R"([{"a":"5","d":"Ann"},7,{"a":"6","d":"Stranger"}])");
    EXPECT_EQ(ask(), "Ann");
    EXPECT_EQ(api.lastCall(), R"(Userinfo.getuserinfoAll {"player_ids":[5],"type":0})");
    EXPECT_FALSE(players.getPlayerInfo(6));

    // Stays queued through the next call, which is served from the stored profile without a
    // request.
    api.answer(1, R"([{"a":"5","d":"Anna"}])");
    EXPECT_EQ(ask(), "Ann");
    EXPECT_THAT(api.requests, IsEmpty());
    players.notifyForceupdate();
    // A stale profile is still given at once, and the fresh one follows. "Ann" is heard once
    // although the seat has registered three times, so registering again does not pile up
    // handlers.
    EXPECT_EQ(ask(), "AnnAnna");
}

TEST_F(PlayerState, ABatchOutlivesItsTarget) {
    PlayerInfoMgr& players = PlayerInfoMgr::instance();
    // The number is 2^32 + 3, and the picture id keeps the low 32 bits, which gives the 3 checked
    // below.
    api.answer(1, R"([{"a":"5","u":"4294967299"},{"a":"6"}])");
    auto seat = std::make_unique<HandlerTarget>();
    const auto onProfile = [&](const UserBaseInfoS&) {
        heard += "profile";
        // The target dies inside its first callback. No further profile or gift call may follow,
        // yet the rest of the batch must still be stored.
        seat.reset();
    };
    players.regesterInfoBatch({5, 6}, *seat, onProfile, [&](int, const GiftData&) { heard += "gift"; });
    api.deliver();

    EXPECT_EQ(heard, "profile");
    EXPECT_TRUE(players.getPlayerInfo(6));
    EXPECT_EQ(players.getPlayerGiftInfo(5).value().pictureId, 3);
    // The target passed here never registered, and the stored gift of player 5 is dropped all the
    // same.
    players.unRegesterGiftInfo(5, HandlerTarget());
    EXPECT_FALSE(players.getPlayerGiftInfo(5));
}

} // namespace

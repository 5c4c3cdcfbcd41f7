/*
 * Checks the client's HTTP calls without a server: ScriptedApi records each request, holds it, and
 * hands over a prepared reply when deliver() is called. For every call three things matter: the
 * exact text sent, the code its callback gets for good, odd and refused replies, and what ends up
 * in the shared player objects. Those objects keep their content between the calls of a test, so
 * the order of replies is part of what is tested. A reply has to be prepared before it is
 * delivered.
 */
#include "app/Keys.h"
#include "app/cipher/BaseTool.h"
#include "data/PropConsumer.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerBelongings.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "data/player/PlayerTasks.h"
#include "engine/core/FileIo.h"
#include "engine/render/Pictures.h"
#include "net/http/HttpRequestHelper.h"
#include "net/http/HttpServerMsgHandler.h"
#include "support/ScriptedApi.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

using Helper = HttpRequestHelper;

// Has nothing of its own: it is there to be counted, so that a test can see how long a request
// holds on to it.
struct Owner : Ref {};

class HttpCalls : public Test {
protected:
    // Keeps the order the scripted server needs: reply first, then the call, then delivery.
    // Callbacks run during the delivery, so their results can be read as soon as this returns.
    void answerWith(int flag, const std::string& success, const std::function<void()>& call) {
        api.answer(flag, success);
        call();
        api.deliver();
    }

    ScriptedApi api;
    RefPtr<Owner> owner = makeRef<Owner>();
};

TEST_F(HttpCalls, EachSendsItsParamAndReportsItsCodes) {
    int code = 0;
    // Takes any further arguments and ignores them, so that one lambda fits callbacks with
    // different payloads.
    const auto keep = [&](int got, const auto&...) { code = got; };
    const auto keepBank = [&](const Helper::BankAnswer& answer) { code = answer.result; };
    // One call with its expected request and outcomes. The call is run three times, so it must not
    // use up anything it captures.
    struct Case {
        std::function<void()> call;
        const char* sent;
        const char* result;
        /// When accepted; accepted with a result that is not JSON; refused with flag 2 and the reason "7".
        std::array<int, 3> codes;
    };
    // The codes follow no common scheme. A refusal with flag 2 gives -1, -2 or -3 depending on the
    // call, the bank passes on the flag itself, and the two Task.tasknew claims pass on the
    // reason, 7. Calls whose result isn't looked into, such as the bank's password changes, take
    // "text" for a success too.
    const Case cases[] = {
        {[&] { Helper::requestAddFriends(5, keep); }, R"(Friend.addfriend {"friendid":5})", "1", {1, 0, 0}},
        {[&] { Helper::requestIsFriends(5, [&](int, bool is) { code = is; }); },
         R"(Friend.isfriend {"player_id":5})",
         "\"1\"",
         {1, 0, 0}},
        {[&] { Helper::requestFreeChipDatas(keep); }, "Other.freechipstips", "{}", {0, -1, -1}},
        {[&] { Helper::requestRegisterAwardInfo(owner, keep); }, "Regaward.getreginfo", "{}", {0, -1, -1}},
        {[&] { Helper::requestActiveSignAward(owner, keep); },
         R"(Signinaward.signininfoAPP {"type":2})",
         "{}",
         {0, -1, -1}},
        {[&] { Helper::requestLoginAwardInfo(owner, keep); }, "Loginaward.logininfo", "{}", {0, -1, -1}},
        {[&] { Helper::requestBoxAwardInfo(keep); }, R"(Box.main {"act":"getBox"})", "{}", {0, -1, -2}},
        {[&] { Helper::ActiveBoxAward(keep); }, R"(Box.main {"act":"resetBox"})", "{}", {0, -1, -3}},
        {[&] { Helper::requestTaskDatas(keep); }, "Task.gettasklist", "[]", {0, -1, -1}},
        {[&] { Helper::getTaskAward(4, keep); }, R"(Task.getreward {"aid":4})", "{}", {0, -1, -1}},
        {[&] { Helper::requestNewTaskDatas(keep); }, R"(Task.tasknew {"act":"gettasklist"})", "{}", {0, -1, -1}},
        {[&] { Helper::requestNewRefreshTask(4, keep); },
         R"(Task.tasknew {"tid":4,"act":"changetask"})",
         "{}",
         {0, -1, 7}},
        {[&] { Helper::requestNewGetAward(4, NewTask::ClaimKind::Box, keep); },
         R"(Task.tasknew {"bid":4,"act":"getreward"})",
         "{}",
         {0, -1, 7}},
        {[&] { Helper::requestBankInitInfo(keepBank); }, R"(Bank.main {"act":"initInfo"})", "{}", {1, -1, 2}},
        {[&] { Helper::requestBankCheckPwd("p", keepBank); },
         R"(Bank.main {"act":"verification","pwd":"p"})",
         "{}",
         {1, -1, 2}},
        {[&] { Helper::requestBankDo("saveChips", 5'000'000'000, keepBank); },
         R"(Bank.main {"act":"saveChips","chips":5000000000})",
         "{}",
         {1, -1, 2}},
        {[&] { Helper::requestBankAddpwd("p", "h", keepBank); },
         R"(Bank.main {"act":"addPwd","pwd":"p","tips":"h"})",
         "1",
         {1, 1, 2}},
        {[&] { Helper::requestBankChangePwd("p", "h", keepBank); },
         R"(Bank.main {"act":"changePwd","pwd":"p","tips":"h"})",
         "1",
         {1, 1, 2}},
        {[&] { Helper::requestBankCancelPwd(keepBank); }, R"(Bank.main {"act":"cancelPwd"})", "1", {1, 1, 2}},
        {[&] { Helper::requestActRankInfo(1, 2, keep); },
         R"(Famerank.actrank {"act":"getInfo","type":1,"tab":2})",
         "{}",
         {0, -1, -2}},
        {[&] { Helper::getActRankAward(1, 2, keep); },
         R"(Famerank.actrank {"act":"getReward","type":1,"tab":2})",
         "[]",
         {0, -1, -2}},
        {[&] { Helper::getActRankAwardOnLogin(keep); }, R"(Famerank.actrank {"act":"loginTips"})", "{}", {0, -1, -2}},
        {[&] {
             // Fields that weren't given go out as empty strings, and "other", which the request
             // doesn't know, is left out. The reply is a plain string, so "text" passes as a key
             // and gives 0 as well.
             Helper::preSaveOrderInfo(owner, {{"source", "s"}, {"product_id", "9"}, {"other", "x"}}, keep);
         },
         R"(insertOldPreOrder.order {"user_id":0,"product_id":"9","product_price":"","product_type":"",)"
         R"("buy_discount":"","by_channel":"","by_merchant":"","source":"s"})",
         "\"key\"",
         {0, 0, -1}},
    };
    for (const auto& [call, sent, result, codes] : cases) {
        // The init capture is there because structured bindings can't be captured like ordinary
        // variables before C++20.
        const auto codeFor = [&, &call = call](int flag, const char* success) {
            // No case expects 99, so a callback that never ran shows up instead of passing with
            // the code of the run before.
            code = 99;
            answerWith(flag, success, call);
            return code;
        };
        // The extra parentheses keep the commas within the braces from splitting the macro's
        // arguments. Braced elements are evaluated from left to right, so the refusal comes last.
        EXPECT_EQ((std::array{codeFor(1, result), codeFor(1, "\"text\""), codeFor(2, "7")}), codes) << sent;
        EXPECT_EQ(api.lastCall(), sent);
    }
}

// This call reports the reason as its code, as the 7 in the table shows. "too late" is no number,
// and reading it as 0 would look like a success, so it has to become -1. A Task claim names its id
// "tid", where a Box claim uses "bid".
TEST_F(HttpCalls, ARefusedClaimIsNeverASuccess) {
    int code = 0;
    answerWith(0, "\"too late\"", [&] {
        Helper::requestNewGetAward(4, NewTask::ClaimKind::Task, [&](int got, auto, const auto&) { code = got; });
    });
    EXPECT_EQ(api.lastCall(), R"(Task.tasknew {"tid":4,"act":"getreward"})");
    EXPECT_EQ(code, -1);
}

TEST_F(HttpCalls, TheOwnerLivesUntilTheReply) {
    // Without an owner nothing is sent at all. The empty callback shows that one isn't required.
    Helper::requestRegisterAwardInfo(nullptr, {});
    EXPECT_THAT(api.requests, IsEmpty());

    const WeakPtr<Owner> watched = owner.get();
    // Hands the fixture's only reference to the call. From here on the pending request alone keeps
    // the owner alive, and the weak pointer merely watches.
    Helper::requestRegisterAwardInfo(std::exchange(owner, nullptr), {});
    Ref::freeUnreferenced();
    EXPECT_TRUE(watched);
    api.deliver();
    // Dropping the last reference isn't enough to end the object; this call is what frees it.
    Ref::freeUnreferenced();
    EXPECT_FALSE(watched);
}

// Both replies are the same, so the difference lies in the call: the claim leaves the hint at 0,
// and only the query sets it to 1.
TEST_F(HttpCalls, OnlyLookingAtTheSignInPublishesIt) {
    answerWith(1, R"({"is_award":1})", [&] { Helper::requestActiveSignAward(owner, {}); });
    EXPECT_EQ(playerAwards().get_free_chip_datas().signAward, 0);
    answerWith(1, R"({"is_award":1})", [&] { Helper::querySignAwardInfo(owner, 1, {}); });
    EXPECT_EQ(playerAwards().get_free_chip_datas().signAward, 1);
}

TEST_F(HttpCalls, ClaimingABoxStartsTheNext) {
    // Each pair in conf is a waiting time and its chips. Step 1 is the pair [60,100], so the steps
    // count from one.
    answerWith(1, R"({"step":1,"duration":60,"conf":[[60,100],[120,200]]})", [] { Helper::requestBoxAwardInfo({}); });
    EXPECT_EQ(playerAwards().get_free_chip_datas().boxAward, 1);

    std::int64_t won = 0;
    const auto claim = [&] { Helper::ActiveBoxAward([&](int, const std::int64_t* chips) { won = *chips; }); };
    // The reply names no amount, so the 100 of the first pair counts, and the 120 of the second
    // becomes the new waiting time.
    answerWith(1, "{}", claim);
    EXPECT_EQ(won, 100);
    EXPECT_EQ(playerAwards().get_countbox_award_info().getLeftTime(), 120);
    EXPECT_EQ(playerAwards().get_free_chip_datas().boxAward, 0);
    // An amount in the reply wins over the configured one: 250, not 200. No third pair follows,
    // which the time of -1 tells.
    answerWith(1, R"({"chips":250})", claim);
    EXPECT_EQ(won, 250);
    EXPECT_EQ(playerAwards().get_countbox_award_info().getLeftTime(), -1);
}

TEST_F(HttpCalls, TheTaskCenterIsStored) {
    // A box with status 2 is enough to set the task hint, even though the reply lists no tasks.
    answerWith(1, R"({"spend":5,"box":{"boxaward":[{"boxstatus":2}]}})", [] { Helper::requestNewTaskDatas({}); });
    EXPECT_EQ(playerAwards().get_free_chip_datas().task, 1);

    int taskId = 0;
    // Task 4 is exchanged for task 6, and the reply's spend replaces the stored refresh cost, 5
    // becoming 8.
    answerWith(1, R"({"spend":8,"task":{"id":6}})", [&] {
        Helper::requestNewRefreshTask(4, [&](int, const NewTask::ItemData& task) { taskId = task.id; });
    });
    EXPECT_EQ(taskId, 6);
    EXPECT_EQ(playerTasks().newTaskData().refreshCost, 8);
}

TEST_F(HttpCalls, PayingForAPropIsSigned) {
    // Must be set before the call, because the word is part of the text that is hashed.
    Keys::getInstance().set("signature_word", "secret");
    std::int64_t number = 0;
    answerWith(1, "5000000000", [&] {
        Helper::requestPropCostChip(7, 2, 100, 50, [&](int, const std::int64_t* got) { number = *got; });
    });
    // The hash covers room type 7, blind 100, chip 50, type 2 and then the word, joined without
    // separators. That is neither the order of the arguments nor that of the JSON, and changing it
    // would change the token.
    EXPECT_EQ(api.lastCall(), R"(Props.usepropbychips {"token":")" + BaseTool::MD5_32("7100502secret") +
                                  R"(","roomType":7,"blind":100,"chip":50,"type":2})");
    // Too large for 32 bits, so a narrower type on the way would show here.
    EXPECT_EQ(number, 5'000'000'000);
}

TEST_F(HttpCalls, OlderRepliesNeedTheirPrefixAndCode) {
    // Anything without the prefix, without a code or with a ret that is no list gives -1. A code
    // other than 0 is passed on, but its list is dropped: code 4 comes with one entry and reports
    // none.
    const std::tuple<const char*, int, std::size_t> cases[] = {
        {R"(response={"code":0,"ret":[{},{}]})", 0, 2},
        {R"(response={"code":4,"ret":[{}]})", 4, 0},
        {R"(response={"code":0,"ret":{}})", -1, 0},
        {R"(response={"ret":[{}]})", -1, 0},
        {R"({"code":0,"ret":[{}]})", -1, 0},
    };
    for (const auto& [body, code, count] : cases) {
        // A new mock for each case: its expectation is checked when it is destroyed at the end of
        // the round, so a callback that never came fails there.
        MockFunction<void(int, const std::vector<PropData>&)> callback;
        EXPECT_CALL(callback, Call(code, SizeIs(count)));
        // Set directly, since these replies carry a code and a ret instead of the flag and success
        // of the others.
        api.response = {200, body};
        PropConsumer::consume({}, callback.AsStdFunction());
        api.deliver();
    }

    // A failed HTTP status becomes the code itself, while a good status with an empty ret gives
    // -1. The flag is sent as the string "2" and still has to be understood.
    EXPECT_EQ(Helper::handleActivityStateResponse({404, ""}), 404);
    EXPECT_EQ(Helper::handleActivityStateResponse({200, R"(response={"code":0,"ret":{}})"}), -1);
    EXPECT_EQ(Helper::handleActivityStateResponse(
                  {200, R"(response={"code":0,"ret":{"freechipsTipInfo":{"task":1},"activityFlag":"2"}})"}),
              0);
    EXPECT_EQ(playerAwards().get_free_chip_datas().task, 1);
    EXPECT_EQ(playerNotices().get_activity_flag(), Activity_Flag::Seen);
}

TEST_F(HttpCalls, FailedQueriesKeepWhatIsHeldExceptProps) {
    const auto queryProfile = [] { HttpServerMsgHandler::queryUserBaseInfo(true); };
    // The second reply has no name and the third is a list, not an object. Neither may wipe out
    // "Ann", and the chips, sent as text, stay at 5 after the third.
    answerWith(1, R"({"user_id":"7","user_name":"Ann"})", queryProfile);
    answerWith(1, R"({"user_id":"7","user_chips":"5"})", queryProfile);
    answerWith(1, "[]", queryProfile);
    EXPECT_EQ(api.lastCall(), R"(Userinfo.getuserinfo {"type":1})");
    EXPECT_EQ(playerProfile().get_user_name(), "Ann");
    EXPECT_EQ(playerProfile().get_user_total_chips(), 5);

    // An accepted reply that isn't a list empties the gifts, whereas a refused one leaves them.
    // The id asked for is that of the profile stored above, and the gift is listed as Own.
    const auto queryGifts = [] { HttpServerMsgHandler::queryUserGifts(7); };
    answerWith(1, "[{}]", queryGifts);
    answerWith(0, "[]", queryGifts);
    EXPECT_THAT(playerBelongings().get_user_gifts(), ElementsAre(Field(&GiftData::listKind, GiftData::ListKind::Own)));
    answerWith(1, "{}", queryGifts);
    EXPECT_THAT(playerBelongings().get_user_gifts(), IsEmpty());

    // Both entries of type 9 stay in the list, but the count is that of the last one, 5, and not
    // the sum of 7.
    answerWith(1, R"({"props":[{"card_type":"9","card_count":"2"},{"card_type":"9","card_count":"5"}]})",
               HttpServerMsgHandler::queryUserProps);
    answerWith(1, "\"text\"", HttpServerMsgHandler::queryUserProps);
    EXPECT_THAT(playerBelongings().get_user_props(), SizeIs(2));
    EXPECT_EQ(playerBelongings().get_user_interact_count(), 5);
    // Here it is the other way round from the gifts: the unusable accepted reply was ignored, and
    // the refusal empties the list.
    answerWith(0, "{}", HttpServerMsgHandler::queryUserProps);
    EXPECT_THAT(playerBelongings().get_user_props(), IsEmpty());
}

TEST_F(HttpCalls, AHeadPictureIsCachedOnlyWhenItIsOne) {
    std::vector<Texture*> heard;
    // The callback notes every outcome, null included, so the order and number of the results can
    // be checked at the end.
    const auto fetch = [&](const std::string& url, const std::string& key) {
        HttpServerMsgHandler::getHeadImageFromURL(url, key, [&](Texture* texture) { heard.push_back(texture); });
        api.deliver();
    };
    const std::string png = Image(3, 2).encodePng();
    api.response = {200, png};
    // The address comes percent-encoded and has to be decoded before it is requested.
    fetch("http%3A%2F%2Fheads.example%2Fa.png", "good");
    EXPECT_EQ(api.requests.back().url, "http://heads.example/a.png");
    EXPECT_TRUE(api.requests.back().followsRedirects) << "pictures move about, unlike the calls";
    // The status is fine but the body is no picture, so the callback gets null and nothing is
    // cached under the key.
    api.response = {200, "<html>"};
    fetch("http://heads.example/b.png", "bad");

    const TemporaryFolder folder;
    writeFileAtomically(folder.path() / "own.png", png);
    // With the scripted responder gone, no prepared reply can stand in. The file exists and holds
    // a valid picture, so the null must come from refusing file addresses.
    http().setResponder({});
    fetch("file://" + (folder.path() / "own.png").string(), "bad");

    EXPECT_THAT(heard, ElementsAre(AllOf(NotNull(), Eq(textures().find("good"))), IsNull(), IsNull()));
    EXPECT_EQ(textures().find("bad"), nullptr);
}

// The same 120 by 80 picture is served each time, so only the address decides. "@2x" before the
// extension halves the size to 60 by 40, even with a query behind it; without an extension it has
// no effect.
TEST_F(HttpCalls, ADoubledPictureKeepsTheSizeOfItsPlainForm) {
    api.response = {200, Image(120, 80).encodePng()};
    for (const std::string url : {"http://p.example/a.png", "http://p.example/a@2x.png?v=3", "http://p.example/a@2x"}) {
        HttpServerMsgHandler::getHeadImageFromURL(url, url, {});
        api.deliver();
    }
    EXPECT_EQ(textures().find("http://p.example/a.png")->size(), Size(120, 80));
    EXPECT_EQ(textures().find("http://p.example/a@2x.png?v=3")->size(), Size(60, 40));
    EXPECT_EQ(textures().find("http://p.example/a@2x")->size(), Size(120, 80));
}

} // namespace

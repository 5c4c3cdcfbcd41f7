/*
 * Makes the API calls that several screens share. Each method names a module and an action and
 * passes a handler that decodes the reply and answers the caller through `tell` or `report`; the
 * award, rank and bank calls share ready-made handlers. Where a reply also changes the player
 * state or is published through `playerHub`, that happens before the callback runs, so the
 * callback already finds the new state.
 */
#include "app/Keys.h"
#include "app/cipher/BaseTool.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/CurrentUser.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerTasks.h"
#include "data/records/JsonFields.h"
#include "net/http/HttpRequestHelper.h"

#include <fmt/format.h>

using namespace engine;

namespace {

template <class Data>
using Callback = HttpRequestHelper::Callback<Data>;
template <class Data>
using ValueCallback = HttpRequestHelper::ValueCallback<Data>;

constexpr int kFailed = -1;
// Some calls tell a refusal from an unreadable result.
constexpr int kRefused = -2;
constexpr int kBoxClaimRefused = -3;

// Whether `awardReply` also sends a decoded award to the player hub.
enum class Publish { No, Yes };

template <class Function, class... Args>
void tell(const Function& callback, const Args&... args) {
    // Callers may leave the callback empty, and calling an empty `std::function` would throw.
    if (callback)
        callback(args...);
}

template <class Data>
void report(const Callback<Data>& callback, const std::optional<Data>& data, const HttpResponseData& reply,
            int refusal = kFailed) {
    // The pointer leads into the caller's optional and holds only while the callback runs, so a
    // callback that needs the data later must copy it. An accepted reply that could not be read
    // gives -1; any other gives `refusal`. No answer at all has flag 0 and so counts as a refusal
    // here.
    if (data)
        tell(callback, 0, &*data);
    else
        tell(callback, reply.ok() ? kFailed : refusal, nullptr);
}

template <class Data>
void report(const ValueCallback<Data>& callback, const std::optional<Data>& data) {
    // This kind of callback takes a reference and no pointer, so a default value stands in when
    // there is no data. The callback must look at the code to tell the two apart.
    tell(callback, data ? 0 : kFailed, data.value_or(Data()));
}

/// The code of a call that gave no data. Never 0, which would mean success.
int failureCode(const HttpResponseData& reply) {
    // A refusal whose text is "-5" gives -5. A text without a number gives 0 and is turned into
    // -1, as is an accepted reply whose result was unusable.
    return reply.ok() || reply.number() == 0 ? kFailed : reply.number();
}

bool isYes(const HttpResponseData& reply) {
    // The text must be exactly "1". The number 1 in the reply matches too, since `resultText`
    // writes integers out as text.
    return reply.ok() && reply.success == "1";
}

template <class Award>
ApiCallback awardReply(RefPtr<Ref> owner, Publish publish, Callback<Award> callback, int refusal = kFailed) {
    // The handler's own reference keeps the owner alive until the reply has been dealt with, so
    // the callback may use the owner through a plain pointer. A null owner is allowed and holds
    // nothing.
    return [owner, publish, callback, refusal](const HttpResponseData& reply) {
        const auto award = reply.record<Award>();
        if (award && publish == Publish::Yes)
            playerHub().notify_event(*award);
        report(callback, award, reply, refusal);
    };
}

// For results that are a single object. A refusal gives -2 and an accepted but unreadable result
// -1.
template <class Record>
ApiCallback rankReply(Callback<Record> callback) {
    return [callback](const HttpResponseData& reply) { report(callback, reply.record<Record>(), reply, kRefused); };
}

void callBank(const ApiParam& param, HttpRequestHelper::BankCallback callback) {
    callApi("Bank", "Bank", "main", param, [callback](const HttpResponseData& reply) {
        // The flag and the text are passed on unchanged; only `callBankForState` looks into the
        // text.
        tell(callback, HttpRequestHelper::BankAnswer{.result = reply.flag, .text = reply.success});
    });
}

void callBankForState(const ApiParam& param, HttpRequestHelper::BankCallback callback) {
    callBank(param, [callback](HttpRequestHelper::BankAnswer answer) {
        if (answer.result == 1) {
            const Json state = Json::parse(answer.text);
            // On success the text was the state as JSON, and the new answer leaves `text` empty.
            // It has to be parsed before this assignment, which replaces it. With any other result
            // the answer stays as it came, so the server's reason is kept.
            answer = {.result = state.isObject() ? 1 : kFailed, .state = decodeRecord<BankIndexData>(state)};
        }
        tell(callback, answer);
    });
}

} // namespace

void HttpRequestHelper::requestAddFriends(std::int32_t friendId, std::function<void(bool)> callback) {
    callApi("addFriend", "Friend", "addfriend", {{"friendid", static_cast<std::uint32_t>(friendId)}},
            [callback](const HttpResponseData& reply) { tell(callback, isYes(reply)); });
}

void HttpRequestHelper::requestIsFriends(std::int32_t otherId, ValueCallback<bool> callback) {
    // The code is 0 for every reply, so a failed call looks to the callback like a plain "no".
    callApi("addFriend", "Friend", "isfriend", {{"player_id", static_cast<std::uint32_t>(otherId)}},
            [callback](const HttpResponseData& reply) { tell(callback, 0, isYes(reply)); });
}

void HttpRequestHelper::requestFreeChipDatas(Callback<FreeChipDatas> callback) {
    callApi("freechipInfo", "Other", "freechipstips", {}, [callback](const HttpResponseData& reply) {
        FreeChipDatas summary = playerAwards().get_free_chip_datas();
        // Decoding works on a copy, so when it fails the stored summary stays untouched.
        if (!summary.decode(reply.result()))
            return tell(callback, kFailed, nullptr);
        playerAwards().set_free_chip_datas(summary);
        // The summary is a local of this handler, so the pointer must not be kept after the
        // callback returns.
        tell(callback, 0, &summary);
    });
}

void HttpRequestHelper::requestRegisterAwardInfo(Ref* owner, Callback<RegisterAwardInfo> callback) {
    if (owner)
        callApi("getRegAwardInfo", "Regaward", "getreginfo", {}, awardReply(owner, Publish::Yes, callback));
}

void HttpRequestHelper::requestActiveSignAward(Ref* owner, Callback<DailySignAwardInfo> callback) {
    // Signing in is the same server call as looking, told apart by the type alone.
    constexpr int kSignIn = 2;
    querySignAwardInfo(owner, kSignIn, std::move(callback));
}

void HttpRequestHelper::querySignAwardInfo(Ref* owner, int type, Callback<DailySignAwardInfo> callback) {
    constexpr int kLookOnly = 1;
    if (owner)
        callApi("activeSignAwardInfo", "Signinaward", "signininfoAPP", {{"type", type}},
                awardReply(owner, type == kLookOnly ? Publish::Yes : Publish::No, callback));
}

void HttpRequestHelper::requestLoginAwardInfo(Ref* owner, Callback<LoginAwardInfo> callback) {
    if (owner)
        callApi("requestLoginaward", "Loginaward", "logininfo", {}, awardReply(owner, Publish::Yes, callback));
}

void HttpRequestHelper::requestBoxAwardInfo(Callback<CountBoxAwardInfo> callback) {
    // There is no owner to keep alive here, so the callback itself must hold on to whatever it
    // uses.
    callApi("queryBoxAward", "Box", "main", {{"act", "getBox"}}, awardReply(nullptr, Publish::Yes, callback, kRefused));
}

void HttpRequestHelper::ActiveBoxAward(Callback<std::int64_t> callback) {
    callApi("queryBoxAward", "Box", "main", {{"act", "resetBox"}}, [callback](const HttpResponseData& reply) {
        std::optional<std::int64_t> chips;
        if (const auto claim = reply.record<BoxClaimReply>()) {
            CountBoxAwardInfo box = playerAwards().get_countbox_award_info();
            // The reply may leave out the chips won; the amount of the current step then takes
            // their place. It is read before the step moves on, while `box` still describes the
            // one just claimed.
            chips = claim->chips.value_or(box.getCurStepAmount());
            // Adds 1 unless the step is already the largest 32-bit number: 3 becomes 4, but
            // 2147483647 stays, because a signed overflow would be undefined.
            box.step += box.step < std::numeric_limits<std::int32_t>::max();
            box.duration = 0;
            playerHub().notify_event(box);
        }
        // `chips` is still empty when the claim could not be read. A refusal then gives -3, and an
        // accepted but unreadable reply -1.
        report(callback, chips, reply, kBoxClaimRefused);
    });
}

void HttpRequestHelper::requestTaskDatas(ValueCallback<std::vector<TaskData>> callback) {
    // An empty list is a success with code 0; only a result that is not an array gives -1.
    callApi("Task", "Task", "gettasklist", {},
            [callback](const HttpResponseData& reply) { report(callback, reply.records<TaskData>()); });
}

void HttpRequestHelper::getTaskAward(std::int32_t taskId, ValueCallback<TaskAwardData> callback) {
    callApi("Task", "Task", "getreward", {{"aid", taskId}},
            [callback](const HttpResponseData& reply) { report(callback, reply.record<TaskAwardData>()); });
}

void HttpRequestHelper::requestNewTaskDatas(std::function<void(int)> callback) {
    callApi("Task", "Task", "tasknew", {{"act", "gettasklist"}}, [callback](const HttpResponseData& reply) {
        const auto state = reply.record<NewTask::TaskData>();
        if (state) {
            // Overwrites the shared task state in place. The status check comes after it so that
            // it works on the new data. Without a readable reply the old state stays and no check
            // is made.
            playerTasks().newTaskData() = *state;
            playerTasks().checkNewTaskStatus();
        }
        tell(callback, state ? 0 : kFailed);
    });
}

void HttpRequestHelper::requestNewRefreshTask(std::int32_t taskId, ValueCallback<NewTask::ItemData> callback) {
    callApi("refreshTask", "Task", "tasknew", {{"tid", taskId}, {"act", "changetask"}},
            [callback](const HttpResponseData& reply) {
                const Json result = reply.result();
                // "spend" is read straight into the stored refresh cost, before the callback hears
                // of the new task.
                JsonFields(result).integer("spend", playerTasks().newTaskData().refreshCost);
                // Success depends on the result being an object; the new task is its "task"
                // member. Otherwise the callback gets the server's number, or -1 if there is none.
                tell(callback, result.isObject() ? 0 : failureCode(reply),
                     decodeRecord<NewTask::ItemData>(result["task"]));
            });
}

void HttpRequestHelper::requestNewGetAward(
    std::int32_t id, NewTask::ClaimKind kind,
    std::function<void(int, NewTask::ClaimKind, const NewTask::TaskData&)> callback) {
    callApi("getTaskAward", "Task", "tasknew",
            {{kind == NewTask::ClaimKind::Box ? "bid" : "tid", id}, {"act", "getreward"}},
            [kind, callback](const HttpResponseData& reply) {
                const Json result = reply.result();
                // The kind is handed back so that one callback can serve both sorts of claim.
                tell(callback, result ? 0 : failureCode(reply), kind, decodeRecord<NewTask::TaskData>(result));
            });
}

void HttpRequestHelper::requestBankInitInfo(BankCallback callback) {
    callBankForState({{"act", "initInfo"}}, std::move(callback));
}

void HttpRequestHelper::requestBankCheckPwd(const std::string& password, BankCallback callback) {
    callBankForState({{"act", "verification"}, {"pwd", password}}, std::move(callback));
}

void HttpRequestHelper::requestBankDo(const std::string& operation, std::int64_t chips, BankCallback callback) {
    // The operation is sent unchanged as the "act", so it must be a name that the server knows.
    callBankForState({{"act", operation}, {"chips", chips}}, std::move(callback));
}

void HttpRequestHelper::requestBankAddpwd(const std::string& password, const std::string& hint, BankCallback callback) {
    // The password calls from here on use `callBank`, so their answers carry the flag and the text
    // but leave `state` at its defaults.
    callBank({{"act", "addPwd"}, {"pwd", password}, {"tips", hint}}, std::move(callback));
}

void HttpRequestHelper::requestBankChangePwd(const std::string& password, const std::string& hint,
                                             BankCallback callback) {
    callBank({{"act", "changePwd"}, {"pwd", password}, {"tips", hint}}, std::move(callback));
}

void HttpRequestHelper::requestBankCancelPwd(BankCallback callback) {
    callBank({{"act", "cancelPwd"}}, std::move(callback));
}

void HttpRequestHelper::requestActRankInfo(int type, int tab, Callback<ActivityRankData> callback) {
    callApi("getActRankInfo", "Famerank", "actrank", {{"act", "getInfo"}, {"type", type}, {"tab", tab}},
            rankReply(callback));
}

void HttpRequestHelper::getActRankAward(int type, int tab, Callback<std::vector<ActivityRankAwardData>> callback) {
    callApi("getActRankAward", "Famerank", "actrank", {{"act", "getReward"}, {"type", type}, {"tab", tab}},
            [callback](const HttpResponseData& reply) {
                // The result is an array, so `rankReply`, which reads a single object, does not
                // fit. The codes are the same.
                report(callback, reply.records<ActivityRankAwardData>(), reply, kRefused);
            });
}

void HttpRequestHelper::getActRankAwardOnLogin(Callback<ActivityRankAwardAndConfigData> callback) {
    callApi("queryActRankAwardlogin", "Famerank", "actrank", {{"act", "loginTips"}}, rankReply(callback));
}

void HttpRequestHelper::requestPropCostChip(int roomType, int type, std::int64_t blind, std::int64_t chips,
                                            Callback<std::int64_t> callback) {
    // The values are joined in this fixed order with the signature word last: room type 1, blind
    // 200, chips 50 and type 3 give "1200503" and then the word. Another order would give another
    // hash. The same four values must go into the param below.
    const std::string signature =
        BaseTool::MD5_32(fmt::format("{}{}{}{}{}", roomType, blind, chips, type, Keys::getInstance().signatureWord()));
    callApi("PropCostChip", "Props", "usepropbychips",
            {{"token", signature}, {"roomType", roomType}, {"blind", blind}, {"chip", chips}, {"type", type}},
            [callback](const HttpResponseData& reply) {
                const auto number = static_cast<std::int64_t>(BaseTool::atoi64(reply.success));
                // The number counts only for an accepted call; otherwise the callback gets -2 and
                // null.
                report(callback, reply.ok() ? std::optional(number) : std::nullopt, reply, kRefused);
            });
}

void HttpRequestHelper::preSaveOrderInfo(Ref* owner, const std::map<std::string, std::string>& fields,
                                         ValueCallback<std::string> callback) {
    if (!owner)
        return;
    JsonText order = JsonText::object({{"user_id", static_cast<std::uint32_t>(currentUserId())}});
    // These keys are always sent, with an empty text for those that the caller left out. "source"
    // is added only when given, and other entries of `fields` are ignored.
    for (const char* key : {"product_id", "product_price", "product_type", "buy_discount", "by_channel", "by_merchant"})
        order.add(key, fields.contains(key) ? fields.at(key) : "");
    if (fields.contains("source"))
        order.add("source", fields.at("source"));
    callPaymentApi("preSaveOlderOrder", "insertOldPreOrder", "order", order,
                   [owner = RefPtr(owner), callback](const HttpResponseData& reply) {
                       // On success the whole text is the data, with no JSON decoding.
                       report(callback, reply.ok() ? std::optional(reply.success) : std::nullopt);
                   });
}

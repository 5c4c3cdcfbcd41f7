#pragma once

#include "data/records/ActivityRankRecords.h"
#include "data/records/AwardRecords.h"
#include "data/records/BankRecords.h"
#include "data/records/NewTask.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "net/http/Api.h"

#include <filesystem>

/// The forms of the API's requests and replies, and the calls that several screens share. Any callback may be empty.
class HttpRequestHelper {
public:
    /// An empty host means the configured one.
    static engine::HttpRequest makeHttpRequestApi(std::string tag, std::string_view module, std::string_view action,
                                                  const ApiParam& param = {}, std::string_view host = {});
    static engine::HttpRequest makePaymentHttpRequestApi(std::string tag, std::string_view method,
                                                         std::string_view area, const ApiParam& param = {},
                                                         std::string_view host = {});
    /// Enciphered, and with the device's id in place of the token.
    static engine::HttpRequest makeHttpRequestApiS(std::string tag, std::string_view module, std::string_view action,
                                                   const ApiParam& param = {});
    /// The upload of a head picture; nothing when the file is empty or unreadable.
    static std::optional<engine::HttpRequest> makeUploadRequestApi(const std::filesystem::path& file);
    static HttpResponseData parseApiResponseData(const engine::HttpResponse& response);
    static std::optional<engine::Image> getImageFromResponse(const engine::HttpResponse& response);

    // The older API: a script for each call, and replies of the form response={"code":0,"ret":...}.
    static engine::HttpRequest makeHttpRequest(std::string tag, std::string_view path, std::string_view json);
    static engine::HttpRequest makeHttpJsonRequest(std::string tag, std::string_view path,
                                                   const engine::JsonText& json);
    /// Nothing when the file is unreadable or above 1 MiB.
    static std::optional<engine::HttpRequest> makeUploadRequest(const std::filesystem::path& file);
    /// Empty unless the reply has that form.
    static std::string parseResponseJsonStr(const engine::HttpResponse& response);
    /// -1 when there is no code.
    static int parseRetcodeFromJsonStr(std::string_view text);
    static engine::Json parseBodyFromJsonStr(std::string_view text) { return parseString2Json(text)["ret"]; }
    static engine::Json parseString2Json(std::string_view text) { return engine::Json::parse(text); }
    /// Absent unless it holds a code.
    static engine::Json parseJsonResponse(const engine::HttpResponse& response);
    /// Publishes the reply's free-chip and activity state and returns 0; otherwise the HTTP status or -1.
    static int handleActivityStateResponse(const engine::HttpResponse& response);

    /// 0 with the data, or a negative code with null.
    template <class Data>
    using Callback = std::function<void(int code, const Data* data)>;
    /// The data is empty unless the code is 0.
    template <class Data>
    using ValueCallback = std::function<void(int code, const Data& data)>;

    static void requestAddFriends(std::int32_t friendId, std::function<void(bool added)> callback);
    static void requestIsFriends(std::int32_t otherId, ValueCallback<bool> callback);

    /// Stores the summary, but leaves publishing it to the caller.
    static void requestFreeChipDatas(Callback<FreeChipDatas> callback);
    // These four keep their owner alive until the reply, and send nothing without one.
    static void requestRegisterAwardInfo(engine::Ref* owner, Callback<RegisterAwardInfo> callback);
    static void requestActiveSignAward(engine::Ref* owner, Callback<DailySignAwardInfo> callback);
    static void querySignAwardInfo(engine::Ref* owner, int type, Callback<DailySignAwardInfo> callback);
    static void requestLoginAwardInfo(engine::Ref* owner, Callback<LoginAwardInfo> callback);
    static void requestBoxAwardInfo(Callback<CountBoxAwardInfo> callback);
    /// Claims the current box and starts the next; the data is the chips won.
    static void ActiveBoxAward(Callback<std::int64_t> callback);

    static void requestTaskDatas(ValueCallback<std::vector<TaskData>> callback);
    static void getTaskAward(std::int32_t taskId, ValueCallback<TaskAwardData> callback);
    /// Stores the task center's state in the player state.
    static void requestNewTaskDatas(std::function<void(int code)> callback);
    // A refusal of these two gives the server's code.
    static void requestNewRefreshTask(std::int32_t taskId, ValueCallback<NewTask::ItemData> callback);
    static void
    requestNewGetAward(std::int32_t id, NewTask::ClaimKind kind,
                       std::function<void(int code, NewTask::ClaimKind, const NewTask::TaskData&)> callback);

    /// `result` is the reply's flag, or -1 when an accepted call lacks the bank's state.
    struct BankAnswer {
        int result = 0;
        /// For result 1 of the calls that tell it.
        BankIndexData state;
        /// The server's reason, or the password's hint.
        std::string text;
    };
    using BankCallback = std::function<void(const BankAnswer&)>;

    // These three tell the state.
    static void requestBankInitInfo(BankCallback callback);
    static void requestBankCheckPwd(const std::string& password, BankCallback callback);
    /// The operation is "saveChips" or "drawChips".
    static void requestBankDo(const std::string& operation, std::int64_t chips, BankCallback callback);
    static void requestBankAddpwd(const std::string& password, const std::string& hint, BankCallback callback);
    static void requestBankChangePwd(const std::string& password, const std::string& hint, BankCallback callback);
    static void requestBankCancelPwd(BankCallback callback);

    static void requestActRankInfo(int type, int tab, Callback<ActivityRankData> callback);
    static void getActRankAward(int type, int tab, Callback<std::vector<ActivityRankAwardData>> callback);
    static void getActRankAwardOnLogin(Callback<ActivityRankAwardAndConfigData> callback);

    /// Pays for a prop or a face with chips; the data is the server's number.
    static void requestPropCostChip(int roomType, int type, std::int64_t blind, std::int64_t chips,
                                    Callback<std::int64_t> callback);
    /// Announces a purchase; the data is the order's key. Keeps its owner like the award calls.
    static void preSaveOrderInfo(engine::Ref* owner, const std::map<std::string, std::string>& fields,
                                 ValueCallback<std::string> callback);
};

#pragma once

#include "data/records/JsonInterface.h"
#include "engine/http/HttpClient.h"

/// A call's "param": an object's members, any JSON value, or `{}` for none.
struct ApiParam {
    std::string text;

    ApiParam() = default;
    ApiParam(const engine::JsonText& value) : text(value.text()) {}
    ApiParam(std::initializer_list<engine::JsonText::Members::value_type> members)
        : ApiParam(engine::JsonText::object(members)) {}
};

/// A reply of the API. No answer, or one that is not JSON, leaves it empty.
struct HttpResponseData {
    std::int32_t flag = 0;
    std::string module;
    /// The result as text; for a refused call, the server's reason.
    std::string success;

    bool ok() const { return flag == 1; }
    /// The result of an accepted call; absent for any other, or when it is not JSON.
    engine::Json result() const { return ok() ? engine::Json::parse(success) : engine::Json(); }
    /// The number that `success` starts with, or 0.
    std::int32_t number() const;

    /// Nothing unless the result is an object.
    template <class Record>
    std::optional<Record> record() const {
        const engine::Json json = result();
        return json.isObject() ? std::optional(decodeRecord<Record>(json)) : std::nullopt;
    }

    /// Nothing unless the result is an array.
    template <class Record>
    std::optional<std::vector<Record>> records() const {
        const engine::Json json = result();
        return json.isArray() ? std::optional(decodeRecords<Record>(json)) : std::nullopt;
    }
};

/// Called exactly once, later, on the main thread. May be empty.
using ApiCallback = std::function<void(const HttpResponseData&)>;

/// Sends a call of the API. The tag is only a label.
///     callApi("Task", "Task", "getreward", {{"aid", id}}, [self = RefPtr(this)](const HttpResponseData& reply) {
///         if (const auto award = reply.record<TaskAwardData>())
///             self->show(*award);
///     });
void callApi(std::string tag, std::string_view module, std::string_view action, const ApiParam& param = {},
             ApiCallback callback = {});
/// The same on the payment API.
void callPaymentApi(std::string tag, std::string_view method, std::string_view area, const ApiParam& param = {},
                    ApiCallback callback = {});
/// The same on the host for diagnostics; holds up no other call.
void callDiagnosticsApi(std::string tag, std::string_view module, std::string_view action, const ApiParam& param = {},
                        ApiCallback callback = {});
/// For the other forms that `HttpRequestHelper` builds.
void sendApiRequest(engine::HttpRequest request, ApiCallback callback = {});

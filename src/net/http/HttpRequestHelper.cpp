/*
 * Builds the requests for the API and reads the replies. A JSON form starts with `identity`, gets
 * the version and the param from `finished`, and is wrapped by `post` or `upload`; the older
 * scripts get plain form fields instead. Configuration and player state are read while a request
 * is built, so it carries the values of that moment. Replies come in two shapes: flag, module and
 * success for the API, and a prefixed JSON text with code and ret for the older scripts.
 */
#include "net/http/HttpRequestHelper.h"

#include "app/ConfigHelpMgr.h"
#include "app/KeyedCiphers.h"
#include "app/Screens.h"
#include "app/StringUtils.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerDevice.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "engine/core/FileIo.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr auto kBinaryContent = "Content-Type:application/octet-stream";

const ConfigHelpMgr& config() {
    return ConfigHelpMgr::getInstance();
}

// The cast sends the id as an unsigned number: an id of -1 would go out as 4294967295.
std::uint32_t userId() {
    return static_cast<std::uint32_t>(playerProfile().get_user_id());
}

// Directory "api", entry "index.php", module "Task" and action "getreward" give
// host/api/index.php?m=Task&a=getreward. An empty directory adds no second slash. The module
// brings the '?', so an action has to come with a module.
std::string urlOf(std::string_view host, const std::string& directory, const std::string& entry,
                  std::string_view module, std::string_view action) {
    std::string url = host.empty() ? config().get_php_domain() : std::string(host);
    if (!directory.empty())
        url += '/' + directory;
    url += '/' + entry;
    if (!module.empty())
        url.append("?m=").append(module);
    if (!action.empty())
        url.append("&a=").append(action);
    return url;
}

std::string apiUrl(std::string_view module, std::string_view action, std::string_view host = {}) {
    return urlOf(host, config().get_phpsvr_api_dir(), config().get_phpsvr_api_entry(), module, action);
}

std::string olderUrl(std::string_view path) {
    return fmt::format("{}/{}", config().get_phpsvr_hostname(), path);
}

/// The server takes the body for a web form, in which these three would cut or change the text. In the JSON that we
/// write they occur only inside strings, where an escape means the same.
std::string formSafe(std::string_view json) {
    std::string safe;
    for (const char letter : json) {
        if (letter == '&' || letter == '+' || letter == '%')
            safe += fmt::format("\\u{:04X}", static_cast<int>(letter));
        else
            safe += letter;
    }
    return safe;
}

/// How every form begins. Some name the device too, after the user's type.
JsonText identity(const JsonText::Members& device, int api) {
    JsonText object = JsonText::object({{"user_id", userId()}, {"user_type", playerProfile().get_user_type()}});
    for (const auto& [key, value] : device)
        object.add(key, value);
    return object.add("language_v", config().get_language_v())
        .add("channel_v", config().get_channel_v())
        .add("api", api);
}

std::string finished(JsonText object, const std::string& param) {
    object.add("version", config().get_version_Int());
    // The param is JSON text already, so it goes in as it is and not as a quoted string. Without
    // one the member is left out, since a name with no value would break the JSON.
    if (!param.empty())
        object.add("param", JsonText::verbatim(param));
    return object.text();
}

std::string plainBody(const ApiParam& param) {
    JsonText object = identity({}, config().get_api_v());
    // The token is percent-encoded by itself, while only the param passes through `formSafe`. A
    // player without a token sends no such member.
    if (const std::string& token = playerProfile().get_user_token(); !token.empty())
        object.add("token", UrlEncode(token));
    return "request=" + finished(object, formSafe(param.text));
}

HttpRequest post(std::string tag, std::string url, std::string body) {
    return {.method = HttpMethod::Post, .url = std::move(url), .body = std::move(body), .tag = std::move(tag)};
}

HttpRequest upload(std::string tag, std::string url, std::string bytes, std::vector<std::string> headers) {
    HttpRequest request = post(std::move(tag), std::move(url), std::move(bytes));
    request.headers = std::move(headers);
    // A file can take long to send; unordered, it does not keep the other calls waiting.
    request.ordered = false;
    return request;
}

// Brings the different kinds of `success` to one text. An object is written out as JSON and a
// string is handed on without its quotes, so a string that itself holds JSON can be parsed by
// `result()` just like an embedded object. A missing value gives an empty text.
std::string resultText(const Json& result) {
    if (result.isObject() || result.isArray() || result.asInt64())
        return result.dump();
    return result.asString().value_or("");
}

} // namespace

HttpRequest HttpRequestHelper::makeHttpRequestApi(std::string tag, std::string_view module, std::string_view action,
                                                  const ApiParam& param, std::string_view host) {
    return post(std::move(tag), apiUrl(module, action, host), plainBody(param));
}

HttpRequest HttpRequestHelper::makePaymentHttpRequestApi(std::string tag, std::string_view method,
                                                         std::string_view area, const ApiParam& param,
                                                         std::string_view host) {
    // The method travels as the "m" parameter and the area as "a", in the places of the module and
    // the action.
    return post(
        std::move(tag),
        urlOf(host, config().get_phpsvr_payment_api_dir(), config().get_phpsvr_payment_api_entry(), method, area),
        plainBody(param));
}

HttpRequest HttpRequestHelper::makeHttpRequestApiS(std::string tag, std::string_view module, std::string_view action,
                                                   const ApiParam& param) {
    // The param needs no `formSafe` here, because the whole text is percent-encoded afterwards.
    // The encoding has to come after the enciphering, so that no byte of the result can disturb
    // the form.
    const std::string text = finished(identity({{"IEMI", playerDevice().getIMEI()}}, config().get_api_v()), param.text);
    return post(std::move(tag), apiUrl(module, action), "request=" + UrlEncode(QB_Encrypt(text)));
}

std::optional<HttpRequest> HttpRequestHelper::makeUploadRequestApi(const std::filesystem::path& file) {
    const auto bytes = readFile(file);
    if (!bytes || bytes->empty())
        return std::nullopt;
    const JsonText sender = identity(
        {{"user_account", playerProfile().get_user_account()}, {"IEMI", playerDevice().getIMEI()}}, config().get_api());
    // The body is the raw picture, so the JSON form travels in a header named "request" instead.
    return upload("uploadHead", apiUrl("Userinfo", "uploadImg"), *bytes,
                  {"request:" + finished(sender, {}), kBinaryContent});
}

HttpResponseData HttpRequestHelper::parseApiResponseData(const HttpResponse& response) {
    // After a failed request the reply is an absent value, and the lookups below fall back to flag
    // 0 and empty texts. The caller then sees `ok()` as false, just as for a refusal.
    const Json reply = response.succeeded() ? Json::parse(response.body) : Json();
    return {reply["flag"].asInt().value_or(0), reply["module"].asString().value_or(""), resultText(reply["success"])};
}

std::optional<Image> HttpRequestHelper::getImageFromResponse(const HttpResponse& response) {
    return response.succeeded() ? Image::decode(response.body) : std::nullopt;
}

HttpRequest HttpRequestHelper::makeHttpRequest(std::string tag, std::string_view path, std::string_view json) {
    // With user 7 and the JSON {"a":1} the body begins request={"a":1}&user_id=7, and with no JSON
    // it begins at user_id. The '&' belongs to the optional part for that reason.
    const std::string request = json.empty() ? "" : "request=" + formSafe(json) + '&';
    return post(std::move(tag), olderUrl(path),
                fmt::format("{}user_id={}&language_v={}&channel_v={}&version_v={}", request, userId(),
                            config().get_language_v(), config().get_channel_v(), config().get_version_v()));
}

HttpRequest HttpRequestHelper::makeHttpJsonRequest(std::string tag, std::string_view path, const JsonText& json) {
    // A JSON value that is null counts as no JSON at all, so the "request" field is left out.
    return makeHttpRequest(std::move(tag), path, json.text() == "null" ? "" : json.text());
}

std::optional<HttpRequest> HttpRequestHelper::makeUploadRequest(const std::filesystem::path& file) {
    constexpr std::size_t kMostBytes = 1 << 20;
    const auto bytes = readFile(file);
    // A file of exactly 1,048,576 bytes still goes through. So does an empty one, which
    // `makeUploadRequestApi` turns down.
    if (!bytes || bytes->size() > kMostBytes)
        return std::nullopt;
    return upload("savaImg", olderUrl("on_save_image.php"), *bytes, {kBinaryContent});
}

std::string HttpRequestHelper::parseResponseJsonStr(const HttpResponse& response) {
    constexpr std::string_view kPrefix = "response=";
    // The prefix must stand at the very start of the body: response={"code":0} gives {"code":0}.
    // The empty text for anything else is no JSON, so `parseJsonResponse` answers it with an
    // absent value.
    return response.succeeded() && response.body.starts_with(kPrefix) ? response.body.substr(kPrefix.size()) : "";
}

int HttpRequestHelper::parseRetcodeFromJsonStr(std::string_view text) {
    return parseString2Json(text)["code"].asInt().value_or(-1);
}

Json HttpRequestHelper::parseJsonResponse(const HttpResponse& response) {
    const Json reply = parseString2Json(parseResponseJsonStr(response));
    // A code of null counts as missing, so callers can test the returned value itself before they
    // read more from it.
    return reply["code"] && !reply["code"].isNull() ? reply : Json();
}

int HttpRequestHelper::handleActivityStateResponse(const HttpResponse& response) {
    if (!response.succeeded())
        return response.status;
    const Json reply = parseJsonResponse(response);
    const Json state = reply["ret"];
    const Json freeChips = state["freechipsTipInfo"];
    // Nothing is published unless the code is 0 and the free-chip part is there, so a refused or
    // incomplete reply leaves the player state as it was.
    if (reply["code"].asInt() != 0 || !freeChips)
        return -1;

    // The reply is decoded over a copy of the stored summary, not over a blank one.
    FreeChipDatas summary = playerAwards().get_free_chip_datas();
    summary.decode(freeChips);
    playerHub().notify_event(summary);
    // The flag arrives as text and is converted to a number. It and the games left are optional;
    // when one is missing, its setter is not called and the function still returns 0.
    if (const auto flag = state["activityFlag"].asString())
        playerNotices().set_activity_flag(Activity_Flag{convertStrToInt(*flag)});
    if (const auto gamesLeft = state["curLeftRound"].asInt())
        screens().setFreeChipGamesLeft(*gamesLeft);
    return 0;
}

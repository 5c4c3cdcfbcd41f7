/*
 * Turns an HTTP request into the run of a named handler and wraps its result in the reply body.
 * Handlers are registered first, under unique names; serve then works out the name, reads the JSON
 * and lets the world's faults decide whether the call runs normally, is spoiled or is retyped. The
 * private call method does the checks shared by all handlers, and add puts the caller's identity
 * in front of those that need a player. Pictures take a shorter path with no JSON.
 */
#include "server/api/Api.h"

#include "app/cipher/BaseTool.h"
#include "app/cipher/UrlCoding.h"
#include "server/World.h"

#include <charconv>

namespace server {
namespace {

constexpr std::string_view kPicturesPath = "/pictures/";
constexpr std::string_view kBodyPrefix = "request=";
constexpr int kNotFound = 404;

// An HTTP error sends only its status and a cut sends nothing. An Answer fault brings its own
// body, and what is left becomes a refusal with the fault's code as flag. WrongTypes doesn't come
// here, since serve deals with it.
HttpReply spoiled(const Fault& fault, std::string_view module) {
    if (fault.kind == Fault::Kind::HttpError)
        return {fault.code};
    if (fault.kind == Fault::Kind::Cut)
        return {.isCut = true};
    return {.body = fault.kind == Fault::Kind::Answer ? fault.body : Reply::refused("", fault.code).body(module)};
}

/// Null unless the token is that of the user whom the request names.
Player* callerOf(World& world, const Json& request) {
    Player* player = world.players.findByToken(UrlDecode(request["token"].asString().value_or("")));
    return player && request["user_id"].asInt() == player->id ? player : nullptr;
}

// With no slash and no leading dot, a name can't point outside the picture folder. An empty name
// passes, so picture tests for that itself. The unsigned char matters because std::isalnum is
// undefined for negative values.
bool isPlainFileName(std::string_view name) {
    return !name.starts_with('.') && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '@';
    });
}

} // namespace

std::int64_t OpenCall::number(std::string_view key, std::int64_t fallback) const {
    const std::string digits = text(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be one number that fits: "-5" gives -5, while "12a", "1.5", an empty
    // text and an overflow give the fallback.
    return error == std::errc() && end == digits.data() + digits.size() ? value : fallback;
}

std::string OpenCall::text(std::string_view key) const {
    const Json member = param[key];
    return member.isNumber() ? member.dump() : member.asString().value_or("");
}

Reply Reply::legacy(const JsonText& response) {
    Reply reply(response);
    reply.m_legacy = true;
    return reply;
}

std::string Reply::body(std::string_view module) const {
    // The older form carries neither flag nor module.
    if (m_legacy)
        return "response=" + m_success.text();
    return JsonText::object({{"flag", m_flag}, {"module", module}, {"success", m_success}}).text();
}

JsonText texts(std::initializer_list<std::pair<std::string_view, Text>> members) {
    JsonText object = JsonText::object();
    for (const auto& [key, value] : members)
        object.add(key, value);
    return object;
}

void Api::add(const std::string& name, std::function<Reply(Call&)> handler) {
    addOpen(name, [handler = std::move(handler)](OpenCall& open) {
        Player* player = callerOf(open.world, open.request);
        // The check in call only looks at a token that is present, so this one is what turns away
        // a request without a token.
        if (!player)
            return Reply::refused("not logged in");
        Call call{open, *player};
        return handler(call);
    });
}

void Api::addOpen(const std::string& name, std::function<Reply(OpenCall&)> handler) {
    if (!m_handlers.try_emplace(name, std::move(handler)).second)
        throw std::logic_error("two handlers for the call " + name);
}

void Api::addEnciphered(const std::string& name, std::function<Reply(OpenCall&)> handler) {
    addOpen(name, std::move(handler));
    // The entry must exist by now: naming it with [] before addOpen would create it, and addOpen
    // would then throw.
    m_handlers[name].isEnciphered = true;
}

void Api::serve(const HttpRequest& request, std::function<void(const HttpReply&)> reply) {
    if (request.path.starts_with(kPicturesPath)) {
        const std::string name = request.path.substr(kPicturesPath.size());
        return m_world.faults.pass("picture", {}, [=, this](const std::optional<Fault>& fault) {
            reply(fault && fault->kind != Fault::Kind::WrongTypes ? spoiled(*fault, "") : picture(name));
        });
    }
    const std::string name = request.module.empty() ? request.path : request.module + '.' + request.action;
    // The contains test keeps [] from adding an empty handler for an unknown name, which call
    // would then find and try to run.
    const Json json = jsonOf(request, m_handlers.contains(name) && m_handlers[name].isEnciphered);
    // The lambda copies the name, request, JSON and reply, because a stalled call runs it after
    // serve has returned.
    m_world.faults.pass(name, json["param"], [=, this](const std::optional<Fault>& fault) {
        if (!fault)
            return reply(call(name, request, json));
        if (fault->kind != Fault::Kind::WrongTypes)
            return reply(spoiled(*fault, request.module));
        // The handler really runs, with its effects on the state, and only the finished body is
        // altered.
        HttpReply retyped = call(name, request, json);
        retyped.body = withWrongTypes(retyped.body);
        reply(retyped);
    });
}

Json Api::jsonOf(const HttpRequest& request, bool isEnciphered) const {
    if (request.requestHeader && !isEnciphered)
        return Json::parse(*request.requestHeader);
    if (!request.body.starts_with(kBodyPrefix))
        return {};
    const std::string text = request.body.substr(kBodyPrefix.size());
    // The order undoes the client's: URL coding comes off first, then the cipher, and then the
    // JSON is parsed. A plain body is parsed as it came.
    if (isEnciphered)
        return Json::parse(BaseTool::AES_ecb128_decrypt(UrlDecode(text), m_world.keys.networkPassPhrase));
    return Json::parse(text);
}

HttpReply Api::call(const std::string& name, const HttpRequest& request, const Json& json) {
    const auto handler = m_handlers.find(name);
    if (handler == m_handlers.end())
        return {.body = Reply::refused("unknown call").body("")};
    if (!json.isObject())
        return {.body = Reply::refused("malformed request").body(request.module)};
    if (json["token"] && !callerOf(m_world, json))
        return {.body = Reply::refused("bad token").body(request.module)};
    // The body is a view into the request, so a handler that wants to keep it must copy it.
    OpenCall call{m_world, json, json["param"], request.body};
    return {.body = handler->second.run(call).body(request.module)};
}

HttpReply Api::picture(const std::string& name) const {
    // Added pictures win over a file of the same name and needn't have a plain file name.
    if (const auto added = m_pictures.find(name); added != m_pictures.end())
        return {.body = added->second};
    if (!name.empty() && isPlainFileName(name))
        if (auto bytes = engine::readFile(m_world.options.pictureFolder / name))
            return {.body = std::move(*bytes)};
    return {kNotFound};
}

} // namespace server

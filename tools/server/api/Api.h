#pragma once

#include "server/Faults.h"
#include "server/state/Player.h"

#include <initializer_list>

namespace server {

class World;

struct HttpRequest {
    std::string path;
    std::string module;
    std::string action;
    /// An upload carries its JSON in this header, since its body is the file.
    std::optional<std::string> requestHeader;
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string body;
    /// The connection closes with no reply at all.
    bool isCut = false;
};

/// A call that anybody may make.
struct OpenCall {
    World& world;
    /// The whole JSON of the request, and its "param".
    Json request;
    Json param;
    std::string_view body;

    /// A member of the param. Clients write numbers both bare and as texts.
    std::int64_t number(std::string_view key, std::int64_t fallback = 0) const;
    std::string text(std::string_view key) const;
};

/// A call whose token has been checked.
struct Call : OpenCall {
    Player& player;
};

/// What a handler returns. Any JSON converts to an accepted reply.
class Reply {
public:
    Reply(JsonText success) : Reply(1, std::move(success)) {}

    static Reply refused(JsonText reason = "", int flag = 0) { return {flag, std::move(reason)}; }
    /// The older form: "response=" and this JSON.
    static Reply legacy(const JsonText& response);

    std::string body(std::string_view module) const;

private:
    Reply(int flag, JsonText success) : m_flag(flag), m_success(std::move(success)) {}

    int m_flag;
    JsonText m_success;
    bool m_legacy = false;
};

/// A value as most of the client's records want it: as a text, a number too.
struct Text : JsonText {
    Text(std::integral auto number) : JsonText(std::to_string(number)) {}
    Text(const std::string& text) : JsonText(text) {}
    Text(const char* text) : JsonText(text) {}
};

/// An object whose members are all texts: `texts({{"user_id", player.id}, {"user_name", player.name}})`.
JsonText texts(std::initializer_list<std::pair<std::string_view, Text>> members);

/// The HTTP API: finds the handler of a call and checks who is calling, and serves pictures.
class Api {
public:
    explicit Api(World& world) : m_world(world) {}

    World& world() { return m_world; }

    /// A call is named "Module.action", or by its path if it has no module.
    void add(const std::string& name, std::function<Reply(Call&)> handler);
    /// A call that needs no token.
    void addOpen(const std::string& name, std::function<Reply(OpenCall&)> handler);
    /// The same, for a call that must come enciphered.
    void addEnciphered(const std::string& name, std::function<Reply(OpenCall&)> handler);
    /// Serves these bytes at `World::pictureUrl(name)`, beside the files of the picture folder.
    void addPicture(const std::string& name, std::string bytes) { m_pictures[name] = std::move(bytes); }

    /// Calls `reply` once: at once, unless the call is stalled.
    void serve(const HttpRequest& request, std::function<void(const HttpReply&)> reply);

private:
    struct Handler {
        std::function<Reply(OpenCall&)> run;
        bool isEnciphered = false;
    };

    Json jsonOf(const HttpRequest& request, bool isEnciphered) const;
    HttpReply call(const std::string& name, const HttpRequest& request, const Json& json);
    HttpReply picture(const std::string& name) const;

    World& m_world;
    std::map<std::string, Handler> m_handlers;
    std::map<std::string, std::string> m_pictures;
};

} // namespace server

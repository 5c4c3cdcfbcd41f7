#pragma once

#include "net/protocol/Messages.h"
#include "server/LocalServer.h"

#include <gmock/gmock.h>

namespace server {

inline constexpr std::int64_t kTestDate = 1'700'000'000;

/// A bare TCP connection. It reads once the server has settled, so it never has to wait.
class Wire {
public:
    Wire(LocalServer& server, std::uint16_t port);
    /// To a server in another process: a read takes what has come, and `readUntilClosed` waits.
    explicit Wire(std::uint16_t port);
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire();

    void write(std::string_view bytes);
    std::string read();
    bool isClosed();
    /// All that comes until the server closes the connection, or the seconds are up.
    std::string readUntilClosed(double seconds = 5);

private:
    LocalServer* m_server;
    int m_socket;
    bool m_closed = false;
};

/// Speaks frames after a handshake, and keeps what is pushed.
class Peer : public Wire {
public:
    Peer(LocalServer& server, std::uint16_t port);

    /// The answer; throws when there is none.
    std::unique_ptr<QB_Message> ask(const QB_Message& request);
    int resultOf(const QB_Message& request) { return ask(request)->as<QB_Response>()->result; }

    /// The commands pushed since the last time this was asked.
    std::vector<int> news();
    /// The latest push of the command; throws when there is none.
    template <class Message>
    Message last(std::int32_t command = Message().cmd) {
        receive();
        return dynamic_cast<const Message&>(*m_latest.at(command));
    }
    /// Every push of the command since the last time this was asked, oldest first.
    template <class Message>
    std::vector<Message> all(std::int32_t command = Message().cmd) {
        receive();
        std::vector<Message> found;
        std::erase_if(m_pushes, [&](const std::unique_ptr<QB_Message>& push) {
            const bool matches = push->cmd == command;
            if (matches)
                found.push_back(dynamic_cast<const Message&>(*push));
            return matches;
        });
        return found;
    }
    /// From now on it answers each push as soon as it reads it, as a client does.
    void acknowledgePushes() { m_acknowledges = true; }

private:
    void receive();

    FrameReader m_frames;
    std::int32_t m_sequence = 0;
    bool m_acknowledges = false;
    std::map<std::int32_t, std::unique_ptr<QB_Message>> m_answers;
    std::map<std::int32_t, std::unique_ptr<QB_Message>> m_latest;
    std::vector<std::unique_ptr<QB_Message>> m_pushes;
    std::vector<int> m_news;
};

/// The whole HTTP reply, headers included.
std::string fetch(LocalServer& server, const std::string& target, const std::string& body = "");
Json post(LocalServer& server, const std::string& module, const std::string& action, const std::string& body);

/// The API's answer to a guest's login, which registers an account that it does not know.
Json logInAsGuest(LocalServer& server, const std::string& account);
/// The same of the server in another process whose API listens on the port.
Json logInAsGuest(std::uint16_t port, const Keys& keys, const std::string& account);

/// A guest who has logged in to the API and the data center.
class Guest {
public:
    Guest(LocalServer& server, const std::string& account);

    Json call(const std::string& module, const std::string& action, const JsonText& param = {});
    QB_GetAutoMatchRoom_Response match(std::int64_t blind = 100, GAME_MODE mode = GAME_MODE::Classic);
    /// Opens a new line to the game server and logs in.
    Peer& openGameLine();
    /// Opens a new line to the game server, enters the table and returns the result.
    int enter();
    /// All that a client does to get to a table.
    void sitDown(GAME_MODE mode = GAME_MODE::Classic);

    template <class Request>
    int send(Request request) {
        request.userId = id;
        request.roomId = tableId;
        return game->resultOf(request);
    }
    int send(QB_Command command) { return send(QB_Game_Msg(command)); }

    LocalServer& server;
    Json login;
    PlayerId id = 0;
    std::string token;
    int tableId = 0;
    std::optional<Peer> lobby;
    std::optional<Peer> game;

private:
    int logIn(Peer& peer, std::int32_t command);
};

} // namespace server

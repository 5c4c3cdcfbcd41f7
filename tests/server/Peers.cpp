/*
 * Plays the client's side of the server's protocols for the tests. A line is opened and put
 * through the handshake, then carries framed requests, and reading sorts their answers from the
 * pushes. A guest joins API and lines: the API login yields an id and a token, the token logs in
 * the data center line and later the game line, and a match yields the table number that game
 * requests carry. So a match has to succeed before a table can be entered.
 */
#include "server/Peers.h"

#include "app/cipher/UrlCoding.h"
#include "net/protocol/Handshake.h"
#include "net/protocol/QB_Client_Parser.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace server {
namespace {

Keys keysOf(LocalServer& server) {
    return server.with([](World& world) { return world.keys; });
}

// The optional header brings its own line break, so the blank line before the body is there either
// way. Reading until the connection closes depends on that header, or it lasts its whole time.
std::string postRequest(const std::string& target, const std::string& body, bool lastOnItsConnection = false) {
    return fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n{}\r\n{}", target, body.size(),
                       lastOnItsConnection ? "Connection: close\r\n" : "", body);
}

std::string apiTarget(const std::string& module, const std::string& action) {
    return fmt::format("/api/index.php?m={}&a={}", module, action);
}

Json bodyOf(const std::string& reply) {
    const std::size_t end = reply.find("\r\n\r\n");
    // The text parsed still begins with the blank line, which JSON skips as whitespace. A reply
    // without one, such as an empty reply from a dropped connection, is parsed as empty text.
    return Json::parse(end == std::string::npos ? "" : reply.substr(end));
}

std::string guestLogin(const Keys& keys, const std::string& account) {
    const JsonText form = JsonText::object({{"param", texts({{"user_account", account}, {"user_name", account}})}});
    return "request=" + UrlEncode(BaseTool::AES_ecb128_encrypt(form.text(), keys.networkPassPhrase));
}

} // namespace

Wire::Wire(LocalServer& server, std::uint16_t port) : Wire(port) {
    m_server = &server;
}

Wire::Wire(std::uint16_t port) : m_server(nullptr), m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const int on = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Wire::~Wire() {
    close(m_socket);
}

// Some tests go on writing to a line that the server has closed. MSG_NOSIGNAL makes that a failed
// call, where a plain send would end the test program with SIGPIPE.
void Wire::write(std::string_view bytes) {
    ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Wire::read() {
    if (m_server)
        m_server->settle();
    std::string bytes;
    std::array<char, 4096> block;
    ssize_t count = 0;
    while ((count = recv(m_socket, block.data(), block.size(), MSG_DONTWAIT)) > 0)
        bytes.append(block.data(), count);
    // EAGAIN means that nothing more has come yet and the line is open. A count of 0 is the
    // server's orderly close, and another error, such as a reset, counts as closed too.
    m_closed = m_closed || count == 0 || errno != EAGAIN;
    return bytes;
}

bool Wire::isClosed() {
    read();
    return m_closed;
}

std::string Wire::readUntilClosed(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string bytes = read();
    while (!m_closed && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        bytes += read();
    }
    return bytes;
}

Peer::Peer(LocalServer& server, std::uint16_t port) : Wire(server, port) {
    // The server speaks first, and the answer is made from its challenge. One zero byte then says
    // that the hello was accepted.
    write(handshake::answerTo(read(), keysOf(server).handshakeKey));
    EXPECT_EQ(read(), std::string(1, '\0'));
}

void Peer::receive() {
    m_frames.append(read());
    while (const auto frame = m_frames.next()) {
        auto message = QB_Client_Parser::decode_repsonse(*frame);
        if (!message)
            throw std::runtime_error("the server sent a frame that can't be decoded");
        if (message->is_response()) {
            m_answers[frame->sequenceId] = std::move(message);
            continue;
        }
        if (m_acknowledges)
            write(QB_Response(message->cmd).toFrame(answerTypeOf(frame->type), frame->sequenceId)->bytes());
        m_news.push_back(message->cmd);
        // The clone is made before the message moves into m_latest, because all takes pushes out
        // of its list while last may read the same one again.
        m_pushes.push_back(message->clone());
        m_latest[m_news.back()] = std::move(message);
    }
}

std::unique_ptr<QB_Message> Peer::ask(const QB_Message& request) {
    write(request.toFrame(FrameType::Request, ++m_sequence)->bytes());
    receive();
    // When no answer came, at throws std::out_of_range, which is how a test notices a lost line.
    return std::move(m_answers.at(m_sequence));
}

std::vector<int> Peer::news() {
    receive();
    return std::exchange(m_news, {});
}

std::string fetch(LocalServer& server, const std::string& target, const std::string& body) {
    Wire wire(server, server.ports().api);
    wire.write(postRequest(target, body));
    return wire.read();
}

Json post(LocalServer& server, const std::string& module, const std::string& action, const std::string& body) {
    return bodyOf(fetch(server, apiTarget(module, action), body));
}

Json logInAsGuest(LocalServer& server, const std::string& account) {
    return post(server, "Core", "indexs", guestLogin(keysOf(server), account));
}

Json logInAsGuest(std::uint16_t port, const Keys& keys, const std::string& account) {
    Wire wire(port);
    wire.write(postRequest(apiTarget("Core", "indexs"), guestLogin(keys, account), true));
    return bodyOf(wire.readUntilClosed());
}

Guest::Guest(LocalServer& server, const std::string& account) : server(server) {
    login = logInAsGuest(server, account)["success"];
    id = std::stoi(login["baseInfo"]["user_id"].asString().value());
    token = login["qb_token"].asString().value();
    EXPECT_EQ(logIn(lobby.emplace(server, server.ports().dataCenter), QB_CMD_USER_TOKEN_LOGIN_DCENTER), 0);
}

int Guest::logIn(Peer& peer, std::int32_t command) {
    QB_UserTokenLogin_Request request(command);
    request.token = token;
    return peer.resultOf(request);
}

Json Guest::call(const std::string& module, const std::string& action, const JsonText& param) {
    const JsonText request = JsonText::object({{"user_id", id}, {"token", token}, {"param", param}});
    return post(server, module, action, "request=" + request.text());
}

QB_GetAutoMatchRoom_Response Guest::match(std::int64_t blind, GAME_MODE mode) {
    QB_GetBlindMatchRoom_Request request(mode == GAME_MODE::Classic ? QB_CMD_GET_BLIND_MATCH_ROOM
                                                                    : QB_CMD_GET_BLIND_MATCH_SILENT_ROOM);
    request.userId = id;
    request.blind = blind;
    const auto answer = *lobby->ask(request)->as<QB_GetAutoMatchRoom_Response>();
    // A refused match leaves the earlier number in place, so a later enter names the last table
    // that was granted.
    if (answer.result == 0)
        tableId = answer.roomId;
    return answer;
}

Peer& Guest::openGameLine() {
    // An earlier game line is destroyed, and its socket closed, before the new one opens.
    EXPECT_EQ(logIn(game.emplace(server, server.ports().game), QB_CMD_USER_TOKEN_LOGIN_GAMESVR), 0);
    return *game;
}

int Guest::enter() {
    openGameLine();
    return send(QB_EnterRoom_Request());
}

void Guest::sitDown(GAME_MODE mode) {
    EXPECT_EQ(match(100, mode).result, 0);
    EXPECT_EQ(enter(), 0);
    EXPECT_EQ(send(QB_CMD_APPLY_GAME_READY), 0);
    EXPECT_EQ(send(QB_ApplyFlushRoom_Request()), 0);
}

} // namespace server

/*
 * Gives a test the server's end of a real TCP line to the client, together with the frame loop
 * that keeps the client going. The constructor binds a free loopback port, acceptLine() and
 * greet() bring a line up, and write() and read() then carry frames over it. Whatever waits does
 * so through runUntil(), which runs client frames between its checks, so test and client can share
 * one thread without blocking each other. One line is held at a time, and accepting a new one
 * closes the old.
 */
#pragma once

#include "app/Keys.h"
#include "engine/core/Clock.h"
#include "net/protocol/Handshake.h"
#include "net/protocol/Messages.h"
#include "net/socket/QB_APP_DCenter_Proxy.h"
#include "net/socket/SocketStepping.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

/// The test plays the server, on a real loopback socket, between the frames of the client.
class SocketFixture : public testing::Test {
protected:
    static constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

    SocketFixture() {
        // The client must find the same key that greet() uses to work out the expected answer, so
        // it is set before a test can open a line.
        Keys::getInstance().set("handshake_key", std::string(kKey));
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The address was bound with port 0, which lets the system choose a free port. This reads
        // back which one it was.
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~SocketFixture() override {
        hangUp();
        close(m_listener);
    }

    static void useSteppedTime() { engine::clock().useSteppedTime(1'700'000'000); }

    /// On the real clock the socket threads tick by themselves.
    void frame(double seconds = 0) {
        ++framesRun;
        // The clock moves first, so that the sockets and the scheduler see the new time in the
        // same frame.
        if (engine::clock().isStepped()) {
            engine::clock().advance(seconds);
            stepSockets();
        }
        engine::scheduler().runPosted();
        // In the background posted work still runs, but the update that takes messages off the
        // proxy's queue does not.
        if (!inBackground)
            engine::scheduler().update(seconds);
    }

    int framesRun = 0;

    /// On the stepped clock each frame takes that many seconds.
    void runUntil(const std::function<bool()>& done, double secondsAFrame = 0) {
        // Measured on the real clock, because the stepped one may stand still for the whole wait.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                throw std::runtime_error("the awaited condition never held");
            frame(secondsAFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    void settle() {
        // Runs at least one frame, even if the sockets have nothing to do, so that what they have
        // already passed on gets its turn.
        do
            frame();
        while (socketsHaveWork());
    }

    /// Until then connections are refused.
    void startListening() { listen(m_listener, 8); }

    void acceptLine() {
        startListening();
        int line = -1;
        runUntil([&] { return (line = accept4(m_listener, nullptr, nullptr, 0)) >= 0; });
        // The old line is closed only once the new one has come. A client that connects again has
        // therefore left the old line by itself, unless the test hung up first.
        hangUp();
        m_line = line;
        const int on = 1;
        setsockopt(m_line, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    void greet(char verdict = handshake::kAccepted) {
        // The handshake is a challenge of 8 bytes, the client's answer made with the key, and one
        // byte of verdict.
        write("8 bytes!");
        EXPECT_EQ(read(handshake::kAnswerSize), handshake::answerTo("8 bytes!", kKey));
        write({&verdict, 1});
    }

    void hangUp() {
        // Resets m_line before closing, so a second call does nothing and a descriptor is not
        // closed twice.
        if (m_line >= 0)
            close(std::exchange(m_line, -1));
    }

    // Without MSG_NOSIGNAL, writing to a line that the client has closed would end the test
    // program with SIGPIPE.
    void write(std::string_view bytes) { send(m_line, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    void write(const QB_Message& message, FrameType type, int sequenceId) {
        write(message.toFrame(type, sequenceId)->bytes());
    }

    void answer(const Frame& request) {
        write(QB_Client_Parser::makeAck(*QB_Client_Parser::decode_repsonse(request)).bytes());
    }

    std::string read(std::size_t count) {
        std::string bytes(count, 0);
        std::size_t have = 0;
        runUntil([&] {
            // With nothing to read, recv gives -1, which must not reduce the count. After a
            // hang-up it gives 0, so an incomplete read ends with the exception from runUntil().
            have += std::max<ssize_t>(0, recv(m_line, bytes.data() + have, count - have, MSG_DONTWAIT));
            return have == count;
        });
        return bytes;
    }

    Frame readFrame() {
        // The header comes first because it tells how long the body is. A header that cannot be
        // decoded makes value() throw.
        const QB_Msg_Header header = decode_header(read(QB_Msg_Header::kSize)).value();
        return {header.sequenceId, header.type, read(header.bodyLength)};
    }

    /// Above 0 when the client has written, 0 when it has hung up, otherwise below 0.
    ssize_t peek() const {
        char byte = 0;
        return recv(m_line, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    }

    int port = 0;
    bool inBackground = false;

private:
    int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int m_line = -1;
};

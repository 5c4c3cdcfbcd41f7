/*
 * Runs the engine's shared HTTP client against a listening socket that the test answers itself, so
 * a reply comes when, how and only if the test wants it. send() leaves a line of path, status and
 * body in `results` once its call completes. receive() accepts the client's next connection, and
 * reply() answers on the connection accepted last, so a reply belongs right after the receive() of
 * its request. Time-outs are reached by advancing a stepped clock, not by waiting.
 */
#include "engine/http/HttpClient.h"

#include "engine/core/Clock.h"
#include "support/Listener.h"
#include "support/PacedLoop.h"
#include "support/RunUntil.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

/// The test plays the server, by hand.
struct HttpClientTest : Test {
    HttpClientTest() { engine::clock().useSteppedTime(0); }
    ~HttpClientTest() override { std::ranges::for_each(connections, close); }

    // The callback keeps a pointer to the fixture, so a call has to complete, or the client be
    // freed, before the test ends. A path without a leading slash is used as the whole address.
    void send(const std::string& path, HttpRequest request = {}) {
        request.url = path.starts_with('/') ? "http://" + listener.address + path : path;
        http().send(request, [this, path](const HttpResponse& response) {
            results.push_back(fmt::format("{} {} {}", path, response.status, response.body));
        });
    }

    /// Takes the next connection, and reads its request up to `ending`.
    std::string receive(std::string_view ending = "\r\n\r\n") {
        int connection = -1;
        // The listener does not block: accept() gives -1 until the client has connected, which
        // keeps runUntil() going.
        EXPECT_TRUE(runUntil([&] { return (connection = accept(listener.descriptor, nullptr, nullptr)) >= 0; }));
        connections.push_back(connection);
        std::string request;
        // Reads single bytes so as to stop right at the ending; a closed connection also ends the
        // loop, with what came so far.
        for (char byte; !request.ends_with(ending) && read(connection, &byte, 1) == 1;)
            request += byte;
        return request;
    }

    void reply(const std::string& body, int status = 200, const std::string& headers = {}) {
        // Content-Length tells the client where the body ends, as the socket itself stays open
        // until the fixture goes.
        const std::string bytes = fmt::format("HTTP/1.1 {} X\r\n{}Connection: close\r\nContent-Length: {}\r\n\r\n{}",
                                              status, headers, body.size(), body);
        ASSERT_EQ(write(connections.back(), bytes.data(), bytes.size()), std::ssize(bytes));
    }

    void drip(int connection, std::string_view bytes) {
        ASSERT_EQ(write(connection, bytes.data(), bytes.size()), std::ssize(bytes));
    }

    /// Returns once the client has come round again, and so has read all that was sent to it before.
    void waitForTheClient() {
        // Unordered, so that it need not wait behind an ordered call that is still open. receive()
        // then makes it the last connection, which is why drip() is told which one to write to.
        http().send({.url = "http://" + listener.address + "/probe", .ordered = false});
        receive();
        reply("");
    }

    bool finish() {
        return runUntil([] { return !http().isBusy(); });
    }

    Listener listener;
    std::vector<int> connections;
    std::vector<std::string> results;
};

TEST_F(HttpClientTest, CallsGoInOrderPastAStalledPictureWhichThenTimesOut) {
    send("/picture", {.ordered = false});
    EXPECT_THAT(receive(), StartsWith("GET /picture "));
    // The length is given because the body holds a null byte, at which a plain literal would end.
    send("/first", {.method = HttpMethod::Post, .body = std::string("a=\0end", 6), .headers = {"request:{}"}});
    send("/second");

    EXPECT_THAT(receive("end"), AllOf(StartsWith("POST /first "), HasSubstr("\r\nrequest:{}\r\n"),
                                      HasSubstr("x-www-form-urlencoded"), EndsWith(std::string("a=\0end", 6))));
    // /second may not connect while /first is unanswered, so nobody is waiting here.
    EXPECT_LT(accept(listener.descriptor, nullptr, nullptr), 0);
    reply("one");
    EXPECT_THAT(receive(), StartsWith("GET /second "));
    reply("none", 404);
    ASSERT_TRUE(runUntil([&] { return results.size() == 2; }));
    EXPECT_TRUE(http().isBusy());

    engine::clock().advance(31);
    ASSERT_TRUE(finish());
    EXPECT_THAT(results, ElementsAre("/first 200 one", "/second 404 none", "/picture -1 "));
}

TEST_F(HttpClientTest, ADrippingAnswerEndsAtTheTimeOutAndTheNextCallGoesOn) {
    constexpr double kStep = 9;
    send("/dripping");
    send("/next");
    receive();
    const int dripping = connections.back();
    drip(dripping, "HTTP/1.1 200 X\r\nContent-Length: 100\r\n\r\n");
    for (int byte = 0; byte < 3; ++byte) {
        engine::clock().advance(kStep);
        drip(dripping, "x");
        waitForTheClient();
    }
    EXPECT_TRUE(results.empty());

    // Adds 4 to the 27 passed so far. Only 4 have gone by since the last byte, so the time-out
    // must count from the call's start and not from the latest data.
    engine::clock().advance(31 - 3 * kStep);
    EXPECT_THAT(receive(), StartsWith("GET /next "));
    reply("two");
    ASSERT_TRUE(finish());
    EXPECT_THAT(results, ElementsAre("/dripping -1 ", "/next 200 two"));
}

TEST_F(HttpClientTest, AReplyThatComesWhileTheLoopWaitsIsHandledInTheNextFrame) {
    PacedLoop loop;
    double handled = -1;
    http().send({.url = "http://" + listener.address + "/slow"}, [&](const HttpResponse& response) {
        EXPECT_EQ(response.body, "slow");
        handled = loop.now();
    });
    receive();
    loop.threadAt(1.5004, [&] {
        reply("slow");
        // It arrives as the client's thread hands the completion over.
        EXPECT_TRUE(PacedLoop::awaitThread([] { return scheduler().hasPosted(); }));
    });
    loop.runUntil(3);

    EXPECT_THAT(handled, withinAFrameOf(1.5004));
    // An open request alone causes no frames; the loop rests until the completion is posted.
    EXPECT_EQ(loop.framesBetween(0.1, 1.5), 0);
}

TEST_F(HttpClientTest, ACallFollowsNoRedirectSoItsBodyGoesNowhereElse) {
    const Listener otherService;
    // By the HTTP standard a 307 asks for the same method and body again at the new address.
    for (const int status : {302, 307}) {
        send("/call", {.method = HttpMethod::Post, .body = "token=secret"});
        receive("secret");
        reply("", status, fmt::format("Location: http://{}/\r\n", otherService.address));
    }
    ASSERT_TRUE(finish());
    EXPECT_THAT(results, ElementsAre("/call 302 ", "/call 307 "));
    EXPECT_LT(accept(otherService.descriptor, nullptr, nullptr), 0);
}

TEST_F(HttpClientTest, OnlyWebAddressesAndBoundedBodiesAreFetched) {
    const Listener otherService;
    send("file:///etc/passwd");
    send("/moved", {.followsRedirects = true});
    send("/escape", {.followsRedirects = true});
    send("/large", {.maxBodyBytes = 4});
    // Even the address that is refused outright completes later, not from within send().
    EXPECT_THAT(results, IsEmpty());

    receive();
    reply("", 302, "Location: /here\r\n");
    EXPECT_THAT(receive(), StartsWith("GET /here "));
    reply("found");
    receive();
    reply("", 302, "Location: ftp://" + otherService.address + "/\r\n");
    receive();
    // Five bytes against a limit of four: the call fails as a whole, with no cut body.
    reply("12345");
    ASSERT_TRUE(finish());
    EXPECT_THAT(results, ElementsAre("file:///etc/passwd -1 ", "/moved 200 found", "/escape -1 ", "/large -1 "));
    EXPECT_LT(accept(otherService.descriptor, nullptr, nullptr), 0);
}

TEST_F(HttpClientTest, AFreedClientCompletesNothing) {
    send("/stalled");
    receive();
    // One call now waits on the network and the other has its answer; freeing the client must drop
    // both before the next step could deliver them.
    http().setResponder([](const HttpRequest&) { return HttpResponse{200}; });
    send("/answered");
    destroyShared<HttpClient>();
    director().step();
    EXPECT_THAT(results, IsEmpty());
}

} // namespace

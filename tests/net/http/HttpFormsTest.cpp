/*
 * Sends real HTTP requests to a socket listening on the loopback address and compares what arrives
 * with text written out by hand. SetUp binds the socket first, because the host file that directs
 * the client there needs the port, and then sets up a device and a player. A test starts a call;
 * serve() then takes it off the socket, answers it and returns the head and body. The reply parser
 * and the template table are tested without the socket.
 */
#include "app/ConfigHelpMgr.h"
#include "app/KeyedCiphers.h"
#include "app/cipher/UrlCoding.h"
#include "data/player/PlayerProfile.h"
#include "engine/core/FileIo.h"
#include "engine/storage/Files.h"
#include "net/http/HttpRequestHelper.h"
#include "net/http/QBHttpMessage.h"
#include "platform/Platform.h"
#include "support/ScriptedApi.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

using namespace engine;
using namespace testing;

namespace {

class Phone : public platform::Device {
    // The imei value, 358, is what the tests below expect under the key IEMI; the model and the
    // uuid appear in none of the expected texts.
    std::string terminalInfo() override { return "model:M1&imei:358&uuid:u-9"; }
};

/// The requests of a logged-in player, as they arrive at a socket.
class HttpForms : public Test {
protected:
    struct Received {
        std::string head;
        std::string body;
    };

    void SetUp() override {
        // The port stays zero, so the system picks a free one at bind and getsockname reads it
        // back. Runs side by side do not compete for a number.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        const timeval patience{.tv_sec = 20};
        // If no request comes, accept gives up after 20 seconds instead of hanging the run.
        setsockopt(m_listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ASSERT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(m_listener, 1), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);

        const std::string host = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        // The three hosts share one port and differ in their path, so the request line shows which
        // one a call went to: /old, nothing or /slave.
        const JsonText hostFile = JsonText::object({{"php_host", host + "/old"},
                                                    {"php_domain", host},
                                                    {"php_domain_slave", host + "/slave"},
                                                    {"php_api_dir", "api"},
                                                    {"php_api_entry", "index.php"},
                                                    {"php_api_payment_dir", ""},
                                                    {"php_api_payment_entry", "pay.php"},
                                                    {"php_api_v", 2},
                                                    {"language_v", "3"},
                                                    {"channel_v", "web"},
                                                    {"version_v", "1.2.3"},
                                                    {"app_store_url", ""},
                                                    {"app_store_web_view_url", ""}});
        ASSERT_EQ(ConfigHelpMgr::replaceHostFile(Json::parse(hostFile.text())), std::nullopt);

        platform::services().device = std::make_unique<Phone>();
        // The id is above 2147483647, more than a signed 32-bit number holds, and the account
        // contains a real carriage return and line feed once the JSON is read.
        playerProfile().setUserBaseInfo(decodeRecord<UserBaseInfo>(
            Json::parse(R"({"user_id":"4000000000","user_type":"3","user_account":"a\r\nb"})")));
        playerProfile().set_user_token("t+/=");
    }

    void TearDown() override { close(m_listener); }

    /// Serves the one request that is under way.
    Received serve(const std::string& reply = "") {
        // The socket side needs a thread of its own, as deliver() runs on this one at the same
        // time. The captured reference stays valid because get() waits for that thread before
        // serve() returns.
        auto received = std::async(std::launch::async, [&] { return answerOne(reply); });
        ScriptedApi::deliver();
        return received.get();
    }

    std::filesystem::path fileOf(const std::string& bytes) {
        writeFileAtomically(m_folder.path() / "file", bytes);
        return m_folder.path() / "file";
    }

    TemporaryFolder m_folder;

private:
    Received answerOne(const std::string& reply) const {
        const int line = accept(m_listener, nullptr, nullptr);
        Received received;
        // Reading byte by byte stops exactly behind the blank line and leaves the body for recv.
        for (char byte; !received.head.ends_with("\r\n\r\n") && read(line, &byte, 1) == 1;)
            received.head += byte;
        // The 15 is the length of the header's name with its colon, and stoul skips the space
        // after it. With an empty head, as after a timed-out accept, substr throws and get()
        // passes the exception on to the test.
        received.body.resize(std::stoul(received.head.substr(received.head.find("Content-Length:") + 15)));
        recv(line, received.body.data(), received.body.size(), MSG_WAITALL);

        const std::string answer =
            fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", reply.size(), reply);
        send(line, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(line);
        return received;
    }

    const int m_listener = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(HttpForms, ACallAndItsReply) {
    HttpResponseData reply;
    callApi("edit", "Userinfo", "edit", {{"name", "A&B +5% \"x\""}, {"sex", 1}}, [&](const auto& got) { reply = got; });

    const auto [head, body] = serve(R"({"flag":1,"module":"Userinfo","success":{ "a" : [1, 2] }})");
    EXPECT_THAT(head, StartsWith("POST /api/index.php?m=Userinfo&a=edit HTTP/1.1\r\n"));
    EXPECT_THAT(head, HasSubstr("Content-Type: application/x-www-form-urlencoded\r\n"));
    // Version 1.2.3 becomes 10203, that is 1*10000 + 2*100 + 3. Inside param the characters &, +
    // and % are JSON escapes, since in a form they would end the field, mean a space or begin an
    // escape.
    EXPECT_EQ(body, R"(request={"user_id":4000000000,"user_type":3,"language_v":3,"channel_v":"web","api":2,)"
                    R"("token":"t%2B%2F%3D","version":10203,"param":{"name":"A\u0026B \u002B5\u0025 \"x\"","sex":1}})");
    EXPECT_THAT(reply, FieldsAre(1, "Userinfo", R"({"a":[1,2]})"));
}

TEST_F(HttpForms, WhatIsEmptyIsLeftOut) {
    playerProfile().set_user_token("");
    callPaymentApi("pay", "", "");
    // Without a token or parameters the keys themselves are absent, and the empty payment
    // directory puts no second slash in the path.
    EXPECT_THAT(
        serve(),
        FieldsAre(
            StartsWith("POST /pay.php HTTP"),
            R"(request={"user_id":4000000000,"user_type":3,"language_v":3,"channel_v":"web","api":2,"version":10203})"));

    callDiagnosticsApi("ping", "", "ping", JsonText(5));
    EXPECT_THAT(serve(), FieldsAre(StartsWith("POST /slave/api/index.php&a=ping HTTP"), EndsWith(R"(,"param":5})")));
}

TEST_F(HttpForms, TheEncipheredFormNamesTheDeviceAndNotTheToken) {
    sendApiRequest(HttpRequestHelper::makeHttpRequestApiS("login", "Login", "in", {{"name", "A&B"}}));
    const auto [head, body] = serve();
    EXPECT_THAT(head, StartsWith("POST /api/index.php?m=Login&a=in HTTP"));
    ASSERT_THAT(body, MatchesRegex("request=[A-Za-z0-9%]+"));
    // The first 8 characters are the field's name and its equals sign. The & of the parameter is
    // plain here, unlike in the open form, because the enciphered text is percent-encoded as a
    // whole.
    EXPECT_EQ(QB_Decrypt(UrlDecode(body.substr(8))),
              R"({"user_id":4000000000,"user_type":3,"IEMI":"358","language_v":3,)"
              R"("channel_v":"web","api":2,"version":10203,"param":{"name":"A&B"}})");
}

TEST_F(HttpForms, AnUploadNamesItsSenderInAHeader) {
    // The length is given because the bytes contain a zero, at which a plain literal would end.
    const std::string bytes("\x89PNG\0&", 6);
    sendApiRequest(HttpRequestHelper::makeUploadRequestApi(fileOf(bytes)).value());
    const auto [head, body] = serve();
    EXPECT_THAT(head, StartsWith("POST /api/index.php?m=Userinfo&a=uploadImg HTTP"));
    // The line break in the account must arrive as the characters \r\n, since a real one would end
    // the header line early.
    EXPECT_THAT(
        head,
        HasSubstr(R"(request:{"user_id":4000000000,"user_type":3,"user_account":"a\r\nb","IEMI":"358","language_v":3,)"
                  R"("channel_v":"web","api":)" +
                  std::to_string(ConfigHelpMgr::getInstance().get_api()) +
                  ",\"version\":10203}\r\nContent-Type:application/octet-stream\r\n"));
    EXPECT_EQ(body, bytes);

    // An empty file or a path without a file makes no request. The upper bound is exact: 1048576
    // bytes still pass and one more does not.
    EXPECT_FALSE(HttpRequestHelper::makeUploadRequestApi(fileOf("")));
    EXPECT_FALSE(HttpRequestHelper::makeUploadRequestApi(m_folder.path() / "missing"));
    EXPECT_TRUE(HttpRequestHelper::makeUploadRequest(fileOf(std::string(1048576, 'x'))));
    EXPECT_FALSE(HttpRequestHelper::makeUploadRequest(fileOf(std::string(1048577, 'x'))));
}

TEST_F(HttpForms, TheOlderForm) {
    sendApiRequest(HttpRequestHelper::makeHttpJsonRequest("old", "do.php", JsonText::object({{"a", "&"}})));
    EXPECT_THAT(serve(),
                FieldsAre(StartsWith("POST /old/do.php HTTP"),
                          R"(request={"a":"\u0026"}&user_id=4000000000&language_v=3&channel_v=web&version_v=1.2.3)"));
    // Null parameters drop the request field, so the form starts with user_id.
    EXPECT_THAT(HttpRequestHelper::makeHttpJsonRequest("old", "do.php", nullptr).body, StartsWith("user_id="));
}

TEST_F(HttpForms, TemplatesAreFoundByNameAndId) {
    writeFileAtomically(
        m_folder.path() / "config/http_request.json",
        R"({"request_template":[{"request_name":"a","request_uri":"first"},{"request_name":"a","request_uri":"second"}]})");
    files().setAssetRoot(m_folder.path());
    QBHttpMessage table;
    table.init();
    table.MakePairMsgIdAndName(1, "a");
    table.MakePairMsgIdAndName(2, "a");
    // With one name paired twice, the number found is the first, 1, while the template is the
    // first in the file but carries the last number, 2. Number 1 is therefore left without a
    // template, and looking it up returns the fallback.
    EXPECT_EQ(table.getEventType("a"), 1);
    EXPECT_EQ(table.getEventType("b"), -1);
    EXPECT_THAT(table.getMsgTemplate("a"), FieldsAre(2, "a", "first", ""));
    EXPECT_EQ(table.getMsgTemplate(1, {.uri = "none"}).uri, "none");

    std::vector<QBHttpMsgTemplate> templates;
    EXPECT_EQ(QBHttpMessage::loadTemplateFile("missing.json", templates), -1);
}

TEST(HttpReplies, OnlyTheRightTypesCount) {
    // A flag counts as a JSON number, so a quoted 1 gives 0. A success string loses its quotes and
    // an array is written compactly, while true and 1.5 give nothing. A status of 500 or a body
    // that is no JSON object leaves the fields blank.
    const std::tuple<HttpResponse, int, const char*> cases[] = {
        {{200, R"({"flag":1,"success":5})"}, 1, "5"},
        {{200, R"({"flag":3,"success":"no \"way\""})"}, 3, "no \"way\""},
        {{200, R"({"flag":"1","success":[ 1 ]})"}, 0, "[1]"},
        {{200, R"({"flag":1,"success":true})"}, 1, ""},
        {{200, R"({"flag":1,"success":1.5})"}, 1, ""},
        {{200, "[1]"}, 0, ""},
        {{200, "<html>"}, 0, ""},
        {{500, R"({"flag":1,"success":5})"}, 0, ""},
    };
    for (const auto& [response, flag, success] : cases)
        EXPECT_THAT(HttpRequestHelper::parseApiResponseData(response), FieldsAre(flag, "", success)) << response.body;
}

} // namespace

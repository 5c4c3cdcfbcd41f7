#include "app/ConfigFolder.h"
#include "app/ConfigHelpMgr.h"
#include "app/KeyedCiphers.h"
#include "app/Keys.h"
#include "app/cipher/BaseTool.h"
#include "engine/core/FileIo.h"
#include "engine/storage/Files.h"
#include "platform/Script.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

ConfigHelpMgr& config() {
    return ConfigHelpMgr::getInstance();
}

TEST(Config, TheServersKeysAreTakenUpToTheFirstMissingOne) {
    const auto& script = platform::Script::install();
    const std::string start = R"({"primary_chips": 1, "middle_chips": 2, "hight_chips": 5000000000,
        "roomlimit": {"1": {"min": 10, "max": 20}, "2": {"min": 100, "max": -1}, "3": {"min": 100}},
        "face_cost_ratio": 50, "dcenterhost": "dc:9", "openPing": 0, "opengift": 2, "openFeed": 2, "bigWin": "9")";

    EXPECT_EQ(config().initFromServer("[]"), -1);
    EXPECT_EQ(config().initFromServer(start + "}"), -1);
    EXPECT_EQ(config().get_hight_room_chips(), 5'000'000'000u);
    EXPECT_THAT(config().get_room_chips_limit(), ElementsAre(Pair(1, ElementsAre(10, 20))));
    EXPECT_EQ(config().get_face_emotion_cost_ratio(), 100);
    EXPECT_TRUE(config().get_start_stat());

    EXPECT_EQ(config().initFromServer(start + R"(, "propCostCfg": {"2": {"prop": 4, "face": 3}}})"), 0);
    EXPECT_THAT(config().get_room_prop_cost(), ElementsAre(Pair(2, ElementsAre(3, 4))));
    EXPECT_EQ(config().get_dcentersvr_hostname(), "dc:9");
    EXPECT_FALSE(config().get_start_stat());
    EXPECT_THAT(script.calls, ElementsAre("stopPing"));
    EXPECT_FALSE(config().getNewGiftSwitch());
    EXPECT_TRUE(config().getFeedSwitch());
    EXPECT_EQ(config().getBigWinTimes(), 200);
}

TEST(Config, TheHostSwitchesOnlyBetweenTwoKnownDomains) {
    struct Case {
        const char *host, *once, *twice;
    };
    for (const Case& c : {Case{R"({"php_host": "P", "php_domain": "P", "php_domain_2": "S"})", "SSS", "PPP"},
                          {R"({"php_host": "P", "php_domain": "P"})", "PP", "PP"},
                          {R"({"php_host": "H", "php_domain": "P", "php_domain_2": "S"})", "HP", "HP"}}) {
        ConfigHelpMgr::replaceHostFile(Json::parse(c.host));
        for (const char* expected : {c.once, c.twice}) {
            config().change_php_host();
            EXPECT_EQ(config().get_phpsvr_hostname() + config().get_php_domain() + config().get_php_domain_slave(),
                      expected);
        }
    }
}

TEST(Config, AnAddressIsOnAConfiguredHostOnlyWithItsSchemeHostAndPort) {
    // No secondary domain, which must not let an empty address through.
    ConfigHelpMgr::replaceHostFile(Json::parse(
        R"({"php_host": "http://api.test:8470", "php_domain": "http://Api.test:8470", "php_domain_2": "https://second.test/api"})"));
    struct Case {
        const char* url;
        bool isOn;
    };
    for (const Case& c : {Case{"http://api.test:8470/pictures/a.png", true},
                          {"HTTP://API.TEST:8470/a.png", true},
                          {"https://second.test:443/a.png", true},
                          {"https://second.test/elsewhere/b.png", true},
                          {"http://second.test/a.png", false},
                          {"http://api.test:8471/a.png", false},
                          {"http://api.test/a.png", false},
                          {"http://api.test:8470@elsewhere.test/a.png", false},
                          {"http://api.test.elsewhere.test:8470/a.png", false},
                          {"http://elsewhere.test/http://api.test:8470/a.png", false},
                          {"ftp://api.test:8470/a.png", false},
                          {"api.test:8470/a.png", false},
                          {"", false}})
        EXPECT_EQ(config().isOnConfiguredHost(c.url), c.isOn) << c.url;
}

TEST(ConfigFolder, ReplacesTheHostWholeAndTheKeysOneByOne) {
    const std::string packagedKey = Keys::getInstance().handshakeKey();
    EXPECT_EQ(config().get_api(), 12);
    std::string host = files().read("config/host.json").value();
    host.replace(host.find("\"3\""), 3, "\"4\"");
    const TemporaryFolder folder;
    writeFileAtomically(folder.path() / "host.json", host);
    writeFileAtomically(folder.path() / "keys.json",
                        R"({"network_pass_phrase": "ours", "default_pass_phrase": "abc"})");

    useConfigFolder(folder.path());
    EXPECT_EQ(config().get_api(), 13);
    EXPECT_EQ(config().getCoinToChipLv(), 50'000'000);
    EXPECT_EQ(BaseTool::AES_ecb128_decrypt(QB_Encrypt("secret"), "ours"), "secret");
    EXPECT_EQ(AES_ecb128_encrypt("secret"), BaseTool::AES_ecb128_encrypt("secret", "abc"));
    EXPECT_EQ(AES_ecb128_decrypt(BaseTool::AES_ecb128_encrypt("secret", "abc")), "secret");
    EXPECT_EQ(Keys::getInstance().handshakeKey(), packagedKey);
    EXPECT_EQ(Base64Decode(Base64Encode("secret", Base64Mode::Private), Base64Mode::Private), "secret");
}

TEST(ConfigFolder, ABadFileIsRefusedByName) {
    for (const auto& [file, content] :
         {std::pair{"host.json", "{"}, {"host.json", "{}"}, {"keys.json", "[]"}, {"keys.json", R"({"a": 1})"}}) {
        const TemporaryFolder folder;
        writeFileAtomically(folder.path() / file, content);
        EXPECT_THAT([&] { useConfigFolder(folder.path()); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
    }
    EXPECT_THROW(useConfigFolder("/no/such/folder"), std::runtime_error);
}

} // namespace

/*
 * Holds the client's settings and fills them in two stages. The constructor reads the host file,
 * or the content that replaceHostFile has stored, and initFromServer later adds what the server
 * sends. Values that depend on the language come from a fixed table, and change_php_host moves the
 * API between two domains while the program runs.
 */
#include "app/ConfigHelpMgr.h"

#include "app/StringUtils.h"
#include "app/UserDefaultHelper.h"
#include "app/bridge/PingHelper.h"
#include "engine/core/Problems.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

// Shared on its own, so that the content outlives the ConfigHelpMgr that replaceHostFile destroys.
struct ReplacedHostFile {
    Json content;
};

struct Edition {
    int chipsPerCoin;
    int apiId;
};

Edition editionOf(int language) {
    static const std::map<int, Edition> kEditions{
        {2, {50'000'000, 11}}, {3, {50'000, 12}}, {4, {50'000'000, 13}}, {5, {50'000, 15}}, {6, {50'000, 14}}};
    const auto found = kEditions.find(language);
    // Language 3 gives 50,000 chips to a coin and id 12; a language outside the table, 0 included,
    // gives 5000 and id 0.
    return found == kEditions.end() ? Edition{5000, 0} : found->second;
}

std::optional<std::string> firstMissingKey(const Json& host) {
    for (const char* key : {"php_host", "php_api_dir", "php_api_entry", "php_api_payment_dir", "php_api_payment_entry",
                            "language_v", "channel_v", "version_v", "app_store_url", "app_store_web_view_url"})
        if (!host[key].isString())
            return key;
    return host["php_api_v"].asInt() ? std::nullopt : std::optional<std::string>("php_api_v");
}

/// Leaves the field as it is when there is no value, and says which it was.
template <class Field, class Value>
bool take(Field& field, const std::optional<Value>& value) {
    if (value)
        field = static_cast<Field>(*value);
    return value.has_value();
}

std::optional<ConfigHelpMgr::RoomTable> roomTable(const Json& rooms, const char* firstKey, const char* secondKey) {
    // Only a missing table counts as no value. A level that lacks one of its amounts is left out
    // and the others are kept, so the result may be empty.
    if (!rooms)
        return std::nullopt;
    ConfigHelpMgr::RoomTable table;
    for (const auto& [level, room] : rooms.members()) {
        const auto first = room[firstKey].asUint64(), second = room[secondKey].asUint64();
        if (first && second)
            table[convertStrToInt(level)] = {*first, *second};
    }
    return table;
}

} // namespace

std::optional<std::string> ConfigHelpMgr::replaceHostFile(const Json& host) {
    // The content must be stored before the old instance goes, because the next getInstance builds
    // a new one from it. References taken from the old instance end with it.
    shared<ReplacedHostFile>().content = host;
    destroyShared<ConfigHelpMgr>();
    return firstMissingKey(host);
}

ConfigHelpMgr::ConfigHelpMgr() {
    const Json& replaced = shared<ReplacedHostFile>().content;
    const Json host = replaced ? replaced : files().readJson("config/host.json");
    // Without a host file the fields keep their defaults, such as -1 for the API version.
    if (!host)
        return;
    // Replaced content is not checked again, as replaceHostFile has told its caller already. A
    // missing key is only reported, and the rest is still read.
    if (const auto key = replaced ? std::nullopt : firstMissingKey(host))
        reportProblem("\"config/host.json\" lacks \"" + *key + '"');
    readHostFile(host);
    m_eatTips = UserDefaultHelper::getIsSwitchEatTipsOn();
}

void ConfigHelpMgr::readHostFile(const Json& host) {
    // A key that is missing or not a text becomes an empty string, which change_php_host relies on
    // to see that a domain is not set.
    const auto text = [&](const char* key) { return host[key].asString().value_or(""); };
    m_apiHost = text("php_host");
    m_apiDir = text("php_api_dir");
    m_apiEntry = text("php_api_entry");
    m_paymentApiDir = text("php_api_payment_dir");
    m_paymentApiEntry = text("php_api_payment_entry");
    take(m_apiVersion, host["php_api_v"].asInt());
    m_language = convertStrToInt(text("language_v"));
    m_channel = text("channel_v");
    m_version = text("version_v");
    m_versionNumber = converVersionStrToInt(m_version);
    m_storeUrl = text("app_store_url");
    m_storeWebViewUrl = text("app_store_web_view_url");
    m_shareUrl = text("share_url");
    m_fansUrl = text("fans_url");
    m_domain = m_primaryDomain = text("php_domain");
    m_secondDomain = text("php_domain_2");
    m_slaveDomain = text("php_domain_slave");
    m_serverUrl = text("m_server_url");
}

int ConfigHelpMgr::initFromServer(const std::string& text) {
    const Json config = Json::parse(text);
    // Text that is not JSON fails here at the first key, and after a failure the optional keys are
    // not looked at.
    if (!readRequiredServerKeys(config))
        return -1;
    readOptionalServerKeys(config);
    return 0;
}

bool ConfigHelpMgr::readRequiredServerKeys(const Json& config) {
    // The chain stops at the first missing key, so the order of the lines decides which fields a
    // failed call has changed.
    return take(m_primaryRoomChips, config["primary_chips"].asUint64()) &&
           take(m_middleRoomChips, config["middle_chips"].asUint64()) &&
           take(m_highRoomChips, config["hight_chips"].asUint64()) &&
           take(m_roomChipsLimit, roomTable(config["roomlimit"], "min", "max")) &&
           take(m_roomPropCost, roomTable(config["propCostCfg"], "face", "prop")) &&
           take(m_faceCostRatio, config["face_cost_ratio"].asInt()) &&
           take(m_dataCenterHost, config["dcenterhost"].asString());
}

void ConfigHelpMgr::readOptionalServerKeys(const Json& config) {
    // The number is read only after take has found one. With 0 the field turns false and the pings
    // stop; with 1 or no key nothing is stopped.
    if (const auto ping = config["openPing"].asInt(); take(m_pingStatistics, ping) && *ping < 1)
        PingHelper::stop();
    take(m_googlePaymentHost, config["GooglePayUrl"].asString());
    take(m_iosPaymentHost, config["ApplePayUrl"].asString());
    if (const Json gift = config["opengift"])
        m_newGift = gift.asInt() == 1;
    take(m_boxAward, config["openBoxAward"].asInt());
    take(m_feed, config["openFeed"].asInt());
    take(m_newBearFace, config["bearNew"].asInt());
    take(m_ttMatch, config["openTTmatch"].asInt());
    take(m_newWaysMatch, config["openNWmatch"].asInt());
    take(m_firstPayOffer, config["firstPayPackSwitch"].asInt());
    take(m_firstPayPackClaimable, config["firstPayPackCan"].asInt());
    take(m_bigWinTimes, config["bigWin"].asInt());
    take(m_bigWinShareAward, config["ogShareAward"].asInt());
}

void ConfigHelpMgr::change_php_host() {
    // Both domains must be known, or the host could become empty.
    if (m_secondDomain.empty() || m_primaryDomain.empty())
        return;
    // The current host decides the direction, so a second call leads back to the primary domain. A
    // host that equals neither domain is left as it is.
    if (m_apiHost == m_primaryDomain)
        m_apiHost = m_domain = m_slaveDomain = m_secondDomain;
    else if (m_apiHost == m_secondDomain)
        m_apiHost = m_domain = m_slaveDomain = m_primaryDomain;
}

bool ConfigHelpMgr::isOnConfiguredHost(const std::string& url) const {
    const std::string origin = webOrigin(url);
    const auto isThere = [&](const std::string* host) { return webOrigin(*host) == origin; };
    // Without this check an address that has no origin would match a configured host that has none
    // either.
    return !origin.empty() &&
           std::ranges::any_of(std::array{&m_apiHost, &m_domain, &m_primaryDomain, &m_secondDomain, &m_slaveDomain},
                               isThere);
}

int ConfigHelpMgr::get_api() const {
    return editionOf(m_language).apiId;
}

int ConfigHelpMgr::getCoinToChipLv() const {
    return editionOf(m_language).chipsPerCoin;
}

void ConfigHelpMgr::setIsSwitchEatTipsOn(bool on) {
    // The field serves the getter during this run, and the stored value is what the constructor
    // reads in the next.
    m_eatTips = on;
    UserDefaultHelper::setIsSwitchEatTipsOn(on);
}

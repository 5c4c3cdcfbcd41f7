#pragma once

#include "engine/core/Json.h"
#include "engine/core/Shared.h"

#include <map>

/// The client's configuration: a fixed part from "config/host.json", and the part that the server sends after login.
class ConfigHelpMgr {
public:
    /// Two amounts by room level: the least and the most chips, or the cost of a face and of a prop.
    using RoomTable = std::map<int, std::vector<std::uint64_t>>;

    static ConfigHelpMgr& getInstance() { return engine::shared<ConfigHelpMgr>(); }
    /// Starts afresh from this in place of the packaged file. Returns the first required key that it lacks, if any.
    static std::optional<std::string> replaceHostFile(const engine::Json& host);

    ConfigHelpMgr();

    /// 0, or -1 when the text lacks a required key; the keys before that one have been taken by then.
    int initFromServer(const std::string& text);
    /// Switches between the primary and the second domain, for the next attempt after a failed login.
    void change_php_host();
    /// Whether the address leads to one of the API's hosts, which serve its pictures too: the same scheme, host and
    /// port as the primary, second or secondary domain, or the current host.
    bool isOnConfiguredHost(const std::string& url) const;

    const std::string& get_phpsvr_hostname() const { return m_apiHost; }
    const std::string& get_phpsvr_api_dir() const { return m_apiDir; }
    const std::string& get_phpsvr_api_entry() const { return m_apiEntry; }
    const std::string& get_phpsvr_payment_api_dir() const { return m_paymentApiDir; }
    const std::string& get_phpsvr_payment_api_entry() const { return m_paymentApiEntry; }
    const std::string& get_php_domain() const { return m_domain; }
    const std::string& get_php_domain_slave() const { return m_slaveDomain; }
    const std::string& get_logsvr_hostname() const { return m_logHost; }
    const std::string& get_server_url() const { return m_serverUrl; }
    const std::string& get_channel_v() const { return m_channel; }
    const std::string& get_version_v() const { return m_version; }
    const std::string& get_app_store_url() const { return m_storeUrl; }
    const std::string& get_app_store_web_view_url() const { return m_storeWebViewUrl; }
    const std::string& get_share_url() const { return m_shareUrl; }
    const std::string& get_fans_url() const { return m_fansUrl; }
    int get_language_v() const { return m_language; }
    int get_api_v() const { return m_apiVersion; }
    int get_version_Int() const { return m_versionNumber; }
    /// The server's id for this language's edition.
    int get_api() const;
    /// Chips to a coin.
    int getCoinToChipLv() const;

    const std::string& get_dcentersvr_hostname() const { return m_dataCenterHost; }
    void set_dcenter_host(const std::string& value) { m_dataCenterHost = value; }
    const std::string& getGooglePaymentHost() const { return m_googlePaymentHost; }
    void setGooglePaymentHost(const std::string& value) { m_googlePaymentHost = value; }
    const std::string& getIosPaymentHost() const { return m_iosPaymentHost; }
    void setIosPaymentHost(const std::string& value) { m_iosPaymentHost = value; }
    std::uint64_t get_primary_room_chips() const { return m_primaryRoomChips; }
    void set_primary_room_chips(std::uint64_t value) { m_primaryRoomChips = value; }
    std::uint64_t get_middle_room_chips() const { return m_middleRoomChips; }
    void set_middle_room_chips(std::uint64_t value) { m_middleRoomChips = value; }
    std::uint64_t get_hight_room_chips() const { return m_highRoomChips; }
    void set_hight_room_chips(std::uint64_t value) { m_highRoomChips = value; }
    const RoomTable& get_room_chips_limit() const { return m_roomChipsLimit; }
    void set_room_chips_limit(const RoomTable& value) { m_roomChipsLimit = value; }
    const RoomTable& get_room_prop_cost() const { return m_roomPropCost; }
    void set_room_prop_cost(const RoomTable& value) { m_roomPropCost = value; }
    int get_face_emotion_cost_ratio() const { return m_faceCostRatio; }
    void set_face_emotion_cost_ratio(int value) { m_faceCostRatio = value; }
    int getBigWinTimes() const { return m_bigWinTimes; }
    void setBigWinTimes(int value) { m_bigWinTimes = value; }
    int getBigWinShareAward() const { return m_bigWinShareAward; }
    void setBigWinShareAward(int value) { m_bigWinShareAward = value; }
    const std::string& get_fb_not_open_description() const { return m_facebookClosedText; }
    void set_fb_not_open_description(const std::string& value) { m_facebookClosedText = value; }
    bool is_fb_open() const { return m_facebookOpen; }
    void set_fb_open(bool on) { m_facebookOpen = on; }
    bool get_start_stat() const { return m_pingStatistics; }
    void set_start_stat(bool on) { m_pingStatistics = on; }
    bool getNewGiftSwitch() const { return m_newGift; }
    void setNewGiftSwitch(bool on) { m_newGift = on; }
    bool getBoxAwardSwitch() const { return m_boxAward; }
    void setBoxAwardSwitch(bool on) { m_boxAward = on; }
    bool getFeedSwitch() const { return m_feed; }
    void setFeedSwitch(bool on) { m_feed = on; }
    bool getBearfaceNewSwitch() const { return m_newBearFace; }
    void setBearfaceNewSwitch(bool on) { m_newBearFace = on; }
    bool getTTmatchSwitch() const { return m_ttMatch; }
    void setTTmatchSwitch(bool on) { m_ttMatch = on; }
    bool getNWmatchSwitch() const { return m_newWaysMatch; }
    void setNWmatchSwitch(bool on) { m_newWaysMatch = on; }
    bool getFirstPaySwitch() const { return m_firstPayOffer; }
    void setFirstPaySwitch(bool on) { m_firstPayOffer = on; }
    bool getFirstPayPackCan() const { return m_firstPayPackClaimable; }
    void setFirstPayPackCan(bool on) { m_firstPayPackClaimable = on; }

    bool getIsSwitchEatTipsOn() const { return m_eatTips; }
    /// Kept across runs.
    void setIsSwitchEatTipsOn(bool on);

private:
    void readHostFile(const engine::Json& host);
    bool readRequiredServerKeys(const engine::Json& config);
    void readOptionalServerKeys(const engine::Json& config);

    std::string m_apiHost;
    std::string m_apiDir;
    std::string m_apiEntry;
    std::string m_paymentApiDir;
    std::string m_paymentApiEntry;
    std::string m_domain;
    std::string m_slaveDomain;
    std::string m_logHost;
    std::string m_serverUrl;
    std::string m_channel;
    std::string m_version;
    std::string m_storeUrl;
    std::string m_storeWebViewUrl;
    std::string m_shareUrl;
    std::string m_fansUrl;
    std::string m_primaryDomain;
    std::string m_secondDomain;
    int m_language = 0;
    int m_apiVersion = -1;
    int m_versionNumber = -1;

    std::string m_dataCenterHost;
    std::string m_googlePaymentHost;
    std::string m_iosPaymentHost;
    std::uint64_t m_primaryRoomChips = 0;
    std::uint64_t m_middleRoomChips = 0;
    std::uint64_t m_highRoomChips = 0;
    RoomTable m_roomChipsLimit;
    RoomTable m_roomPropCost;
    int m_faceCostRatio = 100;
    int m_bigWinTimes = 200;
    int m_bigWinShareAward = 0;
    std::string m_facebookClosedText;
    bool m_facebookOpen = false;
    bool m_pingStatistics = true;
    bool m_newGift = false;
    bool m_boxAward = false;
    bool m_feed = false;
    bool m_newBearFace = false;
    bool m_ttMatch = false;
    bool m_newWaysMatch = true;
    bool m_firstPayOffer = false;
    bool m_firstPayPackClaimable = false;
    bool m_eatTips = false;
};

/*
 * Queries player data over the API and publishes the replies through `playerHub`; the query
 * methods return nothing, so whoever wants the data listens there. Head pictures work differently:
 * they are downloaded, decoded and stored as textures under the caller's key, and the callback
 * gets the texture. A small table ties each statistics period to its request name and its event.
 */
#include "net/http/HttpServerMsgHandler.h"

#include "app/cipher/UrlCoding.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerProfile.h"
#include "engine/render/Pictures.h"
#include "net/http/HttpRequestHelper.h"

using namespace engine;

namespace {

/// The addresses come from other players.
constexpr std::size_t kMostPictureBytes = 4 << 20;

struct StatRequest {
    const char* name;
    UserInfoEvent event;
};

const std::map<UserStatType, StatRequest> kStatRequests = {
    {UserStatType::Day, {"USER_STAT_DAY", UserInfoEvent::StatDay}},
    {UserStatType::Week, {"USER_STAT_WEEK", UserInfoEvent::StatWeek}},
    {UserStatType::Month, {"USER_STAT_MONTH", UserInfoEvent::StatMonth}},
    {UserStatType::Quarter, {"USER_STAT_QUARTER", UserInfoEvent::StatQuarter}},
    {UserStatType::Year, {"USER_STAT_YEAR", UserInfoEvent::StatYear}},
};

} // namespace

void HttpServerMsgHandler::queryUserBaseInfo(bool secondGroup) {
    callApi("userLogin", "Userinfo", "getuserinfo", {{"type", secondGroup ? 1 : 0}}, [](const HttpResponseData& reply) {
        // The reply is decoded over a copy of the stored profile and published only if that
        // succeeds, so a failed call changes nothing.
        if (UserBaseInfo profile = playerProfile().getUserBaseInfo(); profile.decode(reply.result()))
            playerHub().notify_event(profile);
    });
}

void HttpServerMsgHandler::queryUserProps() {
    callApi("getUserProp", "Props", "index", {}, [](const HttpResponseData& reply) {
        // An accepted reply with an unreadable result publishes nothing. One that was not
        // accepted, which includes no answer, does publish, reading the props from an absent
        // result.
        if (const Json result = reply.result(); result || !reply.ok())
            playerHub().notify_event(decodeRecords<PropData>(result["props"]));
    });
}

void HttpServerMsgHandler::queryUserGifts(std::int32_t userId, bool announceShown) {
    const ApiParam param = {{"player_id", static_cast<std::uint32_t>(userId)}};
    callApi("getUserGiftData", "Gift", "getusergifts", param, [announceShown](const HttpResponseData& reply) {
        const Json result = reply.result();
        if (!result)
            return;
        std::vector<GiftData> gifts = decodeRecords<GiftData>(result);
        for (GiftData& gift : gifts) {
            // Set before the event below, so that its listeners already see the gift marked as the
            // player's own. The events for shown gifts go out before the whole list is published.
            gift.listKind = GiftData::ListKind::Own;
            if (announceShown && gift.shown)
                events().raise(kMyselfBaseInfoChangeEvent, gift);
        }
        playerHub().notify_event(std::move(gifts));
    });
}

void HttpServerMsgHandler::queryUserAwards() {
    HttpRequestHelper::requestFreeChipDatas([](int, const FreeChipDatas* summary) {
        // The request has stored the summary but not published it, so that is done here.
        if (summary)
            playerHub().notify_event(*summary);
    });
}

void HttpServerMsgHandler::getHeadImageFromURL(const std::string& url, std::string key,
                                               std::function<void(Texture*)> callback) {
    // The address arrives percent-encoded. It is decoded before use, and the density is taken from
    // the decoded form.
    const HttpRequest request = {.url = UrlDecode(url),
                                 .tag = "getHeadImageFromURL",
                                 .ordered = false,
                                 .maxBodyBytes = kMostPictureBytes,
                                 .followsRedirects = true};
    const float density = densityOfFile(request.url);
    http().send(request, [key = std::move(key), density, callback = std::move(callback)](const HttpResponse& response) {
        auto image = HttpRequestHelper::getImageFromResponse(response);
        // The picture is stored under the key even when nobody waits for it. If the download or
        // the decoding fails, the callback still runs, with null.
        Texture* texture = image ? textures().put(key, std::move(*image), density) : nullptr;
        if (callback)
            callback(texture);
    });
}

std::string HttpServerMsgHandler::getStatRequestNameByType(UserStatType type) {
    // The test comes first because `at` throws for a missing key. A type outside the table gives
    // an empty name here and no event below.
    return kStatRequests.contains(type) ? kStatRequests.at(type).name : "";
}

std::optional<UserInfoEvent> HttpServerMsgHandler::getStatRequestEventByType(UserStatType type) {
    return kStatRequests.contains(type) ? std::optional(kStatRequests.at(type).event) : std::nullopt;
}

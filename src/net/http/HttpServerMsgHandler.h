#pragma once

#include "data/CurrentInfoHandler.h"
#include "engine/core/Events.h"
#include "net/ServerMsgHandler.h"
#include "net/http/QBHttpMessage.h"

namespace engine {
class Texture;
}

/// Carries a gift that the player now shows.
inline constexpr engine::Event<GiftData> kMyselfBaseInfoChangeEvent{"MYSELF_BASE_INFO_CHANGE_EVENT"};

/// Fetches the player's own data over the API and hands each answer to the player-state hub.
class HttpServerMsgHandler : public ServerMsgHandler {
public:
    void init() override { m_templates.init(); }

    static void queryUserBaseInfo(bool secondGroup = false);
    /// A refusal counts as having no props.
    static void queryUserProps();
    static void queryUserGifts(std::int32_t userId, bool announceShown = false);
    static void queryUserAwards();

    /// Downloads a picture into the texture cache. Calls back exactly once, later, with null on failure.
    static void getHeadImageFromURL(const std::string& url, std::string key,
                                    std::function<void(engine::Texture*)> callback);

    /// Empty, and nothing, for an unknown period.
    static std::string getStatRequestNameByType(UserStatType type);
    static std::optional<UserInfoEvent> getStatRequestEventByType(UserStatType type);

private:
    QBHttpMessage m_templates;
};

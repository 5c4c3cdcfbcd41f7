#pragma once

#include "data/CurrentInfoHandler.h"
#include "engine/core/Shared.h"

#include <functional>
#include <set>

/// The profiles and shown gifts of other players, by user id. It keeps only those that somebody has asked for. Main
/// thread only.
class PlayerInfoMgr : public CurrentInfoHandler {
public:
    using ProfileHandler = std::function<void(const UserBaseInfoS&)>;
    using GiftHandler = std::function<void(std::int32_t userId, const GiftData&)>;

    static PlayerInfoMgr& instance() { return engine::shared<PlayerInfoMgr>(); }

    PlayerInfoMgr();

    /// Answers at once when the profile is held. Unless that is fresh and `force` is off, it also registers the
    /// handler and asks the server.
    void regesterBaseInfo(std::int32_t userId, const HandlerTarget& target, const ProfileHandler& handler,
                          bool force = false);
    void unRegesterBaseInfo(std::int32_t userId, const HandlerTarget& target);
    /// Either answers at once, when a gift is held and `force` is off, or registers the handler.
    void regesterGiftInfo(std::int32_t userId, const HandlerTarget& target, const GiftHandler& handler,
                          bool force = false);
    /// Also forgets the gift.
    void unRegesterGiftInfo(std::int32_t userId, const HandlerTarget& target);
    void regesterInfoBatch(const std::vector<std::int32_t>& userIds, const HandlerTarget& target,
                           const ProfileHandler& onProfile, const GiftHandler& onGift);
    /// Forgets every handler, profile and gift.
    void unRegesterAll();

    std::optional<UserBaseInfoS> getPlayerInfo(std::int32_t userId) const;
    /// Only replaces: false when no profile is held.
    bool setPlayerInfo(std::int32_t userId, const UserBaseInfoS& profile);
    void removePlayerInfo(std::int32_t userId) { m_profiles.erase(userId); }
    std::optional<GiftData> getPlayerGiftInfo(std::int32_t userId) const;

    /// Makes every profile stale.
    void notifyForceupdate() { m_fresh.clear(); }
    void notifyUserLastestGift(std::int32_t userId, const GiftData& gift);
    void sendQueryBaseInfoMsg(const std::vector<std::int32_t>& userIds);

    void handle_user_gift_update(const std::vector<GiftData>& gifts) override;

private:
    void receive(const UserBaseInfoS& profile);

    std::map<std::int32_t, UserBaseInfoS> m_profiles;
    std::map<std::int32_t, GiftData> m_gifts;
    std::set<std::int32_t> m_fresh;
    HandlerTable<std::int32_t, ProfileHandler> m_profileHandlers;
    HandlerTable<std::int32_t, GiftHandler> m_giftHandlers;
};

#include "data/PlayerInfoMgr.h"

#include "data/CurrentPlayerInfoMgr.h"
#include "data/CurrentUser.h"
#include "net/http/Api.h"

using namespace engine;

namespace {

template <class Value>
std::optional<Value> copyOf(const std::map<std::int32_t, Value>& values, std::int32_t userId) {
    return values.contains(userId) ? std::optional(values.at(userId)) : std::nullopt;
}

} // namespace

PlayerInfoMgr::PlayerInfoMgr() {
    playerHub().register_event_handler(UserInfoEvent::Gifts, *this);
}

void PlayerInfoMgr::regesterBaseInfo(std::int32_t userId, const HandlerTarget& target, const ProfileHandler& handler,
                                     bool force) {
    const auto held = getPlayerInfo(userId);
    if (force || !held || !m_fresh.contains(userId)) {
        m_profileHandlers.replace(userId, target, handler);
        sendQueryBaseInfoMsg({userId});
        m_fresh.insert(userId);
    }
    if (held)
        handler(*held);
}

void PlayerInfoMgr::unRegesterBaseInfo(std::int32_t userId, const HandlerTarget& target) {
    m_profileHandlers.remove(userId, target);
}

void PlayerInfoMgr::regesterGiftInfo(std::int32_t userId, const HandlerTarget& target, const GiftHandler& handler,
                                     bool force) {
    if (const auto held = getPlayerGiftInfo(userId); held && !force)
        handler(userId, *held);
    else
        m_giftHandlers.replace(userId, target, handler);
}

void PlayerInfoMgr::unRegesterGiftInfo(std::int32_t userId, const HandlerTarget& target) {
    m_giftHandlers.remove(userId, target);
    m_gifts.erase(userId);
}

void PlayerInfoMgr::regesterInfoBatch(const std::vector<std::int32_t>& userIds, const HandlerTarget& target,
                                      const ProfileHandler& onProfile, const GiftHandler& onGift) {
    for (const std::int32_t userId : userIds) {
        m_profileHandlers.replace(userId, target, onProfile);
        m_giftHandlers.replace(userId, target, onGift);
    }
    sendQueryBaseInfoMsg(userIds);
}

void PlayerInfoMgr::unRegesterAll() {
    m_profileHandlers.clear();
    m_giftHandlers.clear();
    m_profiles.clear();
    m_gifts.clear();
    m_fresh.clear();
}

std::optional<UserBaseInfoS> PlayerInfoMgr::getPlayerInfo(std::int32_t userId) const {
    return copyOf(m_profiles, userId);
}

bool PlayerInfoMgr::setPlayerInfo(std::int32_t userId, const UserBaseInfoS& profile) {
    if (!m_profiles.contains(userId))
        return false;
    m_profiles[userId] = profile;
    return true;
}

std::optional<GiftData> PlayerInfoMgr::getPlayerGiftInfo(std::int32_t userId) const {
    return copyOf(m_gifts, userId);
}

void PlayerInfoMgr::notifyUserLastestGift(std::int32_t userId, const GiftData& gift) {
    m_giftHandlers.call(userId, userId, gift);
    if (m_giftHandlers.wasUsed(userId))
        m_gifts[userId] = gift;
}

void PlayerInfoMgr::sendQueryBaseInfoMsg(const std::vector<std::int32_t>& userIds) {
    callApi("getusersinfo", "Userinfo", "getuserinfoAll", {{"player_ids", JsonText::array(userIds)}, {"type", 0}},
            [](const HttpResponseData& reply) {
                for (const UserBaseInfoS& profile : decodeSoundRecords<UserBaseInfoS>(reply.result()))
                    instance().receive(profile);
            });
}

void PlayerInfoMgr::receive(const UserBaseInfoS& profile) {
    m_profileHandlers.call(profile.userId, profile);
    if (m_profileHandlers.wasUsed(profile.userId)) {
        m_profiles[profile.userId] = profile;
        m_fresh.insert(profile.userId);
    }

    GiftData gift;
    gift.pictureId = static_cast<std::int32_t>(profile.giftPictureId);
    gift.pictureUrl = profile.giftPictureUrl;
    notifyUserLastestGift(profile.userId, gift);
}

void PlayerInfoMgr::handle_user_gift_update(const std::vector<GiftData>& gifts) {
    const std::int32_t ownId = currentUserId();
    if (!m_gifts.contains(ownId))
        return;
    const auto shown = std::find_if(gifts.rbegin(), gifts.rend(), std::mem_fn(&GiftData::shown));
    notifyUserLastestGift(ownId, shown == gifts.rend() ? GiftData() : *shown);
}

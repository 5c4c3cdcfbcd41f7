/*
 * Finds a head picture in the frames, the texture cache or a download, puts it on a sprite and
 * tells the callback. updateUserHeadImage picks the path from the user and the image id, and the
 * other methods each serve one of these paths. The player's own photo has a queue, so that one
 * download serves every sprite that asked for it meanwhile. Callbacks may run before the call
 * returns, when the picture is at hand, or later, when it has to be fetched.
 */
#include "app/ImageHelper.h"

#include "app/ConfigHelpMgr.h"
#include "app/cipher/UrlCoding.h"
#include "data/player/PlayerProfile.h"
#include "engine/core/Notify.h"
#include "engine/scene/Sprite.h"
#include "net/http/HttpServerMsgHandler.h"

using namespace engine;

namespace {

std::string nameOf(const std::string& prefix, int id) {
    return prefix + std::to_string(id) + ".png";
}

/// Returns whether there is such a frame.
bool showFrame(Sprite& sprite, const std::string& name) {
    if (!frames().find(name))
        return false;
    sprite.setPicture(name);
    return true;
}

// The callback gets true even for the default frame. Without a sprite, or when neither frame
// exists, it is not called.
void showPreset(Sprite* sprite, const std::string& name, const ImageHelper::Callback& callback) {
    if (sprite && (showFrame(*sprite, name) || showFrame(*sprite, ImageHelper::kDefaultFrame)))
        notify(callback, sprite, true);
}

// A null texture leaves the sprite's picture as it was and reports false.
void showTexture(Sprite* sprite, Texture* texture, const ImageHelper::Callback& callback) {
    if (!sprite)
        return;
    if (texture)
        sprite->setFrame(texture);
    notify(callback, sprite, texture != nullptr);
}

} // namespace

std::string ImageHelper::fromConfiguredHost(const std::string& url) {
    // Decoded, as the download takes it.
    return ConfigHelpMgr::getInstance().isOnConfiguredHost(UrlDecode(url)) ? url : "";
}

std::string ImageHelper::standInFrame(int userId) {
    const PlayerProfile& player = playerProfile();
    return userId == player.get_user_id() && player.get_user_sex() == 0 ? "user_head_img_default_male.png"
                                                                        : kDefaultFrame;
}

void ImageHelper::updateSpriteImage(Sprite* sprite, int imageId, const Callback& callback, const std::string& prefix) {
    if (!sprite)
        return;
    const std::string name = nameOf(prefix, imageId);
    if (imageId < kUploadedImageId) {
        // Kept before the default frame goes on, so the callback still hears that the picture
        // asked for was missing.
        const bool found = showFrame(*sprite, name);
        if (!found)
            showFrame(*sprite, kDefaultFrame);
        notify(callback, sprite, found);
    } else if (Texture* texture = textures().find(name)) {
        showTexture(sprite, texture, callback);
    }
}

void ImageHelper::updateSpriteImage(Sprite* sprite, const std::string& url, const std::string& key, Callback callback) {
    if (Texture* texture = textures().find(key))
        return showTexture(sprite, texture, callback);
    // The RefPtr keeps the sprite alive until the reply, even if it has left the stage by then.
    HttpServerMsgHandler::getHeadImageFromURL(
        url, key, [sprite = RefPtr(sprite), callback = std::move(callback)](Texture* texture) {
            showTexture(sprite, texture, callback);
        });
}

void ImageHelper::updateMyselfHeadImage(Sprite* sprite, Callback callback, const std::string& prefix) {
    const PlayerProfile& player = playerProfile();
    // Ids from 100000 up all mean an uploaded photo here; lower ones need no download.
    if (player.get_user_img_id() < kUploadedImageId)
        return showPreset(sprite, nameOf(prefix, player.get_user_img_id()), callback);

    const std::string key = prefix + "myself.png";
    if (Texture* texture = textures().find(key))
        return showTexture(sprite, texture, callback);
    const auto isThisSprite = [&](const Waiting& waiting) { return waiting.sprite == sprite; };
    // A sprite that already waits is not queued again: its first callback stays and the new one is
    // dropped.
    if (sprite && std::ranges::none_of(m_waitingForOwnPhoto, isThisSprite))
        m_waitingForOwnPhoto.push_back({sprite, std::move(callback)});
    // Sets the flag and starts a download only if none was under way; later callers just wait in
    // the queue.
    if (!std::exchange(m_downloadingOwnPhoto, true))
        HttpServerMsgHandler::getHeadImageFromURL(player.get_user_head_url(), key,
                                                  [](Texture* texture) { instance().onOwnPhoto(texture); });
}

void ImageHelper::onOwnPhoto(Texture* texture) {
    // The flag is cleared and the queue emptied before any callback runs, so a callback may ask
    // for the photo again without disturbing this loop. After a failed download the waiting
    // callbacks get false, and the next request tries again.
    m_downloadingOwnPhoto = false;
    for (const auto& [sprite, callback] : std::exchange(m_waitingForOwnPhoto, {}))
        showTexture(sprite, texture, callback);
}

void ImageHelper::updateUserHeadImage(Sprite* sprite, int imageId, int userId, const std::string& url,
                                      Callback callback, const std::string& prefix) {
    if (!sprite)
        return;
    // Checked first: for the player, the id and address passed in are ignored and those of the
    // profile count.
    if (userId == playerProfile().get_user_id())
        updateMyselfHeadImage(sprite, std::move(callback), prefix);
    else if (imageId > kUploadedImageId)
        updateSpriteImage(sprite, imageId, callback, prefix);
    else if (imageId == kUploadedImageId)
        updateSpriteImage(sprite, url, nameOf(prefix, userId), std::move(callback));
    else
        showPreset(sprite, nameOf(prefix, imageId), callback);
}

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

/// Puts head pictures and the like on sprites: from the sheets, from the texture cache, or downloaded.
class ImageHelper {
public:
    /// `found` says whether the sprite got the picture asked for. May be empty.
    using Callback = std::function<void(engine::Sprite* sprite, bool found)>;

    /// The image id of an uploaded photo. Lower ids name preset frames, higher ones textures in the cache.
    static constexpr int kUploadedImageId = 100000;
    static constexpr char kHeadPrefix[] = "user_head_img_";
    static constexpr char kDefaultFrame[] = "user_head_img_default_female.png";

    /// A picture's address that another player sent, kept only when it leads to a configured host. Empty otherwise,
    /// which shows the packaged picture.
    static std::string fromConfiguredHost(const std::string& url);
    /// What a player's head shows until a photo has come, and for good if none does: for the player, the default of
    /// their sex; for anyone else, whose sex is not known, the default frame.
    static std::string standInFrame(int userId);

    static ImageHelper& instance() { return engine::shared<ImageHelper>(); }
    static void destroy() { engine::destroyShared<ImageHelper>(); }

    /// A missing preset gives the default frame and false; a missing texture does not call back.
    void updateSpriteImage(engine::Sprite* sprite, int imageId, const Callback& callback = {},
                           const std::string& prefix = kHeadPrefix);
    /// Downloads the picture unless the cache holds it under `key`.
    void updateSpriteImage(engine::Sprite* sprite, const std::string& url, const std::string& key,
                           Callback callback = {});
    /// Without a sprite, it only fetches the player's photo.
    void updateMyselfHeadImage(engine::Sprite* sprite, Callback callback = {}, const std::string& prefix = kHeadPrefix);
    /// The default frame counts as found here.
    void updateUserHeadImage(engine::Sprite* sprite, int imageId, int userId, const std::string& url,
                             Callback callback = {}, const std::string& prefix = kHeadPrefix);

private:
    struct Waiting {
        engine::RefPtr<engine::Sprite> sprite;
        Callback callback;
    };

    void onOwnPhoto(engine::Texture* texture);

    bool m_downloadingOwnPhoto = false;
    std::vector<Waiting> m_waitingForOwnPhoto;
};

#pragma once

#include "engine/core/Events.h"
#include "engine/render/Image.h"

/// What the player chose for a head picture.
struct AlbumPicture {
    enum class Result { Picked = 0, Cancelled = -1, Unreadable = -2 };

    Result result = Result::Cancelled;
    /// Null unless a picture was picked as pixels.
    std::shared_ptr<const engine::Image> image;
    /// Empty unless it was picked as a file.
    std::string path;
};

/// In percent.
inline constexpr engine::Event<int> kBatteryChangedEvent{"BATTERY_CHANGED_EVENT"};
inline constexpr engine::Event<AlbumPicture> kHeadImgAlbumSelectEvent{"HEAD_IMG_ALBUM_SELECT_EVENT"};
/// Carries the picture's path.
inline constexpr engine::Event<std::string> kFeedBackAlbumSelectEvent{"FEED_BACK_ALBUM_SELECT_EVENT"};
/// Carries the result as a decimal text.
inline constexpr engine::Event<std::string> kSendSmsResultEvent{"SEND_SMS_RESULT_CALLBACK_EVENT"};

/// While it lives, what the device answers reaches the game: as the events above, or as a call to the API server.
class DeviceCallbacks {
public:
    DeviceCallbacks();

private:
    engine::Subscriptions m_subscriptions;
};

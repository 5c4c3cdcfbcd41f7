/*
 * Turns the device's answers into game events or API calls. The constructor of `DeviceCallbacks`
 * ties each platform event to one handler, and the subscriptions are held in its member. A head
 * picture can arrive as a file path or as pixels, and both ways end in the same `AlbumPicture`
 * event.
 */
#include "app/bridge/DeviceCallbacks.h"

#include "app/bridge/GoogleMsgHelper.h"
#include "app/bridge/PingHelper.h"
#include "platform/Device.h"

using namespace engine;
using namespace platform;

namespace {

void nativeOnBatteryChanged(int level) {
    events().raise(kBatteryChangedEvent, level);
}

void albumSelectionCallback(const std::string& path, AlbumPurpose purpose) {
    // A purpose other than these two raises no event.
    if (purpose == AlbumPurpose::Feedback)
        events().raise(kFeedBackAlbumSelectEvent, path);
    else if (purpose == AlbumPurpose::HeadPicture)
        events().raise(kHeadImgAlbumSelectEvent, {.result = AlbumPicture::Result::Picked, .path = path});
}

void getImgByte(const AlbumPixels& pixels) {
    // The picture starts out as `Cancelled`, so a failed conversion with the cancelled width needs
    // no branch of its own. Any other failed conversion becomes `Unreadable`, and in all three
    // cases the event is raised, so a listener gets an answer even without a picture.
    AlbumPicture picture;
    if (auto image = Image::fromPixels(pixels.width, pixels.height, pixels.rgba))
        picture = {AlbumPicture::Result::Picked, std::make_shared<Image>(std::move(*image))};
    else if (pixels.width != AlbumPixels::kCancelledWidth)
        picture = {AlbumPicture::Result::Unreadable};
    events().raise(kHeadImgAlbumSelectEvent, picture);
}

void sendSMSResultCallback(int result) {
    events().raise(kSendSmsResultEvent, std::to_string(result));
}

} // namespace

DeviceCallbacks::DeviceCallbacks() {
    m_subscriptions.listen(kBatteryChanged, &nativeOnBatteryChanged);
    m_subscriptions.listen(kAlbumFileChosen, &albumSelectionCallback);
    m_subscriptions.listen(kAlbumPixelsChosen, &getImgByte);
    m_subscriptions.listen(kSmsSent, &sendSMSResultCallback);
    m_subscriptions.listen(kPushRegistered, &GoogleMsgHelper::sendRegID);
    m_subscriptions.listen(kPingMeasured, &PingHelper::report);
}

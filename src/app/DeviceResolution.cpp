/*
 * Sorts the screen by its ratio of width to height and keeps the answer in one shared record, so
 * before InitDeviceResolutionType has run the getters give Unknown and, as text, "16:9".
 */
#include "app/DeviceResolution.h"

#include "engine/render/Display.h"

using namespace engine;

namespace {

struct ScreenClass {
    DeviceResolutionType type = DeviceResolutionType::Unknown;
};

DeviceResolutionType classify(Size frame) {
    const double ratio = frame.width / frame.height;
    // The limits fall from wide to narrow, each a little under the exact ratio. 1280 by 800 is
    // 1.6, which fails 1.7 and passes 1.55, so it is 16:10.
    if (ratio >= 1.7)
        return DeviceResolutionType::Ratio16x9;
    if (ratio >= 1.55)
        return DeviceResolutionType::Ratio16x10;
    return ratio >= 1.49 ? DeviceResolutionType::Ratio3x2 : DeviceResolutionType::Ratio4x3;
}

} // namespace

DeviceResolutionType InitDeviceResolutionType() {
    DeviceResolutionType& type = shared<ScreenClass>().type;
    if (type == DeviceResolutionType::Unknown)
        type = classify(display().frameSize());
    return type;
}

DeviceResolutionType GetDeviceResolutionType() {
    return shared<ScreenClass>().type;
}

std::string GetDeviceResolutionTypeString() {
    constexpr const char* kTexts[] = {"16:9", "16:10", "3:2", "4:3"};
    const auto index = static_cast<std::size_t>(GetDeviceResolutionType());
    return kTexts[index < std::size(kTexts) ? index : 0];
}

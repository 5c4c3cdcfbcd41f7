#include "platform/desktop/Desktop.h"

#include "engine/core/FileIo.h"
#include "engine/core/Problems.h"
#include "engine/storage/Files.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/StandIns.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

using namespace engine;

namespace platform {
namespace {

/// Empty when there is no data folder.
std::filesystem::path dataFile(const char* name) {
    const auto folder = files().dataFolder();
    return folder.empty() ? folder : folder / name;
}

struct DeviceId {
    static constexpr std::size_t kLength = 32;

    DeviceId() {
        const auto file = dataFile("device-id");
        text = readFile(file).value_or("").substr(0, kLength);
        if (text.size() == kLength && text.find_first_not_of("0123456789abcdef") == std::string::npos)
            return;
        std::random_device random;
        for (text.clear(); text.size() < kLength;)
            text += fmt::format("{:08x}", random());
        if (!file.empty() && !writeFileAtomically(file, text))
            reportProblem("can't write \"" + file.string() + '"');
    }

    std::string text;
};

struct CallLog {
    std::ofstream file{dataFile("platform.log")};
};

} // namespace

void installDesktop() {
    services().device = std::make_unique<DesktopDevice>();
    services().social = std::make_unique<StandInSocial>();
    services().analytics = std::make_unique<StandInAnalytics>();
    services().payments[kGooglePlayPlugin] = std::make_unique<StandInPayment>("Google Play");
    services().payments[kMolPayPlugin] = std::make_unique<StandInPayment>("MOLPay");
    services().payments[kBluePayPlugin] = std::make_unique<StandInPayment>("BluePay");
}

std::string deviceId() {
    return shared<DeviceId>().text;
}

void recordCall(const std::string& call) {
    shared<CallLog>().file << call << std::endl;
}

} // namespace platform

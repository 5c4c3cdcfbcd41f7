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

/// The guest's account on the server is named by this id, so a file that may hold one is never written over.
struct DeviceId {
    static constexpr std::size_t kLength = 32;

    DeviceId() {
        const auto file = dataFile("device-id");
        if (file.empty()) {
            // An id kept nowhere would name a guest that the next start forgets.
            fail(IdProblem::Kind::Unwritable, file);
            return;
        }
        std::error_code error;
        if (std::filesystem::exists(file, error) || error) {
            const auto stored = readFile(file);
            if (!stored) {
                // Not damaged, perhaps only out of reach for now: without an id the guest can't log in.
                reportProblem("can't read \"" + file.string() + '"');
                fail(IdProblem::Kind::Unreadable, file);
                return;
            }
            if (stored->size() >= kLength && stored->find_first_not_of("0123456789abcdef") >= kLength) {
                text = stored->substr(0, kLength);
                return;
            }
            const auto aside = setFileAside(file);
            reportProblem("damaged device id \"" + aside.value_or(file).string() + '"');
            if (!aside) {
                fail(IdProblem::Kind::Unwritable, file);
                return;
            }
        }
        std::random_device random;
        while (text.size() < kLength)
            text += fmt::format("{:08x}", random());
        if (!writeFileAtomically(file, text)) {
            reportProblem("can't write \"" + file.string() + '"');
            fail(IdProblem::Kind::Unwritable, file);
        }
    }

    void fail(IdProblem::Kind kind, const std::filesystem::path& file) {
        text.clear();
        problem = IdProblem{kind, file.parent_path().string()};
    }

    /// Empty when there is a problem.
    std::string text;
    std::optional<IdProblem> problem;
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

std::optional<IdProblem> deviceIdProblem() {
    return shared<DeviceId>().problem;
}

std::string pushRegistrationId() {
    const std::string device = deviceId();
    return device.empty() ? device : "stand-in-" + device;
}

void recordCall(const std::string& call) {
    shared<CallLog>().file << call << std::endl;
}

} // namespace platform

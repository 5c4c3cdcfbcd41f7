#include "app/FailureNotice.h"

#include "engine/scene/Director.h"

#include <fmt/format.h>

FailureNotice failureNotice(bool wasPlaying, std::string_view reason) {
    // Chips, gifts and props live on the server, and each setting is written the moment it changes.
    constexpr std::string_view kNothingLost = "Nothing of yours is lost: your chips and everything you own are kept on "
                                              "the server, and your settings as they were last saved on this computer.";
    if (!wasPlaying)
        return {"Tamo could not start", fmt::format("Tamo could not start: {}.\n\n{}", reason, kNothingLost)};
    return {"Tamo stopped",
            fmt::format("Tamo stopped during play: {}.\n\n{}\n\nStart Tamo again to play on.", reason, kNothingLost)};
}

bool playTellingFailure(const std::function<bool()>& play, const std::function<void(engine::Scene&)>& onShown,
                        const std::function<void(const FailureNotice&)>& tell) {
    // Set for good by the first screen: a scene that is only being replaced shows nothing for a moment.
    bool hasShownAScreen = false;
    engine::director().setOnSceneShown([&](engine::Scene& scene) {
        hasShownAScreen = true;
        if (onShown)
            onShown(scene);
    });
    bool played = false;
    try {
        played = play();
    } catch (const std::exception& error) {
        fmt::print(stderr, "tamo: {}\n", error.what());
        tell(failureNotice(hasShownAScreen, error.what()));
    }
    engine::director().setOnSceneShown(nullptr);
    return played;
}

/*
 * Opens the desktop prompts for a payment and for choosing a picture, both over the felt. Each
 * stop ends as soon as the prompt's node is there.
 */
#include "engine/core/FileIo.h"
#include "engine/storage/Files.h"
#include "platform/desktop/PictureChooser.h"
#include "platform/desktop/Prompt.h"
#include "platform/desktop/StandIns.h"
#include "tour/Stops.h"

using namespace engine;
using namespace platform;

namespace {

void showPretendPurchase(Harness& game) {
    game.showFelt();
    // The payment is kept in shared storage, so it outlives this function while its prompt is
    // open; emplace replaces any earlier one.
    shared<std::optional<StandInPayment>>().emplace("Google Play").payForProduct({});
    game.waitFor(Prompt::kName);
}

void showPictureChooser(Harness& game) {
    game.showFelt();
    const auto folder = files().dataFolder() / "Pictures";
    // Names with a slash end up in subfolders. The files are empty but must exist before the
    // chooser opens.
    for (const char* name : {"beach.jpg", "cat.png", "IMG_20260214_181502_edited_copy.jpg", "me.png", "portrait.jpeg",
                             "Camera/a.jpg", "Family/a.jpg", "Holidays/a.jpg", "Screenshots/a.png"})
        writeFileAtomically(folder / name, "");
    choosePicture(folder, [](const auto&) {});
    game.waitFor(Prompt::kName);
}

const tour::Stops stops{{"platform-payment", showPretendPurchase}, {"platform-album", showPictureChooser}};

} // namespace

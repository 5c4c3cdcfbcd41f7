#include "app/FailureNotice.h"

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

#pragma once

#include "activity/tutorial/WizardHelper.h"
#include "support/Harness.h"

#include <optional>

/// What the tests of the lobby's tutorial and of a newcomer's first days share.
namespace tutorial {

/// The progress that the server keeps, asked for anew.
inline WizardStatus serverProgress(Harness& game) {
    std::optional<WizardStatus> kept;
    WizardHelper::queryWizardInfo(nullptr, [&](int, const WizardStatus* status) { kept = *status; });
    game.waitUntil([&] { return kept.has_value(); }, "the server's progress");
    return *kept;
}

/// The name of the node that the bubble points at, if one shows.
inline std::string pointedAt(const Harness& game) {
    const auto* tip = game.topmost<WizardTips>();
    return tip ? tip->parent()->name() : "";
}

} // namespace tutorial

#pragma once

#include "data/records/JsonInterface.h"

/// The tutorial's progress, as the server keeps it. A new one counts as all done.
struct WizardStatus : JsonInterface {
    /// Any step from this one on means done.
    static constexpr std::int32_t kDone = 19;

    std::int32_t h_step = kDone;
    /// How often the current step has been shown.
    std::int32_t h_count = 0;
    bool showfiend = false;
    std::int32_t room_step = kDone;
    std::int32_t room_count = 0;
    std::int32_t table_group1_step = kDone;
    std::int32_t table_group2_step = kDone;
    std::int32_t table_group3_step = kDone;
    std::int32_t table_count = 0;
    bool finish = true;

    bool decode(const engine::Json& json) override;
    engine::JsonText toJson() const;

    void reset() { *this = {}; }
    /// Starts the lobby's and the room list's tutorials again.
    void testReset();
};

#pragma once

#include "data/records/AwardRecords.h"

#include <cstdint>
#include <functional>
#include <variant>

/// Asks after the timed box and claims it, one request at a time.
class CountBoxAward {
public:
    enum BoxAwardAccessType { Query = 0, Claim = 1 };

    /// The box for a query, the chips won for a claim; nothing unless the code is 0.
    using Data = std::variant<std::monostate, CountBoxAwardInfo, std::int64_t>;
    using Callback = std::function<void(int code, const Data& data)>;

    /// While a request is out, another is dropped and its callback never runs.
    static void AccessBoxAwardInfo(BoxAwardAccessType type, Callback callback = {});
    static bool isBusy();

private:
    bool m_busy = false;
};

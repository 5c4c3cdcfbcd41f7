/*
 * Maps a reported number to a line quality and passes it to the callback when the level changes,
 * or at the start.
 */
#include "net/socket/HeartBeater.h"

namespace {

// 4 is Good, 5 is Fair, 10 is Worst and 15 is Lost.
NetworkStateLevel levelOf(int reported) {
    using enum NetworkStateLevel;
    return reported < 5 ? Good : reported < 10 ? Fair : reported < 15 ? Worst : Lost;
}

} // namespace

void HeartBeater::init() {
    setLevel(NetworkStateLevel::Good);
}

void HeartBeater::onResponse(const QB_NetworkReport& report) {
    if (report.value && levelOf(*report.value) != m_level)
        setLevel(levelOf(*report.value));
}

void HeartBeater::setLevel(NetworkStateLevel level) {
    m_level = level;
    // A copy is called, so the callback may replace `m_callback` while it runs.
    if (const Callback callback = m_callback)
        callback(level);
}

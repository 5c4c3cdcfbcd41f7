#include "server/Faults.h"

namespace server {

void Faults::clear() {
    m_faults.clear();
    for (const auto& serve : std::exchange(m_stalled, {}))
        serve(std::nullopt);
}

std::vector<engine::Json> Faults::calls(const std::string& call) const {
    const auto found = m_calls.find(call);
    return found == m_calls.end() ? std::vector<engine::Json>() : found->second;
}

void Faults::pass(const std::string& call, const engine::Json& param,
                  std::function<void(const std::optional<Fault>&)> serve) {
    if (m_recording)
        m_calls[call].push_back(param);
    const auto found = m_faults.find(call);
    if (found == m_faults.end() || found->second.second <= 0)
        return serve(std::nullopt);
    auto& [fault, timesLeft] = found->second;
    --timesLeft;
    if (fault.kind == Fault::Kind::Stall)
        m_stalled.push_back(std::move(serve));
    else
        serve(fault);
}

} // namespace server

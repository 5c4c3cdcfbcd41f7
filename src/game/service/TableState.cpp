#include "game/service/TableState.h"

#include "engine/core/Problems.h"

#include <algorithm>
#include <string>

namespace {

using enum TablePhase;
using Change = TableState::Change;

struct Rule {
    Change change;
    TablePhases from;
    TablePhase to;
};

// clang-format off
constexpr Rule kRules[] = {
    {Change::Connect,           {WaitingForMatch, Connecting, Seated, ChangingTable}, Connecting},
    {Change::Retry,             {AskingToReconnect},                                  Connecting},
    // A snapshot on a line whose room is shown already keeps the phase.
    {Change::ShowRoom,          {Connecting},                                         Seated},
    // Each ask is answered, so the player may ask again before the answer.
    {Change::ChangeTable,       {Seated, ChangingTable},                              ChangingTable},
    {Change::TableChangeFailed, {ChangingTable},                                      Seated},
    {Change::AskToReconnect,    {Connecting, Seated, ChangingTable},                  AskingToReconnect},
    {Change::Leave,             {WaitingForMatch, Connecting, Seated, ChangingTable, AskingToReconnect}, Left},
};
// clang-format on

} // namespace

bool TableState::go(Change change) {
    const auto rule = std::ranges::find(kRules, change, &Rule::change);
    if (rule == std::ranges::end(kRules)) {
        engine::reportProblem("no rule for the table's change " + std::to_string(static_cast<int>(change)));
        return false;
    }
    if (!rule->from.contains(m_phase))
        return false;
    m_phase = rule->to;
    return true;
}

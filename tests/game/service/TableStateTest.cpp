/*
 * Walks the table's state machine breadth first from a default-constructed TableState and compares
 * the phases and transitions it finds with a written-out table. A second test sends a value beyond
 * the last Change and expects one report and an unchanged phase.
 */
#include "game/service/TableState.h"

#include "support/ExpectedProblems.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

using Change = TableState::Change;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The order has to follow TablePhase's values, since nameOf uses them as indexes.
constexpr const char* kPhaseNames[] = {"WaitingForMatch", "Connecting",        "Seated",
                                       "ChangingTable",   "AskingToReconnect", "Left"};
constexpr const char* kChangeNames[] = {"Connect",           "Retry",          "ShowRoom", "ChangeTable",
                                        "TableChangeFailed", "AskToReconnect", "Leave"};
// Leave has to stay the last Change: its value plus one is the number of names, 7, and so of the
// changes that the walk tries.
static_assert(std::size(kChangeNames) == static_cast<std::size_t>(Change::Leave) + 1);

const char* nameOf(TablePhase phase) {
    return kPhaseNames[static_cast<int>(phase)];
}

/// Every phase that a table can reach from its start, each with the changes that it allows and where they lead.
std::map<std::string, std::string> walkEveryPhase() {
    std::map<std::string, std::string> allowed;
    std::deque<TableState> toVisit(1);
    while (!toVisit.empty()) {
        const TableState state = toVisit.front();
        toVisit.pop_front();
        // Connecting leads back to itself, so without this check the queue would never run empty.
        // Just the first state to reach a phase is tried, which takes the rules to depend on the
        // phase alone.
        if (allowed.contains(nameOf(state.phase())))
            continue;
        // Creates the entry even when no change is allowed, which is how Left comes out with an
        // empty string.
        std::string& changes = allowed[nameOf(state.phase())];
        for (int change = 0; change < static_cast<int>(std::size(kChangeNames)); ++change) {
            TableState next = state;
            if (!next.go(static_cast<Change>(change))) {
                EXPECT_EQ(next.phase(), state.phase()) << "a refused " << kChangeNames[change];
                continue;
            }
            // From WaitingForMatch this builds "Connect>Connecting" and then appends "
            // Leave>Left", in the order of kChangeNames.
            changes += std::string(changes.empty() ? "" : " ") + kChangeNames[change] + ">" + nameOf(next.phase());
            toVisit.push_back(next);
        }
    }
    return allowed;
}

TEST(TableState, EveryPhaseIsReachedAndEveryChangeFollowsItsRule) {
    const std::map<std::string, std::string> expected = {
        {"WaitingForMatch", "Connect>Connecting Leave>Left"},
        {"Connecting", "Connect>Connecting ShowRoom>Seated AskToReconnect>AskingToReconnect Leave>Left"},
        {"Seated", "Connect>Connecting ChangeTable>ChangingTable AskToReconnect>AskingToReconnect Leave>Left"},
        {"ChangingTable", "Connect>Connecting ChangeTable>ChangingTable TableChangeFailed>Seated "
                          "AskToReconnect>AskingToReconnect Leave>Left"},
        {"AskingToReconnect", "Retry>Connecting Leave>Left"},
        {"Left", ""},
    };
    EXPECT_EQ(walkEveryPhase(), expected);
}

TEST(TableState, AChangeWithoutARuleIsReportedAndKeepsThePhase) {
    const ExpectedProblems problems;
    TableState state;
    // Connecting differs from the starting phase, so a fall back to the start would show.
    ASSERT_TRUE(state.go(Change::Connect));
    EXPECT_FALSE(state.go(static_cast<Change>(std::size(kChangeNames))));
    EXPECT_EQ(state.phase(), TablePhase::Connecting);
    EXPECT_THAT(problems.reports, ElementsAre(HasSubstr("no rule")));
}

} // namespace

#pragma once

#include "hall/rank/PlayerParts.h"
#include "hall/rank/TraceCallback.h"

/// What a row of the ranks and the champion's panel share: the entry shown, its labels, and the way to its card.
class RankEntryView {
public:
    virtual ~RankEntryView() = default;

    const WorldRankFamous& entry() const { return *m_entry; }
    void setTraceCallback(TraceCallback callback) { m_traceCallback = std::move(callback); }

protected:
    /// What the players are ranked by.
    virtual std::int64_t fameAmount() const = 0;

    void showEntry(const WorldRankFamous& entry, int nameWidth);
    /// Opens the player's card at that z, or higher if `opener` lies in a dialog that would cover it.
    void CreateWizardFriendInfo(const engine::Node& opener, int z);

    PlayerHead* m_head = nullptr;
    engine::Label* m_nameLabel = nullptr;
    IconText* m_fame = nullptr;
    engine::Label* m_stateLabel = nullptr;

private:
    void setFriState(PLAYER_STATE state);

    /// An open card holds it weakly.
    const std::shared_ptr<WorldRankFamous> m_entry = std::make_shared<WorldRankFamous>();
    TraceCallback m_traceCallback;
};

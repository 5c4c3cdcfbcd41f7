/*
 * Declares a tappable rank row and two variants that differ in the amount they show. RankEntryView
 * asks for that amount through fameAmount() while the shared setItemDate fills the row.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "hall/rank/RankEntryView.h"

/// A row of the rich ranks. A tap opens the player's card.
class FameListViewItem : public engine::Button, public RankEntryView {
public:
    bool init(const std::string& background, float width);

    void setItemDate(const WorldRankFamous& entry);

private:
    void CreateLayout();
    void setRankIcon(int rank);

    // Owned by the node tree and null until init has run.
    engine::Sprite* m_rankIcon = nullptr;
};

class DailyRichItem : public FameListViewItem {
    std::int64_t fameAmount() const override { return entry().dailyAmount; }
};

class TotalRichItem : public FameListViewItem {
    std::int64_t fameAmount() const override { return entry().chips; }
};

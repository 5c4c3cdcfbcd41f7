#pragma once

#include "hall/rank/RankEntryView.h"

/// The panel for the first entry of a ranking. A tap on the head opens the player's card.
class FameChampionItem : public engine::Node, public RankEntryView {
public:
    bool init(const std::string& background, engine::Size size);

    void setItemData(const WorldRankFamous& entry);
    void setTitleLabel(std::string text) { m_title->setText(std::move(text)); }

private:
    void addHeadButton();

    IconText* m_title = nullptr;
};

class DailyRichChampionItem : public FameChampionItem {
    std::int64_t fameAmount() const override { return entry().dailyAmount; }
};

class TotalRichChampionItem : public FameChampionItem {
    std::int64_t fameAmount() const override { return entry().chips; }
};

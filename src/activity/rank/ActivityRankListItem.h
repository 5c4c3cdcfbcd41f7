#pragma once

#include "data/records/ActivityRankRecords.h"
#include "engine/widgets/Layout.h"

class ButtonEx;
namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A row of an activity's ranking: place, head, name and score, and on the player's own rows the award's button or
/// state. Rows are reused for other players, so every fill lays the row out anew.
class ActivityRankListItem : public engine::Layout {
public:
    bool init(engine::Size size);

    void setItemData(const ActivityRankItemData& row);
    void setBgHighlight(bool on);
    void setGetAwardCallback(std::function<void()> callback) { m_getAward = std::move(callback); }
    const std::string& rank() const { return m_rank; }

private:
    void showHead(const ActivityRankItemData& row);
    void showValue(const ActivityRankItemData& row);
    void showAwardState(const ActivityRankItemData& row);
    /// Without a button or state, name and score spread over the row.
    void spreadOut();
    void setName(float fontSize, int width);

    engine::Node* m_rankIcon = nullptr;
    engine::Sprite* m_head = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Sprite* m_valueIcon = nullptr;
    engine::Label* m_valueLabel = nullptr;
    engine::Label* m_statusLabel = nullptr;
    ButtonEx* m_awardButton = nullptr;
    engine::Node* m_highlight = nullptr;
    std::function<void()> m_getAward;
    std::string m_rank;
    std::string m_name;
    float m_textX = 0;
};

#pragma once

#include "cards/PokerCard.h"
#include "engine/core/Shared.h"

#include <optional>

/// What screens outside the table service need to know of the current room. It keeps the last room's values.
class GameData {
public:
    /// In chips.
    struct Prices {
        std::int64_t face;
        std::int64_t prop;
    };

    static GameData& getInstance() { return engine::shared<GameData>(); }

    std::int64_t getBlind() const { return m_blind; }
    void setBlind(std::int64_t blind) { m_blind = blind; }
    /// Nothing when the configuration lists none for this blind.
    std::optional<Prices> prices() const;
    POKERCOLOR getSelectType() const { return m_selectType; }
    void setSelectType(POKERCOLOR type) { m_selectType = type; }
    int getSelectNum() const { return m_selectNum; }
    void setSelectNum(int number) { m_selectNum = number; }

private:
    std::int64_t m_blind = 0;
    POKERCOLOR m_selectType = {};
    int m_selectNum = 0;
};

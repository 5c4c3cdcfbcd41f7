#pragma once

#include "engine/widgets/Layout.h"
#include "ui/widgets/RollerItem.h"

/// A counter of rolling columns for an amount of chips. Its first column shows a chip or a plus sign. With the K
/// symbol it counts thousands.
class ChipRoller : public engine::Layout {
public:
    /// The framed roller, whose first column neither holds a digit nor rolls until told to.
    bool init(int count, bool withK);
    /// Bare columns of digits.
    bool init(int count, float marginX, float marginY, int fontSize, const std::string& fontName, engine::Color color,
              bool withK);

    /// Sets the columns' targets without moving them. An amount that does not fit blanks the roller.
    void setShowNum(std::uint64_t amount);
    void runTo(std::uint64_t amount);
    /// Spins the columns, the rightmost first, and ends on their targets.
    void runRolling(float duration, float delay);
    /// Shows that character in every column and forgets the targets.
    void reset(char character);

    void setRollingSpeed(float secondsPerStep);
    /// The seconds between the starts of neighbouring columns.
    void setDelayDelta(float seconds) { m_delayDelta = seconds; }
    void setEnableFirstCharForNumber(bool enable);
    void setEnableFirstCharRolling(bool enable) { m_enableFirstCharRolling = enable; }
    bool getEnableFirstCharRolling() const { return m_enableFirstCharRolling; }
    bool getEnableKSymbol() const { return m_kColumn != nullptr; }
    /// From left to right, without the K.
    const std::vector<RollerItem*>& columns() const { return m_columns; }

protected:
    void addColumn(RollerItem* column) { m_columns.push_back(column); }

private:
    void createRollerItems(int count, engine::Vec2 margin, int fontSize, const std::string& fontName,
                           engine::Color color, bool withK);
    void createDefaultRoller(int count, bool withK);
    /// The columns and then the K, if there is one.
    std::vector<RollerItem*> allColumns() const;

    std::vector<RollerItem*> m_columns;
    RollerItem* m_kColumn = nullptr;
    bool m_enableFirstCharRolling = false;
    bool m_enableFirstCharForNumber = false;
    float m_delayDelta = 0.5f;
};

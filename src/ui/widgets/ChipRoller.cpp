/*
 * Shows an amount on a row of columns, one character each, with an optional K at the end that
 * makes the row count in thousands. One init sets the columns on a decorated drum; the other puts
 * them side by side without it and lets the first column take a digit and roll. setShowNum gives
 * the columns their characters, runTo also sends them there, and runRolling starts them one after
 * another.
 */
#include "ui/widgets/ChipRoller.h"

#include "engine/scene/NineSlice.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kCellWidth = 80;
constexpr float kFrameHeight = 112;
constexpr float kFrameRim = 5;
constexpr int kColumnZ = 3;

void blank(RollerItem& column, char shown = RollerItem::kBlank) {
    column.reset(shown);
    column.setShowChar(RollerItem::kBlank);
}

/// The drum that the columns turn on, with a line between neighbours and shading over them.
Node* makeDrum(const std::vector<RollerItem*>& columns) {
    auto* drum = create<NineSlice>("freechip_loginaward_rolling_bg.png");
    drum->setSize({kCellWidth * static_cast<float>(columns.size()), drum->height()});
    drum->setClip(Clip::Rectangle);
    const float middle = drum->height() / 2;
    // Lines are drawn only between neighbours: three columns make a drum 240 wide with lines at 80
    // and 160.
    for (float left = 0; RollerItem * column : columns) {
        drum->add(column, {.at = {left + kCellWidth / 2, middle - 6}, .z = kColumnZ});
        if (left > 0)
            drum->add(create<Sprite>("freechip_loginaward_rolling_partingline.png"), {.at = {left, middle}});
        left += kCellWidth;
    }
    drum->add(create<NineSlice>("freechip_loginaward_rolling_effect.png"), {.z = kColumnZ + 1})->setPin(kFillParent);
    return drum;
}

} // namespace

bool ChipRoller::init(int count, bool withK) {
    // At least one column must exist, because other methods use the first one without asking.
    if (count < 1)
        return false;
    createDefaultRoller(count, withK);
    return true;
}

bool ChipRoller::init(int count, float marginX, float marginY, int fontSize, const std::string& fontName, Color color,
                      bool withK) {
    if (count < 1)
        return false;
    m_enableFirstCharRolling = m_enableFirstCharForNumber = true;
    createRollerItems(count, {marginX, marginY}, fontSize, fontName, color, withK);
    const Size cell = m_columns.front()->size();
    float right = 0;
    for (RollerItem* column : m_columns)
        column->setRollingChars(RollerItem::kDigits);
    for (RollerItem* column : allColumns()) {
        // The K takes a sixth more room, all of it as a gap on its left. After three cells of 60
        // it ends at 250 and is centred at 220, so it covers 190 to 250.
        right += column == m_kColumn ? cell.width + cell.width / 6 : cell.width;
        add(column, {.at = {right - cell.width / 2, cell.height / 2}, .z = kColumnZ});
    }
    setSize({right, cell.height});
    return true;
}

void ChipRoller::createRollerItems(int count, Vec2 margin, int fontSize, const std::string& fontName, Color color,
                                   bool withK) {
    // A font size of 24 gives 28 for the glyph; with margins of 4 and 16 the cell is 36 by 60.
    const float glyph = static_cast<float>(fontSize + 4);
    const Size cell(2 * margin.x + glyph, 2 * margin.y + glyph);
    addColumn(create<RollerItemImage>(
        cell, std::vector<std::string>{"freechip_loginaward_img0.png", "freechip_loginaward_img1.png"}));
    for (int i = 1; i < count; ++i)
        addColumn(create<RollerItem>(cell));
    for (RollerItem* column : m_columns)
        column->setCharFont(fontName, fontSize, color);
    if (withK) {
        m_kColumn = create<RollerItem>(cell);
        m_kColumn->setRollingChars("K");
        m_kColumn->setCharFont(fontName, fontSize, {129, 42, 42});
    }
}

void ChipRoller::createDefaultRoller(int count, bool withK) {
    createRollerItems(count, {4, 16}, RollerItem::kDefaultFontSize, RollerItem::kDefaultFont, RollerItem::kDefaultColor,
                      withK);
    Node* drum = makeDrum(allColumns());
    setSize({drum->width() + 2 * kFrameRim, kFrameHeight});
    setBackground("freechip_loginaward_rolling_white_bg.png");
    add(drum, {.at = size().center()});
}

// The K is kept out of the number columns, so the loops that fill, roll or reset those pass it by.
// It joins them here for the layout.
std::vector<RollerItem*> ChipRoller::allColumns() const {
    std::vector<RollerItem*> all = m_columns;
    if (m_kColumn)
        all.push_back(m_kColumn);
    return all;
}

void ChipRoller::setShowNum(std::uint64_t amount) {
    const std::size_t first = m_enableFirstCharForNumber ? 0 : 1;
    const std::size_t places = m_columns.size() - first;
    // Pads with zeros to fill the places. With the K, four columns and the first left out, 45999
    // becomes 45 and then 045; the rest below a thousand is dropped.
    const std::string digits = fmt::format("{:0{}}", m_kColumn ? amount / 1000 : amount, places);
    // A number with too many digits blanks the row, since cutting it would show a wrong amount.
    if (digits.size() > places)
        return reset(RollerItem::kBlank);
    if (first > 0)
        blank(*m_columns.front());
    for (std::size_t i = 0; i < places; ++i)
        m_columns[first + i]->setShowChar(digits[i]);
}

void ChipRoller::runTo(std::uint64_t amount) {
    setShowNum(amount);
    for (RollerItem* column : m_columns)
        column->runTo();
}

void ChipRoller::runRolling(float duration, float delay) {
    // The last column starts first, and each one to its left starts one step later. With four
    // columns, a delay of 0.5 and a step of 0.1, the last starts at 0.5 and the second at 0.7.
    for (std::size_t i = m_enableFirstCharRolling ? 0 : 1; i < m_columns.size(); ++i)
        m_columns[i]->runRolling(duration, delay + static_cast<float>(m_columns.size() - i - 1) * m_delayDelta);
}

void ChipRoller::reset(char character) {
    for (RollerItem* column : m_columns)
        blank(*column, character);
}

void ChipRoller::setRollingSpeed(float secondsPerStep) {
    for (RollerItem* column : m_columns)
        column->setRollingRate(secondsPerStep);
}

void ChipRoller::setEnableFirstCharForNumber(bool enable) {
    m_enableFirstCharForNumber = enable;
    // Turning the digit off clears the column at once; turning it on takes effect with the next
    // setShowNum.
    if (!enable)
        blank(*m_columns.front());
}

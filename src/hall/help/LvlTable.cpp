/*
 * Builds a scrolling table from translated text lists, one list per level, and picks a row layout
 * by the number of texts in each list. init feeds the lists to addRow, which makes either a plain
 * underlined line or a framed box and tags it with its index. Both layouts take their column
 * centres from columnX, so the columns line up between the two kinds of row.
 */
#include "hall/help/LvlTable.h"

#include "app/Tr.h"
#include "engine/scene/NineSlice.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kMargins = 40;
constexpr int kSeparatorTag = 0;
/// The middle of each column, as a share of the width within the margins.
constexpr float kColumns[] = {1.f / 8, 1.f / 2, 81.f / 96};

// With a view 840 wide, 800 remain after the margins, which puts the columns at 100, 400 and 675.
float columnX(std::size_t column, float viewWidth) {
    return (viewWidth - kMargins) * kColumns[column];
}

} // namespace

bool LvlTable::init(Size size) {
    ListView::init(size);
    setBounce(true);
    // Both ends are included, so this adds 31 rows, with level 0 as the headings.
    for (int level = 0; level <= kTopLevel; ++level)
        addRow(trList(fmt::format("help.lvl_table_lvl_{}", level)));
    return true;
}

void LvlTable::addRow(const std::vector<std::string>& texts) {
    // Taken before the row is added, the count is the new row's own index and later becomes its
    // tag.
    const int index = itemCount();
    const bool isBox = texts.size() > std::size(kColumns);
    if (Node* twoAbove = item(index - 2); twoAbove && isBox)
        twoAbove->removeChild(kSeparatorTag);
    addItem(isBox ? CreateContentBox(texts) : CreateContentLine(texts, width()))->setTag(index);
}

Node* LvlTable::CreateContentLine(const std::vector<std::string>& texts, float viewWidth) {
    constexpr float kBaseline = 20;
    auto* row = create<Layout>();
    for (std::size_t column = 0; column < std::min(texts.size(), std::size(kColumns)); ++column) {
        const Node* label = row->add(makeLabel(texts[column], 24, ink::brown),
                                     {.at = {columnX(column, viewWidth), kBaseline}, .anchor = anchor::bottom});
        // Each column sets the size anew, so the last label decides the height of the row.
        row->setSize({viewWidth, label->height() + kBaseline});
    }
    Node* line =
        row->add(create<Sprite>("hall_setting_underline.png"), {.at = {viewWidth / 2, 10}, .tag = kSeparatorTag});
    line->stretchTo({viewWidth - kMargins, line->height()});
    line->setOpacity(50);
    return row;
}

Node* LvlTable::CreateContentBox(const std::vector<std::string>& texts) const {
    constexpr float kLineStep = 47;
    // Four texts give a stack of 47 * 4 - 74 = 114 in a row 141 high, with its middle at 83.5 and
    // its bottom at 26.5.
    const float stackHeight = kLineStep * texts.size() - 74;
    auto* row = create<Layout>(Size(width(), stackHeight + 27));
    const float middle = row->height() / 2 + 13;
    const float bottom = middle - stackHeight / 2;

    row->add(create<NineSlice>("hall_setting_markframe.png", Size(width() - kMargins / 2, stackHeight)),
             {.at = {width() / 2, middle}});
    for (const std::size_t column : {0, 1})
        row->add(makeLabel(texts[column], 24, ink::brown), {.at = {columnX(column, width()), middle}});
    // The stack is filled from the bottom up: with four texts the tops of the third and fourth lie
    // at 73.5 and 120.5.
    for (std::size_t index = 2; index < texts.size(); ++index)
        row->add(makeLabel(texts[index], 24, {215, 81, 23}),
                 {.at = {columnX(2, width()), bottom + kLineStep * (index - 1)}, .anchor = anchor::top});
    return row;
}

/*
 * Makes the rows and lists that fill help pages: paragraphs, terms, level tips and folding items.
 * Labels wrap to the width they are given, and a row's height is then taken from the label. That
 * is why the setters for titles and details that affect the height set the text first and the size
 * after it.
 */
#include "hall/help/HelpRows.h"

#include "app/StringUtils.h"
#include "app/Tr.h"
#include "hall/help/LvlTable.h"
#include "ui/widgets/Makers.h"

using namespace engine;

Node* makeHelpParagraph(const std::string& text, float fontSize, Color color, float rowWidth) {
    constexpr float kMargin = 24;
    // A margin on both sides: a row 700 wide wraps its text at 652.
    Label* label = makeWrappedLabel(text, fontSize, color, rowWidth - 2 * kMargin);
    // The label sits on the bottom edge, so the extra 16 forms a gap above it.
    auto* row = create<Layout>(Size(rowWidth, label->height() + 16));
    row->add(label, {.at = {kMargin, 0}, .anchor = anchor::bottomLeft});
    return row;
}

bool TechTermItem::init(Size size, const std::string& background) {
    Layout::init(size);
    setBackground(background);
    m_title = add(makeWrappedLabel("", 24, ink::body, size.width - 85, Align::Right),
                  {.at = {size.width - 45, 0}, .anchor = anchor::right});
    m_detail = add(makeWrappedLabel("", 22, ink::body, size.width - 85, Align::Right),
                   {.at = {45, 12}, .anchor = anchor::bottomLeft});
    // Reads the height of the detail label, so both labels must have been made.
    setBaseHeight(size.height);
    return true;
}

void TechTermItem::setTitleText(const std::string& text) {
    m_title->setText(text);
}

void TechTermItem::setDetailText(const std::string& text) {
    m_detail->setText(text);
    // The base height stays the same, but applying it again adds the new height of the detail and
    // lifts the title above it.
    setBaseHeight(m_baseHeight);
}

// The height is that of the title part alone. With 80 and a detail 50 high the row becomes 130
// high and the title is centred at 50 + 40 = 90.
void TechTermItem::setBaseHeight(float height) {
    m_baseHeight = height;
    setSize({width(), height + m_detail->height()});
    m_title->setY(m_detail->height() + height / 2);
}

void TechTermItem::setTitileStatus(FaqListItem::FaqTitileStatus status) {
    m_title->setColor(FaqListItem::titleColor(status));
    setBackground(FaqListItem::background(status));
}

bool LvlUpTipView::init(Size size) {
    constexpr int kExampleCount = 9;
    ListView::init(size);
    setBounce(true);
    const auto addTitle = [&](const char* key) { addItem(makeHelpParagraph(tr(key), 28, {156, 66, 70}, size.width)); };
    addTitle("help.lvl_up_tip_title_1");
    for (const std::string& paragraph : trList("help.lvl_up_tip_content_1"))
        addItem(makeHelpParagraph(paragraph, 22, ink::body, size.width));
    addItem(makeHelpParagraph(tr("help.lvl_up_tip_note_1"), 22, ink::brown, size.width));
    addTitle("help.lvl_up_tip_title_2");
    addTitle("help.lvl_up_tip_title_3");
    // Asks for the keys help.lvl_up_tip_lvl_1 to help.lvl_up_tip_lvl_9, so a further example needs
    // both a new key and a higher count.
    for (int level = 1; level <= kExampleCount; ++level)
        addItem(LvlTable::CreateContentLine(trList(fmt::format("help.lvl_up_tip_lvl_{}", level)), size.width));
    return true;
}

// Breaks after every count characters and once at the end: "abcde" with 2 gives "ab", "cd" and
// "e", each followed by a line break. "abcd" still ends with a single break, and an empty text
// stays empty.
std::string HelpListViewItem::myWrap(std::string_view text, std::size_t count) {
    // Split into whole characters, since counting bytes could cut a multibyte one in half.
    const std::vector<std::string> characters = parseUTF8(text);
    std::string wrapped;
    for (std::size_t taken = 1; taken <= characters.size(); ++taken) {
        wrapped += characters[taken - 1];
        // The test for count > 0 comes first because a remainder by zero is undefined; with 0 the
        // text gets just the final break.
        if (taken == characters.size() || (count > 0 && taken % count == 0))
            wrapped += '\n';
    }
    return wrapped;
}

bool HelpListViewItem::init(float width) {
    constexpr float kMargin = 28;
    ListItem::init(width, 2 * kMargin, true);
    m_title = makeLabel("", 24, ink::body);
    AddBaseInfo(m_title, {.at = {kMargin, kMargin}, .anchor = anchor::bottomLeft});
    m_content = makeWrappedLabel("", 22, ink::body, width - 2 * kMargin);
    AddDetailInfo(m_content, {.at = {kMargin, 12}, .anchor = anchor::bottomLeft});
    return true;
}

void HelpListViewItem::setItemTitle(const std::string& text) {
    m_title->setText(text);
    // 56 is twice the margin of 28 that init puts below the title, so the same space is left above
    // it.
    setBaseHeight(m_title->height() + 56);
}

void HelpListViewItem::setItemContent(const std::string& text) {
    m_content->setText(text);
    // Adds the 12 that the content stands above the bottom edge.
    setExpandHeight(m_content->height() + 12);
}

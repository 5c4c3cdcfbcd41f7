#pragma once

#include "engine/widgets/ListView.h"
#include "hall/help/FaqListItem.h"

// Rows and lists for further pages of help.

/// A row that holds one wrapped text, with room above it.
engine::Node* makeHelpParagraph(const std::string& text, float fontSize, engine::Color color, float rowWidth);

/// A term over its explanation.
class TechTermItem : public engine::Layout {
public:
    bool init(engine::Size size, const std::string& background);

    void setTitleText(const std::string& text);
    void setDetailText(const std::string& text);
    /// The height of the term's part.
    void setBaseHeight(float height);
    void setTitileStatus(FaqListItem::FaqTitileStatus status);

private:
    engine::Label* m_title = nullptr;
    engine::Label* m_detail = nullptr;
    float m_baseHeight = 0;
};

/// The rules of rising in level, with the first levels as examples.
class LvlUpTipView : public engine::ListView {
public:
    bool init(engine::Size size);
};

/// A plain title that unfolds a text.
class HelpListViewItem : public ListItem {
public:
    /// Ends a line after every `count` characters, and after the last.
    static std::string myWrap(std::string_view text, std::size_t count);

    bool init(float width);
    void setItemTitle(const std::string& text);
    void setItemContent(const std::string& text);

private:
    engine::Label* m_title = nullptr;
    engine::Label* m_content = nullptr;
};

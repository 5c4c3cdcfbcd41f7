#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"

/// A row of tabs, named "tab0" and so on, with a highlight that slides to the chosen one and then calls back. It starts
/// on the first tab without calling back: owners load their first page with `setSelectedTab`.
class CommonTabControl : public engine::Layout {
public:
    using Callback = std::function<void(int index)>;
    using Titles = std::vector<Node*>;

    /// The highlight may be null. Both fail without titles.
    bool init(Node* highlight, const std::string& frameName, engine::Size size, const engine::Rect& capInsets,
              const Titles& titles, Callback onSelect);
    /// The tabs share `tabArea` of the frame, which is widened if a title needs it.
    bool init(Node* highlight, Node* frame, const engine::Rect& tabArea, const Titles& titles, Callback onSelect);

    void setCallBack(Callback onSelect) { m_onSelect = std::move(onSelect); }
    /// As if the tab had been touched.
    void setSelectedTab(int index);
    /// Moves there at once, without calling back, and calls off a slide that is under way.
    void jumpToTab(int index);
    /// Still the earlier tab while the callback runs.
    int currentIndex() const { return m_currentIndex; }

    void setNormalFontSize(float size) { restyle(m_normal.fontSize, size, false); }
    void setNormalFontColor(engine::Color color) { restyle(m_normal.color, color, false); }
    void setNormalFontName(const std::string& font) { restyle(m_normal.font, font, false); }
    void setSelectFontSize(float size) { restyle(m_select.fontSize, size, true); }
    void setSelectFontColor(engine::Color color) { restyle(m_select.color, color, true); }
    void setSelectFontName(const std::string& font) { restyle(m_select.font, font, true); }

    /// Replaces a tab's title.
    void setNode(engine::Label* label, int index);
    void setEnable(int index, bool enabled);
    void setButtonSize(engine::Size size);
    void setButtonScale9Frame(const std::string& frameName, const engine::Rect& capInsets);
    void setSliderContentSize(engine::Size size);

private:
    struct TitleLook {
        float fontSize;
        engine::Color color;
        std::string font;
    };

    template <class T>
    void restyle(T& setting, const T& value, bool selected) {
        setting = value;
        for (const Layout* tab : m_tabs)
            if ((tab->tag() == m_currentIndex) == selected)
                dress(*tab, selected);
    }

    void build(Node* frame, const engine::Rect& tabArea, const Titles& titles, Callback onSelect);
    void addHighlight(Node* highlight, float height);
    Layout* tabAt(int index) const;
    void dress(const Layout& tab, bool selected) const;
    engine::Vec2 highlightPlace(const Layout& tab) const;

    Node* m_frame = nullptr;
    Node* m_highlight = nullptr;
    std::vector<Layout*> m_tabs;
    Callback m_onSelect;
    float m_tabWidth = 0;
    int m_currentIndex = 0;
    TitleLook m_normal{24, {160, 147, 138}};
    TitleLook m_select{28, {52, 38, 28}};
};

/// The usual bar on top of a framed popup, 77 high and anchored at its centre.
CommonTabControl* makeTabBar(const std::vector<std::string>& titles, float width, CommonTabControl::Callback onSelect);

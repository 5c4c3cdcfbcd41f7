/*
 * Builds one touchable Layout per title on a frame and slides a highlight between them. Both init
 * overloads go through build, which must come before addHighlight, since the highlight is sized
 * and placed by the finished tabs. A touch and setSelectedTab share one path: the other tabs get
 * the normal look, the highlight moves, and on arrival the chosen tab is dressed, the callback
 * runs and the current index changes. Tabs are looked up by their tag, not by their place in
 * m_tabs.
 */
#include "ui/widgets/CommonTabControl.h"

#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr char kTitleName[] = "TITLE_NODE_IS_LABEL";
constexpr float kFrameMargin = 12;
constexpr float kTitlePadding = 8;
constexpr float kHighlightMargin = 2;

} // namespace

bool CommonTabControl::init(Node* highlight, const std::string& frameName, Size size, const Rect& capInsets,
                            const Titles& titles, Callback onSelect) {
    if (titles.empty())
        return false;
    // A bar 600 wide leaves 576 for its tabs, so three of them get 192 each.
    build(create<NineSlice>(frameName, size, capInsets), {kFrameMargin, 2, size.width - 2 * kFrameMargin, size.height},
          titles, std::move(onSelect));
    if (highlight)
        addHighlight(highlight, highlight->height());
    return true;
}

bool CommonTabControl::init(Node* highlight, Node* frame, const Rect& tabArea, const Titles& titles,
                            Callback onSelect) {
    if (titles.empty() || !frame)
        return false;
    Rect area = tabArea;
    // The widest title sets the width of every tab. With four tabs on an area of 400, a title of
    // 112 needs (112 + 8) * 4 = 480, and the frame grows by the same 80.
    for (const Node* title : titles)
        if (title)
            area.width = std::max(area.width, (title->width() + kTitlePadding) * static_cast<float>(titles.size()));
    frame->setSize(frame->size() + area.size() - tabArea.size());
    build(frame, area, titles, std::move(onSelect));
    if (highlight)
        addHighlight(highlight, area.height);
    return true;
}

void CommonTabControl::build(Node* frame, const Rect& tabArea, const Titles& titles, Callback onSelect) {
    setSize(frame->size());
    setCascadeColor(true);
    setCallBack(std::move(onSelect));
    m_normal.font = m_select.font = localFont();
    m_frame = add(frame, {.at = size().center(), .anchor = anchor::center});
    m_tabWidth = tabArea.width / static_cast<float>(titles.size());

    for (int index = 0; index < std::ssize(titles); ++index) {
        // A null title leaves an empty slot: its share of the width stays and later tabs keep
        // their indices as tags, so m_tabs can be shorter than the titles.
        if (!titles[index])
            continue;
        auto* tab = m_frame->add(create<Layout>(Size(m_tabWidth, tabArea.height)),
                                 {.at = {tabArea.x + (index + 0.5) * m_tabWidth, tabArea.center().y},
                                  .anchor = anchor::center,
                                  .z = 3,
                                  .tag = index,
                                  .name = fmt::format("tab{}", index)});
        tab->add(titles[index], {.at = tab->size().center(), .anchor = anchor::center, .name = kTitleName});
        tab->setOnClick([this, index] { setSelectedTab(index); });
        m_tabs.push_back(tab);
    }
}

void CommonTabControl::addHighlight(Node* highlight, float height) {
    if (m_tabs.empty())
        return;
    const Layout& first = *m_tabs.front();
    const float normalWidth = first.child(kTitleName)->width();
    // Dressing the first tab as selected shows how much a title grows. The others stay as they
    // are, and their selected width is estimated with the same factor: if the first goes from 96
    // to 112, one of 120 counts as 140.
    dress(first, true);
    const float growth = normalWidth > 0 ? first.child(kTitleName)->width() / normalWidth : 1;

    float width = m_tabWidth;
    for (const Layout* tab : m_tabs)
        width = std::max(width, tab->child(kTitleName)->width() * (tab == &first ? 1 : growth));
    // On tabs 130 wide, that title of 140 makes the highlight 148. If every title fits, the
    // highlight is exactly as wide as a tab.
    if (width > m_tabWidth)
        width += kTitlePadding;
    m_highlight =
        m_frame->add(highlight, {.at = first.position(), .anchor = anchor::center, .size = {width, height}, .z = 2});
}

void CommonTabControl::setSelectedTab(int index) {
    Layout* chosen = tabAt(index);
    if (!chosen)
        return;
    for (const Layout* tab : m_tabs)
        if (tab != chosen)
            dress(*tab, false);

    const auto arrive = [this, chosen, index] {
        dress(*chosen, true);
        notify(m_onSelect, index);
        m_currentIndex = index;
    };
    if (!m_highlight)
        return arrive();
    // From tab 0 to tab 3 the slide takes 0.25 seconds. Choosing the current tab again takes 0.1
    // and still calls back. Stopping the actions also drops the pending arrival of an earlier
    // slide, so an overtaken choice never reaches the callback.
    const float seconds = 0.1f + 0.05f * static_cast<float>(std::abs(index - m_currentIndex));
    m_highlight->stopAllActions();
    m_highlight->run(act::sequence(act::moveTo(seconds, highlightPlace(*chosen)), act::call(arrive)));
}

void CommonTabControl::jumpToTab(int index) {
    const Layout* chosen = tabAt(index);
    if (!chosen)
        return;
    for (const Layout* tab : m_tabs)
        dress(*tab, tab == chosen);
    m_currentIndex = index;
    if (m_highlight) {
        // A slide left running would dress its own target on arrival and call back.
        m_highlight->stopAllActions();
        m_highlight->setPosition(highlightPlace(*chosen));
    }
}

// Keeps the highlight 2 points inside the control at the outer tabs, as it can be wider than a
// tab. One 200 wide has a reach of 102, so a first tab centred at 92 gets it at 102.
Vec2 CommonTabControl::highlightPlace(const Layout& tab) const {
    const float reach = m_highlight->width() / 2 + kHighlightMargin;
    Vec2 place = tab.position();
    if (&tab == m_tabs.front())
        place.x = std::max(place.x, reach);
    else if (&tab == m_tabs.back())
        place.x = std::min(place.x, width() - reach);
    return place;
}

// Null for an index out of range and for the slot of a null title. Callers rely on this to ignore
// such an index.
Layout* CommonTabControl::tabAt(int index) const {
    const auto found = std::ranges::find(m_tabs, index, &Node::tag);
    return found == m_tabs.end() ? nullptr : *found;
}

void CommonTabControl::dress(const Layout& tab, bool selected) const {
    // A title that is not a label keeps its own look.
    auto* label = tab.child<Label>(kTitleName);
    if (!label)
        return;
    const TitleLook& look = selected ? m_select : m_normal;
    // Starts from the label's present style, so settings other than font and size survive.
    TextStyle style = label->style();
    style.font = look.font;
    style.size = look.fontSize;
    label->setStyle(style);
    label->setColor(look.color);
}

void CommonTabControl::setNode(Label* label, int index) {
    Layout* tab = tabAt(index);
    if (!tab || !label)
        return;
    Node* old = tab->child(kTitleName);
    old->removeFromParent();
    // Without this name, dress and setButtonSize would not find the new title.
    tab->add(label, {.at = old->position(), .anchor = old->anchor(), .name = kTitleName});
    dress(*tab, index == m_currentIndex);
}

void CommonTabControl::setEnable(int index, bool enabled) {
    if (Layout* tab = tabAt(index))
        tab->setTouchEnabled(enabled);
}

// The tabs are anchored at their centres and stay in place, but each title has to be moved to the
// middle of the new size.
void CommonTabControl::setButtonSize(Size size) {
    for (Layout* tab : m_tabs) {
        tab->setSize(size);
        tab->child(kTitleName)->setPosition(size.center());
    }
}

void CommonTabControl::setButtonScale9Frame(const std::string& frameName, const Rect& capInsets) {
    for (Layout* tab : m_tabs)
        tab->setBackground(frameName, capInsets);
}

void CommonTabControl::setSliderContentSize(Size size) {
    if (m_highlight)
        m_highlight->setSize(size);
}

CommonTabControl* makeTabBar(const std::vector<std::string>& titles, float width, CommonTabControl::Callback onSelect) {
    CommonTabControl::Titles labels;
    for (const std::string& title : titles)
        labels.push_back(makeLabel(title, 24, {160, 147, 138}));
    auto* highlight = create<NineSlice>("dlgbg-d-007.png", Size(190, 54), Rect(30, 0, 6, 52));
    auto* bar = create<CommonTabControl>(highlight, "dlgbg-d-006.png", Size(width, 77), Rect(40, 0, 7, 77), labels,
                                         std::move(onSelect));
    if (bar)
        bar->setAnchor(anchor::center);
    return bar;
}

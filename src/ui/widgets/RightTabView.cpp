#include "ui/widgets/RightTabView.h"

#include "app/Tr.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kStripWidth = 265;
constexpr Size kTabSize{285, 65};

constexpr int kTitleTag = 10;
constexpr int kSelectedTag = 11;
constexpr int kPressedTag = 12;
constexpr int kNormalTag = 13;

void showLook(Node* tab, int shownTag, Color titleColor) {
    if (!tab)
        return;
    for (const int tag : {kSelectedTag, kPressedTag, kNormalTag})
        if (Node* look = tab->child(tag))
            look->setVisible(tag == shownTag);
    if (Node* title = tab->child(kTitleTag))
        title->setColor(titleColor);
}

} // namespace

bool RightTabView::init(const std::string& backgroundImage, const Rect& capInsets, Size size, int tabCount) {
    setSize(size);
    m_contentNode = add(create<Node>(), {.size = size});
    m_contentNode->add(create<NineSlice>(backgroundImage, Size(kStripWidth, size.height), capInsets),
                       {.anchor = anchor::bottomLeft, .tag = 1});
    m_list = m_contentNode->add(create<ListView>(size), {.z = 10, .tag = 2});
    m_list->setBounce(true);
    m_list->setGravity(1);
    for (int i = 0; i < tabCount; ++i)
        pushbackItemToListView(createTitledTab());
    return true;
}

Layout* RightTabView::createTitledTab() {
    const auto litLook = [] { return create<NineSlice>("bt_bg_4.png", kTabSize, Rect(5, 0, 9, 73)); };
    auto* normalLook = create<NineSlice>("btbg-A-004.png", kTabSize, Rect(5, 0, 2, 65));
    Layout* tab = createTabItem(litLook(), litLook(), normalLook, kTabSize);
    tab->add(create<Label>("", localFont(), 24), {.at = kTabSize.center(), .tag = kTitleTag});
    return tab;
}

Layout* RightTabView::createTabItem(Node* selectedLook, Node* pressedLook, Node* normalLook, Size size) {
    auto* tab = create<Layout>(size);
    const auto addLook = [&](Node* look, float width, int tag) {
        tab->add(look, {.at = size.at(anchor::left), .anchor = anchor::left, .size = {width, size.height}, .tag = tag});
    };
    addLook(selectedLook, size.width, kSelectedTag);
    addLook(pressedLook, size.width, kPressedTag);
    addLook(normalLook, kStripWidth, kNormalTag);
    return tab;
}

void RightTabView::pushbackItemToListView(Layout* tab) {
    tab->setOnTouch([this, tab](TouchPhase phase) { onLayoutClickCallback(tab, phase); });
    m_list->addItem(tab);
    getItemsSize() == 1 ? setSelectItem(tab) : setNormalItem(tab);
}

void RightTabView::setItemsTitle(const std::vector<std::string>& titles) {
    for (int i = 0; i < getItemsSize() && i < std::ssize(titles); ++i)
        if (auto* title = m_list->item(i)->child<Label>(kTitleTag))
            title->setText(titles[i]);
}

void RightTabView::setSelectItem(Node* tab) const {
    showLook(tab, kSelectedTag, m_selectColor);
}

void RightTabView::setNormalItem(Node* tab) const {
    showLook(tab, kNormalTag, m_normalColor);
}

void RightTabView::onLayoutClickCallback(Layout* tab, TouchPhase phase) {
    for (Node* other : m_list->items())
        if (other != tab)
            setNormalItem(other);
    if (phase == TouchPhase::Began)
        showLook(tab, kPressedTag, colors::white);
    else if (phase != TouchPhase::Moved)
        setSelectItem(tab);
    if (phase == TouchPhase::Ended)
        notify(m_callback, m_list->indexOf(tab));
}

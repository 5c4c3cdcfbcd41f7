/*
 * Builds a panel with two tabs, one for a loaded layout and one for a list of foldable rules. init
 * prepares the container, and CreateSubPage fills it with both pages and a tab control. The pages
 * stay in the container throughout, so changing tabs only switches visibility.
 */
#include "game/extras/rules/RulesView.h"

#include "app/Tr.h"
#include "engine/layout/LayoutFile.h"
#include "game/extras/TablePanel.h"
#include "game/extras/rules/RulesListItem.h"
#include "ui/widgets/CommonTabControl.h"
#include "ui/widgets/ListViewX.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr Size kPanel{556, 638};
constexpr Size kPage{512, 538};
constexpr int kRuleCount = 5;
constexpr int kChosenTag = 1;
constexpr int kPlainTag = 2;

// Stacks the chosen and the plain picture in one node, sized by the chosen one; the tags let
// showPage show one and hide the other.
Node* makeTab(const std::string& picture) {
    auto* tab = create<Node>();
    auto* chosen = create<Sprite>(picture + "_s.png");
    tab->setSize(chosen->size());
    tab->add(chosen, {.at = tab->size().center(), .tag = kChosenTag});
    tab->add(create<Sprite>(picture + ".png"), {.at = tab->size().center(), .tag = kPlainTag});
    return tab;
}

} // namespace

bool RulesView::init() {
    NModelDlgBase::init();
    container->setSize(kPanel);
    container->setAnchor(anchor::topLeft);
    container->setPosition({10, height()});
    container->add(makeTablePanel(kPanel));
    CreateSubPage();
    return true;
}

void RulesView::CreateSubPage() {
    const Placement belowTabs{.at = {kPanel.width / 2, kPanel.height - 70}, .anchor = anchor::top, .z = 2};
    // The order must match that of the tabs below, since one index selects both.
    const std::array pages{container->add(createPlayRulesPage(), belowTabs),
                           container->add(createScoringRulesPage(), belowTabs)};
    const CommonTabControl::Titles tabs{makeTab("rulesofpaly_play_text"), makeTab("rulesofpaly_scoring_text")};
    // The arrays are captured by value because the tab control keeps the callback after this
    // function has returned. The copies hold pointers only, so the nodes themselves are shared.
    const auto showPage = [pages, tabs](std::size_t chosen) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            pages[i]->setVisible(i == chosen);
            tabs[i]->child(kChosenTag)->setVisible(i == chosen);
            tabs[i]->child(kPlainTag)->setVisible(i != chosen);
        }
    };
    auto* highlight = create<NineSlice>("dlgbg-d-007.png", Size(190, 52), Rect(30, 0, 3, 52));
    auto* bar = create<NineSlice>("rulesofpaly_switch_bk.png", Size(384, 56), Rect(30, 0, 2, 54));
    container->add(create<CommonTabControl>(highlight, bar, Rect(2, 2, 380, 52), tabs, showPage),
                   {.at = {kPanel.width / 2, kPanel.height - 48}, .anchor = anchor::center, .z = 2});
    // Nodes start out visible, so without a first call the two pages would lie over each other.
    showPage(0);
}

Node* RulesView::createPlayRulesPage() {
    return loadLayout("views/RulesOfScoringView.csb");
}

Node* RulesView::createScoringRulesPage() {
    // The list is 10 shorter than the page that holds it, 528 against 538.
    auto* list = create<ListViewX>(kPage - Size(0, 10));
    list->setItemMargin(20);
    // Counts from 1 because the number is part of the names: rule 1 uses rulesofpaly_bear1.png and
    // the text RulesOfPlay.rules_play_1. A higher kRuleCount needs pictures and a text for each
    // new number.
    for (int number = 1; number <= kRuleCount; ++number) {
        // The 92 is used for the first layout only; setTitleImg then sets the base height to 70.
        auto* item = create<RulesListItem>(kPage.width, 92);
        item->setName(fmt::format("rule{}", number));
        item->setIconImg(fmt::format("rulesofpaly_bear{}.png", number));
        item->setTitleImg(fmt::format("rulesofpaly_text_{}.png", number));
        item->setDetailText(tr(fmt::format("RulesOfPlay.rules_play_{}", number)));
        item->setDetailFontColor(ink::body);
        // Added last, when the base and unfolded heights are both set.
        list->addItem(item);
    }
    auto* page = create<Layout>(kPage);
    page->add(list);
    return page;
}

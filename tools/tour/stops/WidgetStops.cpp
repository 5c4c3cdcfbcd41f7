/*
 * Registers four stops that lay the shared widgets side by side with made-up contents, apart from
 * the screens that use them. Three of them begin with showPage and place their widgets on its
 * panel through small helpers; the upright slider stands directly on the felt. Positions are fixed
 * numbers within the page, so moving or resizing one widget means checking its neighbours. The
 * closing runs decide how far animations have come when the stop ends.
 */
#include "app/Tr.h"
#include "engine/render/Display.h"
#include "tour/Stops.h"
#include "ui/widgets/ChipRoller.h"
#include "ui/widgets/CommonEnlargedBtn.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ListSelectControl.h"
#include "ui/widgets/ListViewX.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/MsgListView.h"
#include "ui/widgets/PageViewSensitive.h"
#include "ui/widgets/RenderTextureEx.h"
#include "ui/widgets/RightTabView.h"
#include "ui/widgets/ScrollviewSliders.h"
#include "ui/widgets/SheetView.h"
#include "ui/widgets/SliderBarScrollView.h"
#include "ui/widgets/SliderControl.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/ThreeChipRoller.h"
#include "ui/widgets/UserInfoNewsExpandButton.h"
#include "ui/widgets/UserLevelProgressSprite.h"

using namespace engine;

namespace {

// The positions in the helpers below are chosen for this size and do not adapt to it.
constexpr Size kPage{820, 600};

/// A parchment page in the middle of the felt.
Node* showPage(Harness& game) {
    game.showFelt();
    auto* page = game.add(create<Layout>(kPage), {.at = visibleSize().center(), .anchor = anchor::center});
    page->setBackground("gallery/panel.png");
    return page;
}

Label* makeText(const std::string& text, float size = 24) {
    return makeLabel(text, size, ink::brown);
}

ListItem* makeRow(const std::string& title, const std::string& detail = {}) {
    // 370 is also the width of the two lists that take these rows, so change them together.
    ListItem* row = ListItem::createEx(370, 60);
    row->AddBaseInfo(makeText(title), {.at = {20, 30}, .anchor = anchor::left});
    row->AddDetailInfo(makeText(detail, 20), {.at = {20, 18}, .anchor = anchor::bottomLeft});
    // A row grows by 70 when opened. This is set even for rows whose detail is empty.
    row->setExpandHeight(70);
    return row;
}

void addAccordion(Harness& game, Node& page) {
    auto* list = page.add(create<ListViewX>(Size(370, 270)), {.at = {25, 310}});
    list->addItem(makeRow("What is a run?"));
    list->addItem(makeRow("What is a set?", "Three or four cards of one rank,\nsuch as three queens."));
    list->addItem(makeRow("When may I knock?"));
    // Opens the second row, the only one with a detail. The tap finds it by its title, so the two
    // texts must stay the same.
    game.tapText("What is a set?");
}

void addScrollViews(Node& page) {
    auto* view = page.add(create<ActSliderBarScrollView>(Size(310, 270)), {.at = {425, 20}});
    // The content is 600 high in a view of 270, which leaves 330 to scroll; 128 is well inside
    // that. The 15 lines fill it from y = 580 down to 580 - 40 * 14 = 20.
    view->setContentSize({310, 600});
    for (int i = 0; i < 15; ++i)
        view->content()->add(makeText(fmt::format("Line {} of a long text", i + 1)), {.at = {145, 580 - 40 * i}});
    view->scrollTo(128);
    // This pair of sliders stands alone and is not tied to the view. It repeats the heights 600
    // and 270 but has its own position, 200, so it does not follow the 128 above.
    page.add(create<ScrollviewSliders>("scrollview_slider_bk.png", "scrollview_slider_thumb.png", 270),
             {.at = {780, 155}})
        ->updateSliders(200, 600, 270);
}

void showLists(Harness& game) {
    Node* page = showPage(game);
    addAccordion(game, *page);
    addScrollViews(*page);

    auto* sheet = page->add(create<SheetView>(Size(370, 270), "sheet_back.png", "sheet_mark.png", "sheet_line.png",
                                              "sheet_item_back1.png", "sheet_item_back2.png"),
                            {.at = {610, 445}});
    // The 2 matches the two titles and the two cells in each row; a new column has to be added in
    // all three places.
    sheet->setData(
        2, 50, 50, {"Rank", "Prize"},
        {{"1", "1M chips"}, {"2", "500K chips"}, {"3", "200K chips"}, {"4-10", "50K chips"}, {"11-50", "5K"}});

    auto* messages = page->add(create<MsgListView>(Size(370, 270)), {.at = {25, 20}});
    messages->setItemMargin(4);
    for (const char* text :
         {"Welcome to Tamo!", "This one is being deleted", "Mia sent you a rose", "You reached Lv.5"})
        messages->addItem(makeRow(text));
    game.run(0.5f);
    // Items count from 0, so this removes the row that says it is being deleted. The 0.22 s after
    // it are short on purpose: a longer run would let the slide finish and the row vanish.
    messages->slidingRemoveItem(messages->item(1));
    game.run(0.22f);
}

// Needs at least one entry, because back() on an empty vector is undefined. Each entry also needs
// its numbered image, up to 6 for the longest list here.
ListSelectControl* makeDropDown(int entries) {
    std::vector<ListSelectItem*> items;
    for (int i = 1; i <= entries; ++i)
        items.push_back(create<ListSelectItem>(Size(257, 66), fmt::format("store_pay_type_dark_{}.png", i)));
    items.back()->setSelected(true);
    return create<ListSelectControl>(items, nullptr);
}

void showChoosers(Harness& game) {
    Node* page = showPage(game);
    auto* tabs =
        page->add(create<RightTabView>("dlgbg-d-008.png", Rect(12, 12, 2, 2), Size(285, 452), 3), {.at = {12, 128}});
    // Three titles for the 3 tabs asked for above. They are set before the tap, which looks for
    // the second tab by its title.
    tabs->setItemsTitle({"Popular", "Food and drink", "Luxury"});
    game.tapText("Food and drink");

    // Two lists are unfolded, with 3 and 6 entries, and the third, with 2, stays folded for
    // comparison.
    page->add(makeDropDown(3), {.at = {295, 500}})->ExpandBox();
    page->add(makeDropDown(6), {.at = {556, 500}})->ExpandBox();
    page->add(makeDropDown(2), {.at = {295, 220}});
    page->add(create<UserInfoNewsExpandButton>(), {.at = {25, 40}});
    page->add(create<CommonEnlargedBtn>("gallery/close.png"), {.at = {680, 170}});
    for (const bool on : {true, false})
        page->add(create<Switch>("setting_switch_mask.png", "setting_switch_thumb.png"), {.at = {on ? 500 : 660, 66}})
            ->setOn(on, false);
    game.run(0.3f);
}

void addRollers(Node& page) {
    // The rollers only start here; they turn during the 2 s run at the end of showMeters. 2'580
    // has one digit fewer than the 5 given to its roller, while 1'234'567 has exactly the 7 given
    // to its own.
    page.add(create<ChipRoller>(5, false), {.at = {25, 465}})->runTo(2580);
    page.add(create<ChipRoller>(3, true), {.at = {460, 465}})->runTo(75'000);
    page.add(create<ThreeChipRoller>(7), {.at = {25, 360}})->runTo(1'234'567);
    page.add(create<ChipRoller>(4, 0, 12, 44, localBoldFont(), ink::brown, true), {.at = {525, 366}})->runTo(386'000);
}

void addLevelBars(Node& page) {
    // These three cover a partly filled bar, 940 of 1500 or about 63%, then an empty one and a
    // full one.
    page.add(create<UserLevelProgressSprite>(198, 12, 940, 1500), {.at = {25, 310}, .anchor = anchor::left});
    page.add(create<UserLevelProgressSprite>(198, 1, 0, 100), {.at = {25, 260}, .anchor = anchor::left});
    page.add(create<UserLevelProgressSprite>(198, 100, 2'500'000, 2'500'000),
             {.at = {25, 210}, .anchor = anchor::left});
    // The second column takes the fraction directly. y goes 310, 260, 210, level with the bars on
    // the left; 0.02 shows a bar with hardly any filling.
    for (float y = 310; const float fraction : {0.02f, 0.5f, 1.f}) {
        page.add(create<UserLevelProgressSprite>(220, fraction), {.at = {330, y}, .anchor = anchor::left});
        y -= 50;
    }
}

void addPagesWithCopy(Node& page) {
    auto* pages = create<PageViewSensitive>(Size(130, 130));
    for (const char* image : {"gallery/gift.png", "gallery/fox.png"})
        pages->addPage(create<Sprite>(image));
    // The copy is captured before the pages are added and scrolled, so it keeps their first state
    // while the live view moves on. Swapping these two statements would change the picture.
    page.add(create<RenderTextureEx>(130, 130), {.at = {700, 275}})->capture(*pages);
    page.add(pages, {.at = {635, 40}})->scrollToPage(1);
}

void showMeters(Harness& game) {
    Node* page = showPage(game);
    addRollers(*page);
    addLevelBars(*page);
    addPagesWithCopy(*page);
    page->add(create<HorizontalSlider>("slider_groove.png", "slider_fill.png", "slider_thumb_0.png",
                                       "slider_thumb_1.png"),
              {.at = {175, 110}})
        ->setValue(0.6f);
    // Rollers and page scrolling both need this time; without it they would be shown at their
    // start.
    game.run(2);
}

// Sets the value and ends without a run, as nothing here has to play out.
void showUprightSlider(Harness& game) {
    game.showFelt();
    game.add(create<VerticalSlider>("slider_upright_groove.png", "slider_upright_fill.png",
                                    "slider_upright_thumb_0.png", "slider_upright_thumb_1.png"),
             {.at = visibleSize().center()})
        ->setValue(0.6f);
}

const tour::Stops stops{{"widgets-lists", showLists},
                        {"widgets-choosers", showChoosers},
                        {"widgets-meters", showMeters},
                        {"widgets-upright-slider", showUprightSlider}};

} // namespace

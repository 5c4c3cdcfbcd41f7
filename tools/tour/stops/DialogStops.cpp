/*
 * Shows the common dialogs, tips, loading signs and small widgets over the bare felt. onFelt turns
 * a fill function into a stop: it lays the felt, calls the function and runs half a second more. A
 * fill function therefore only adds its widgets, and runs the game itself only when something must
 * happen in between. open creates a dialog of a given type, shows it and returns it for further
 * filling.
 */
#include "app/Tr.h"
#include "engine/render/Display.h"
#include "game/table/SelectNumView.h"
#include "tour/Stops.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/dialogs/CommonDlg.h"
#include "ui/dialogs/NumberSelectorView.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipBubble.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/ActionHelp.h"
#include "ui/widgets/CheckBoxMenuItemSprite.h"
#include "ui/widgets/CommonTabControl.h"
#include "ui/widgets/LoopPageView.h"
#include "ui/widgets/NumberRollerView.h"

using namespace engine;

namespace {

constexpr char kGift[] = "gallery/gift.png";

/// A stop that looks at the bare felt half a second after `fill` has put something on it.
tour::Stop onFelt(std::string name, std::function<void(Harness&)> fill) {
    // The function is moved into the stop, which has to own it because it is called long after
    // onFelt has returned.
    return {std::move(name), [fill = std::move(fill)](Harness& game) {
                game.showFelt();
                fill(game);
                game.run(0.5f);
            }};
}

// The arguments are forwarded to the dialog's constructor unchanged, and the typed pointer
// returned lets callers reach members of that very dialog.
template <class Dialog, class... Args>
Dialog* open(Args&&... args) {
    auto* dialog = create<Dialog>(std::forward<Args>(args)...);
    dialog->showOnScene();
    return dialog;
}

// Offsets are taken from the middle of the visible area, so the layout stays centred whatever its
// size.
Vec2 fromMiddle(float x, float y) {
    return visibleSize().center() + Vec2(x, y);
}

// Shares the page's height equally among the rows, so the page must have its final size already.
// Rows are placed from the top: on a page 400 high with four rows, the second row's upper edge is
// at 300.
void addRows(Node& page, std::size_t count) {
    const Size size(page.width(), page.height() / static_cast<float>(count));
    for (std::size_t i = 0; i < count; ++i) {
        Node* row =
            page.add(makeRowStripe(i, size), {.at = {0, page.height() - i * size.height}, .anchor = anchor::topLeft});
        // The goal grows by five with each row: 5, 10, 15 and 20 rounds for four rows.
        row->add(makeLabel(fmt::format("Win {} rounds", 5 * (i + 1)), 28, ink::brown),
                 {.at = {32, size.height / 2}, .anchor = anchor::left});
        // The second row's button is yellow to stand out from the green ones, and the last row's
        // is disabled, so one page shows three looks.
        row->add(makeButton("Collect", {.size = {160, 64}, .skin = i == 1 ? skins::yellow : skins::green}),
                 {.at = {size.width - 110, size.height / 2}})
            ->setEnabled(i + 1 < count, true);
    }
}

void showTabbedPopup(Harness&) {
    auto* popup = open<CommonPopupDlgBase>(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    // The tab bar belongs to the title node and not to the page, so it is placed by the title's
    // size and takes no room from the rows.
    popup->titleNode->add(makeTabBar({"Daily", "Weekly", "Career"}, 580, {}), {.at = popup->titleSize.at(anchor::top)})
        ->setSelectedTab(1);
    addRows(*popup->getContainer(), 4);
}

void showSmallWidgets(Harness&) {
    Node* page = open<CommonPopupDlgBase>(POPUP_TYPE::Plain, popupSize::plain, POPUP_TITLE_TYPE::None)->getContainer();
    page->add(makeButton("Send", {.size = {142, 54}, .fontSize = 24, .skin = skins::smallGreen}), {.at = {130, 380}});
    // Only two of the four pictures are given, the others being null. The box is checked after it
    // has been added, so the stop shows the checked state.
    page->add(create<CheckBoxButton>(create<Sprite>("gallery/volume-off.png"), nullptr,
                                     create<Sprite>("gallery/volume-up.png"), nullptr),
              {.at = {366, 380}})
        ->check();
    page->add(create<NumberRollerView>(99), {.at = {600, 380}})->show(0.3f, 25, 20);

    // Four rings of 16 seconds stand at different points of their time. The position follows the
    // elapsed seconds, so the gaps are uneven: x is 126, 342, 486 and 594.
    for (const int elapsed : {1, 7, 11, 14}) {
        auto* ring = page->add(create<Progress>("room_selector_counter.png"), {.at = {90 + elapsed * 36, 240}});
        ring->run(ActionHelp::makeProgressAction(ring, 16, static_cast<float>(elapsed)));
    }

    // The rolling starts last, once the view has its background and both pages to alternate
    // between.
    auto* pages = page->add(create<LoopPageView>(Size(300, 50), LoopPageView::Direction::Up), {.at = {216, 70}});
    pages->setBackground("countdown_back.png", {22, 18, 4, 4});
    pages->setPages({makeLabel("Double chips", 28, ink::brown), makeLabel("Lucky table", 28, ink::brown)});
    pages->runRepeatRolling();
}

void showNumberSelector(Harness& game) {
    create<NumberSelectorView>()->show(7, true, 2);
    auto* panel = game.add(create<NineSlice>("common_floattip_bg.png", Size(110, 64), Rect(12, 12, 2, 2)),
                           {.at = fromMiddle(300, 0)});
    // SelectNumView gets the panel and an index, not the sprites, so the 0 that ends both names
    // has to match the index 0 passed below. The sprites start without a picture, and show is what
    // gives them one.
    panel->add(create<Sprite>(), {.at = {36, 32}, .name = "selectNumType0"});
    panel->add(create<Sprite>(), {.at = {80, 32}, .name = "selectNum0"});
    SelectNumView(panel, 0).show(kHeart, 8);
}

// Four kinds of tip are up at the same time, so the two that take a position are kept apart by
// their offsets from the middle.
void showToasts(Harness& game) {
    TipsHelper::makeTips("The network is not available. Please try again later.");
    TipsHelper::makeFloatTips("It is not your turn");
    TipsHelper::makePopTips("Good luck, everyone!", fromMiddle(-250, -200), runningScene(), 260,
                            TipsHelper::PopDirection::Above);
    game.add(create<TipBubble>("Free chips are waiting", localFont(), 22), {.at = fromMiddle(100, -200)});
}

void showBroadcast(Harness& game) {
    TipsHelper::makeClipTips("Maya has won 2,500,000 chips!");
    // The broadcast gets four seconds to move into view. The tips below are made only afterwards,
    // so that they are still fresh when onFelt's last half second ends.
    game.run(4);
    TipsHelper::makeSuccessFloatTips("Your profile is saved");
    TipsHelper::makePopTips("That was a very close round, well played", fromMiddle(-300, -200), runningScene(), 300,
                            TipsHelper::PopDirection::Right);
}

void showSpinnerWithClose(Harness&) {
    LoadingHelper::getInstance().ShowNormalLoading(true);
    // The close button is switched on after the loading sign has been shown, since it is a part of
    // that sign.
    LoadingHelper::getInstance().setCloseButtonVisible(true);
}

// Every entry goes through onFelt, so a function listed here can count on the felt being there and
// need not run the game at its end.
const tour::Stops stops{
    onFelt("popup-plain", showSmallWidgets),
    onFelt("popup-tabs", showTabbedPopup),
    onFelt("popup-tall",
           [](Harness&) {
               open<CommonPopupDlgBase>(POPUP_TYPE::TallTitleBar, popupSize::tall, POPUP_TITLE_TYPE::HangingTall)
                   ->addTitle("Friends", 40);
           }),
    onFelt(
        "tip-two-buttons",
        [](Harness&) { TipDlg::makeDlg("Leave the table", "Do you want to go back to the lobby?", "Stay", "Leave"); }),
    onFelt("tip-one-button",
           [](Harness&) {
               // The dialog is opened by its class here, as it has a single button, while the stop
               // before it uses makeDlg with two captions.
               open<TipDlgModel>("Notice", "Your account has logged in on another device.", "OK", popupSize::medium);
           }),
    onFelt("notice-countdown",
           [](Harness&) {
               open<CommShowDlg3>("Daily award", "Come back soon for your next gift of", "12,500 chips", "OK", kGift,
                                  "Gift", 65);
           }),
    onFelt("notice-two-buttons",
           [](Harness&) {
               // The code is passed apart from the words before it, so the dialog can treat the
               // two texts differently.
               open<CommShowDlg4>("Invitation", "Share your code with your friends.", "Your code: ", "48213", "Later",
                                  "Share", kGift, "Gift", false);
           }),
    onFelt("plain-dialog", [](Harness&) { open<CommonDlg>(Size(560, 360)); }),
    onFelt("plain-dialog-strip", [](Harness&) { open<CommonPlayerInfoDlg>(Size(560, 360), 110, 80); }),
    onFelt("number-selector", showNumberSelector),
    onFelt("tips-toasts", showToasts),
    onFelt("tips-broadcast", showBroadcast),
    onFelt("tips-failure", [](Harness&) { TipsHelper::makeFailuerFloatTips("That name is taken"); }),
    onFelt("loading", showSpinnerWithClose),
    onFelt("loading-small", [](Harness&) { LoadingHelper::getInstance().ShowSmallLoading(false); }),
    onFelt("loading-panel", [](Harness&) { LoadingHelper::getInstance().ShowNormalLoadingAndBlackButtom(false); }),
};

} // namespace

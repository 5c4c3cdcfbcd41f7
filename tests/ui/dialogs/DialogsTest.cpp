/*
 * Drives dialogs with simulated taps, back presses and elapsed time, then compares what happened
 * with an ordered list of strings. The fixture puts a listening layer into an empty scene, so an
 * input that gets past a dialog leaves an entry in the same log that the dialogs' callbacks write
 * to. One ElementsAre check therefore covers which events came, how many times and in what order,
 * and an empty log proves that an input was swallowed. The named dialogs go through the
 * DialogManager singleton, and the folded background is measured on stages of its own.
 */
#include "engine/render/Display.h"
#include "support/ExpectedProblems.h"
#include "support/Harness.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/dialogs/CommonDlg.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/DlgBgHelper.h"
#include "ui/dialogs/NumberSelectorView.h"
#include "ui/dialogs/QuitDlg.h"
#include "ui/tips/LoadingHelper.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Seconds run after a dialog is shown or told to close, so that its animation is over before the
// next check. Tests about a busy dialog leave this run out or take a single step.
constexpr float kAnimation = 0.25f;
constexpr Vec2 kOutside{5, 5};
constexpr char kGift[] = "gallery/gift.png";

struct Dialogs : testing::Test {
    Dialogs() {
        auto* below = game.showEmptyScene()->add(create<Layer>());
        below->setTouchListener({.ended = [this](const Touch&) { log.emplace_back("touch below"); }});
        below->setKeyListener([this](KeyEvent&) { log.emplace_back("key below"); });
    }

    // The text is captured by value and so outlives the call, but the log is reached through the
    // fixture, which must outlive the callback.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    // Sets both callbacks before showing, then lets the opening finish, since a dialog in
    // mid-animation answers input differently. The returned strong reference keeps the object
    // usable after it has left the scene.
    template <class Dialog, class... Args>
    RefPtr<Dialog> open(Args&&... args) {
        const RefPtr dialog = create<Dialog>(std::forward<Args>(args)...);
        dialog->closeRequestCallback = note("request");
        dialog->closedCallback = note("closed");
        dialog->showOnScene();
        game.run(kAnimation);
        return dialog;
    }

    template <class Popup>
    RefPtr<Popup> openPopup() {
        return open<Popup>(POPUP_TYPE::TitlePlate, popupSize::small, POPUP_TITLE_TYPE::Standing);
    }

    // Declared before the harness and so destroyed after it: a callback that runs while the game
    // is torn down still finds a living log.
    std::vector<std::string> log;
    Harness game;
};

TEST_F(Dialogs, OnlyATouchOutsideClosesAPopupAndItClosesOnce) {
    const auto popup = openPopup<CommonPopupDlgBase>();
    game.tapAt(visibleSize().center());
    EXPECT_THAT(log, IsEmpty());

    // The tap gives "request" and starts the close. The destroy() that follows during the
    // animation must not add a second "closed". Once the popup is gone, the same tap reaches the
    // layer and gives "touch below".
    game.tapAt(kOutside);
    popup->destroy();
    game.run(2 * kAnimation);
    game.tapAt(kOutside);
    EXPECT_THAT(log, ElementsAre("request", "closed", "touch below"));
}

TEST_F(Dialogs, AModalPopupBlocksTouchesAndKeysUntilItsCloseButtonIsUsed) {
    const auto popup = openPopup<CommonPopupModelDlgBase>();
    // Neither input may close the popup or get through it; "touch below" or "key below" in the log
    // would show a leak. The disabled button must swallow its tap as well.
    game.tapAt(kOutside);
    game.pressBack();
    popup->setCloseBtEnable(false);
    game.tap("close");
    game.run(kAnimation);
    EXPECT_THAT(log, IsEmpty());

    popup->setCloseBtEnable(true);
    game.tap("close");
    game.run(kAnimation);
    EXPECT_THAT(log, ElementsAre("request", "closed"));
}

TEST_F(Dialogs, TheBackKeyClosesOnlyTheTopDialogThatAsksForIt) {
    const auto lower = open<ModelDlgBase>();
    const auto upper = open<ModelColorDlgBase>();
    lower->setBackBtnEnable(true);
    upper->setBackBtnEnable(true);
    // Both dialogs ask for the key, yet one press closes one dialog. The log has a single "closed"
    // and no "request", so the back key takes a different way out from a tap outside a popup.
    game.pressBack();
    game.run(kAnimation);
    EXPECT_THAT(log, ElementsAre("closed"));
    EXPECT_TRUE(lower->isRunning());
}

TEST_F(Dialogs, APopupWhoseOpeningWasCutShortStillCloses) {
    // Built by hand because open() would run the opening to its end, and this test has to
    // interrupt it after one step.
    const RefPtr popup =
        create<CommonPopupModelDlgBase>(POPUP_TYPE::TitlePlate, popupSize::small, POPUP_TITLE_TYPE::Standing);
    popup->closedCallback = note("closed");
    popup->showOnScene();
    game.step();
    // Taking it from its parent stops its actions.
    popup->removeFromParent();
    runningScene()->add(popup.get());
    game.run(kAnimation);
    // The stopped actions can't report the end of the opening, so the popup has to leave its busy
    // state some other way once it is back on a scene.
    EXPECT_FALSE(popup->isBusy());

    game.tap("close");
    game.run(kAnimation);
    EXPECT_THAT(log, ElementsAre("closed"));
}

TEST_F(Dialogs, ADialogOverOthersShowsTheOnlyCloseButton) {
    // The buttons share one name, so the parent is collected to tell whose button it is.
    const auto shownCloseButtons = [] {
        std::vector<const Node*> shown;
        runningScene()->forEachInTree(
            [&](Node& node) {
                if (node.name() == "close" && node.isRunning())
                    shown.push_back(node.parent());
            },
            true);
        return shown;
    };
    const auto store = openPopup<CommonPopupModelDlgBase>();
    const auto hidden = openPopup<CommonPopupModelDlgBase>();
    hidden->setCloseBtVisible(false);
    const auto question = open<TipDlg>("Leave", "Sure?", "Stay", "Leave");
    EXPECT_THAT(shownCloseButtons(), ElementsAre(question->container));

    LoadingHelper::getInstance().ShowNormalLoading(true);
    // Held weakly so that the check after the close can tell whether the tip was really freed.
    const WeakPtr tip = TipDlg::makeDlg("Notice", "Over everything", "OK");
    // Opened later, but lying below the tip.
    const auto plain = open<CommonDlg>(Size(400, 300));
    EXPECT_THAT(shownCloseButtons(), ElementsAre(tip->container));

    LoadingHelper::getInstance().HideLoading();
    game.tap("close");
    game.run(kAnimation);
    EXPECT_FALSE(tip);
    EXPECT_THAT(shownCloseButtons(), ElementsAre(plain->find("close")->parent()));

    // One that shows no close button still keeps the player from those below.
    for (DlgBase* dialog : std::initializer_list<DlgBase*>{plain.get(), question.get()}) {
        dialog->destroy();
        game.run(kAnimation);
    }
    // The popup with the invisible button is now on top. The result must be no button at all, not
    // the button of the store popup beneath it.
    EXPECT_THAT(shownCloseButtons(), IsEmpty());
    hidden->destroy();
    game.run(kAnimation);
    EXPECT_THAT(shownCloseButtons(), ElementsAre(store->container));

    // Dialogs opened by name take part in the same rule. Hiding one gives the button back to the
    // store popup at once, with no time run in between.
    DialogManager::instance().Register({"named", [] { return create<BaseDialog>(); }, "gallery/Widgets.csb"});
    DialogManager::instance().showDialog("named");
    EXPECT_THAT(shownCloseButtons(), ElementsAre(game.find("close")->parent()));
    DialogManager::instance().hideDialog("named");
    EXPECT_THAT(shownCloseButtons(), ElementsAre(store->container));
}

TEST_F(Dialogs, ThePlainDialogsCloseButtonMakesNoRequest) {
    open<CommonModelDlg>(Size(400, 300));
    game.tapAt(kOutside);
    game.tap("close");
    game.run(kAnimation);
    EXPECT_THAT(log, ElementsAre("closed"));
}

TEST_F(Dialogs, ASceneChangeInMidAnimationFreesTheDialog) {
    // The weak pointer doesn't keep the dialog alive, so it turns false only when the last owner
    // lets go. A running animation that still held the dialog would fail the test.
    const WeakPtr dialog = TipDlg::makeDlg("Title", "Text", "OK");
    game.step();
    game.showEmptyScene();
    game.step();
    EXPECT_FALSE(dialog);
}

TEST_F(Dialogs, TheFrameDecidesThePopupsSizes) {
    // The columns are the frame, the requested size, the resulting whole size and the content
    // size. For TitlePlate one unit of height decides: 642x383 is kept, while 642x384 becomes
    // 547x342. Frameless has no border, so its content is as big as the whole.
    const std::tuple<POPUP_TYPE, Size, Size, Size> cases[] = {
        {POPUP_TYPE::TitlePlate, {642, 383}, {642, 383}, {616, 350}},
        {POPUP_TYPE::TitlePlate, {642, 384}, {547, 342}, {521, 310}},
        {POPUP_TYPE::TitleBar, {883, 542}, {883, 542}, {857, 452}},
        {POPUP_TYPE::Frameless, {606, 410}, {606, 410}, {606, 410}}};
    for (const auto& [type, requested, whole, content] : cases) {
        auto* popup = create<CommonPopupDlgBase>(type, requested, POPUP_TITLE_TYPE::None);
        EXPECT_EQ(popup->container->size(), whole);
        EXPECT_EQ(popup->getContainer()->size(), content);
        EXPECT_EQ(popup->closeButton->boundingBox().center(), whole.at(anchor::topRight));
    }
}

TEST_F(Dialogs, TheOneButtonTipLiesOnTopAndCallsBackOnceBeforeItCloses) {
    TipDlg* tip = TipDlg::makeDlg("Title", "Text", "OK");
    // Reads the state at the moment of the call: "open" proves that the callback runs before the
    // close has begun.
    tip->setButton1Callback([&] { log.emplace_back(tip->isBusy() ? "closing" : "open"); });
    TipDlg::makeDlg("Later", "Text", "No", "Yes");
    // This tap comes while the tip is still opening and must be lost. Of the two taps after the
    // animation, the first calls back and the second meets a closing tip.
    game.tapText("OK");
    game.run(kAnimation);
    EXPECT_THAT(log, IsEmpty());

    game.tapText("OK");
    game.tapText("OK");
    game.run(kAnimation);
    EXPECT_THAT(log, ElementsAre("open"));
    EXPECT_FALSE(game.showsText("OK"));
}

TEST_F(Dialogs, LongTextsStayWithinATip) {
    std::string text;
    for (int i = 0; i < 24; ++i)
        text += "many words ";
    TipDlg::makeDlg("Title", text, "A caption that is long");
    game.run(kAnimation);
    auto& button = game.get<ButtonEx>("button1");
    EXPECT_FLOAT_EQ(button.width(), button.title()->width() + 40);
    // With y growing upwards, this says that the lower edge of the text stays above the upper edge
    // of the button, even for 24 repeats.
    EXPECT_GT(game.get("CONTENT").boundingBox().y, button.boundingBox().maxY());
}

TEST_F(Dialogs, TheQuitDialogReportsOnlyACloseThatHappens) {
    QuitDlg* dialog = QuitDlg::makeDlg("Quit", "Leave the game?", "No", "Yes");
    dialog->setDestroyCallback(note("destroy"));
    dialog->setButton1Callback(note("no"));
    dialog->setButton2Callback(note("yes"));
    game.tapAt(kOutside);
    game.tap("button1");
    game.run(kAnimation);
    game.pressBack();
    EXPECT_THAT(log, IsEmpty());

    // The destroy callback comes before the button's own, and both come during the press, as no
    // time is run before the check. The second tap and the one outside find the dialog closing and
    // add nothing.
    game.tap("button2");
    game.tap("button2");
    game.tapAt(kOutside);
    EXPECT_THAT(log, ElementsAre("destroy", "yes"));
}

TEST_F(Dialogs, OnlyACaptionedNoticeNeedsItsPicture) {
    EXPECT_TRUE(create<CommShowDlg1>("Title", "a", "b", "OK", "absent.png"));
    // Creation gives an empty pointer here. The CommShowDlg4 below accepts the same absent name,
    // since open() could not use an empty result.
    EXPECT_FALSE(create<CommShowDlg2>("Title", "a", "b", "OK", "absent.png", "caption"));

    const auto notice = open<CommShowDlg4>("Title", "a", "b", "c", "No", "Yes", "absent.png", "caption");
    notice->button1Callback = note("no");
    notice->button2Callback = note("yes");
    game.tapText("Yes");
    game.tapText("No");
    game.run(kAnimation);
    EXPECT_THAT(log, ElementsAre("yes", "closed"));
}

TEST_F(Dialogs, ANoticesCountdownStopsAtZero) {
    // The quarter second run by open() has already passed, so 3 seconds read 00:00:02. Running 5
    // more goes well past the end, where the display must stay at zero and not turn negative.
    for (const auto& [seconds, first] : {std::pair{3, "00:00:02"}, {0, "00:00:00"}}) {
        const auto notice = open<CommShowDlg3>("Title", "a", "b", "OK", kGift, "caption", seconds);
        EXPECT_TRUE(game.showsText(first));
        game.run(5);
        EXPECT_THAT(game.texts(), testing::Contains("00:00:00"));
        notice->removeFromParent();
    }
}

TEST_F(Dialogs, TheNumberSelectorAnswersOnceWithAnAllowedChoiceOrTheTimeOut) {
    std::vector<int> answers;
    const Subscription listening = events().listen(kNumberChosen, [&](int number) { answers.push_back(number); });
    create<NumberSelectorView>()->show(7, false, 0);
    game.run(0.5f);
    // Choices 6 and 0 bring no answer, 7 is taken, and 8 comes too late. The 10 seconds after that
    // must not add a time-out to a question already answered.
    for (const char* choice : {"choice6", "choice0", "choice7", "choice8"})
        game.tap(choice);
    game.run(10);
    create<NumberSelectorView>()->show(5, true, 8.5f);
    game.run(1.5f);
    EXPECT_THAT(answers, ElementsAre(7, NumberSelectorView::kTimedOut));
    EXPECT_FALSE(game.find("numberSelector"));
}

struct NamedDialogs : Dialogs {
    NamedDialogs() {
        for (const char* name : {"first", "second"})
            manager.Register({name, [] { return create<BaseDialog>(); }, "gallery/Widgets.csb"});
    }

    // Counts what really stands on the scene, by depth among its direct children, and so doesn't
    // rely on the manager's own record.
    static std::ptrdiff_t openCount() {
        return std::ranges::count(runningScene()->children(), zOrder::dialog, &Node::z);
    }

    DialogManager& manager = DialogManager::instance();
};

TEST_F(NamedDialogs, OneOfEachNameIsOpenAndTheBackKeyClosesTheTopOne) {
    manager.Register({"broken", [] { return nullptr; }, ""});
    // Five calls leave two dialogs: the repeated "first" is ignored, "unknown" was not registered,
    // and the maker of "broken" returns null.
    for (const char* name : {"first", "first", "second", "unknown", "broken"})
        manager.showDialog(name);
    game.step();
    EXPECT_EQ(openCount(), 2);
    game.tapAt(kOutside);
    game.pressBack();
    EXPECT_EQ(openCount(), 1);
    manager.hideDialog("first");
    EXPECT_EQ(openCount(), 0);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(NamedDialogs, ADialogThatWentWithItsSceneCanBeOpenedAgain) {
    manager.showDialog("first");
    game.showEmptyScene();
    game.step();
    // The manager wasn't told to hide the dialog. If it still took the lost one for open, this
    // call would be ignored and the count would be 0.
    manager.showDialog("first");
    EXPECT_EQ(openCount(), 1);
}

TEST(FoldedBackground, ItsPiecesCoverTheScreenWithoutOverlap) {
    for (const int width : {960, 1100, 1136, 1280}) {
        Stage stage({width, 640});
        // The right edge of the last piece, where the next must begin. This needs the children to
        // be stored from left to right; a gap or an overlap shows as a difference, and the final
        // value must equal the stage's width.
        float right = 0;
        for (const Node* piece : DlgBgHelper::createBgWith1KSizeJpg("gallery/felt.jpg")->children()) {
            EXPECT_NEAR(piece->boundingBox().x, right, 0.01);
            EXPECT_NEAR(piece->boundingBox().maxY(), 640, 0.01);
            right = piece->boundingBox().maxX();
        }
        EXPECT_NEAR(right, width, 0.01);

        const ExpectedProblems missingPicture;
        EXPECT_FALSE(DlgBgHelper::createBgWith1KSizeJpg("absent.jpg"));
    }
}

} // namespace

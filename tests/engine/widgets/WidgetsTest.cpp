/*
 * Drives widgets with simulated fingers, a wheel and keys on a test stage, and checks what they
 * report, where they scroll to and what they show. The fixture's buttons all write to its shared
 * phases and clicks, so a test reads the touches of every row in one place. Input goes through the
 * stage's helpers, or straight to input() where a test must act between the start and the end of a
 * touch. Motion that outlasts the input needs stage.run before its result is compared.
 */
#include "engine/http/HttpClient.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WebView.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using enum TouchPhase;
using Edit = TextField::Edit;

namespace {

class WidgetsTest : public testing::Test {
protected:
    // The handlers write to the fixture, not to the button, so a count tells how often buttons
    // were hit but not which one.
    Button* button() {
        auto* made = create<Button>("gallery/button.png");
        made->setOnTouch([this](TouchPhase phase) { phases.push_back(phase); });
        made->setOnClick([this] { ++clicks; });
        return made;
    }

    ListView* list(int rows) {
        auto* made = stage.add(create<ListView>(Size(200, 200)));
        while (rows-- > 0)
            made->addItem(button());
        return made;
    }

    Stage stage;
    std::vector<TouchPhase> phases;
    int clicks = 0;
};

} // namespace

TEST_F(WidgetsTest, ATouchIsCancelledWhenItsWidgetIsTakenAway) {
    const std::map<std::string, std::function<void(Button&)>> ways{
        {"disabled", [](Button& held) { held.setEnabled(false); }},
        {"removed", [](Button& held) { held.removeFromParent(); }},
        {"hidden", [](Button& held) { held.setVisible(false); }},
        {"moved off", [](Button& held) { held.setX(900); }},
        {"under a dialog", [&](Button&) { stage.add(create<Layer>())->setTouchListener({}); }},
        {"under a scene", [](Button&) { director().pushScene(create<Scene>()); }}};
    // A std::map is walked in key order, so "hidden" runs before "removed" whatever the order
    // above. Each way begins with an empty scene and no phases, so nothing left by one counts in
    // the next.
    for (const auto& [way, takeAway] : ways) {
        phases.clear();
        stage.showEmptyScene();
        Button* held = stage.add(button(), {.at = {100, 100}});
        input().touchBegan({100, 100});
        takeAway(*held);
        // The step gives the loss a frame to take effect while the finger is still down. The
        // touchEnded after it must add neither an Ended nor a second Cancelled.
        stage.step();
        input().touchEnded({100, 100});
        EXPECT_THAT(phases, ElementsAre(Began, Cancelled)) << way;
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, TransparentAndDullButtonsClickButClippedOffOnesDoNot) {
    auto* panel = stage.add(create<Layout>(Size(100, 300)));
    Button* inside = panel->add(button(), {.at = {100, 100}});
    // The button stands on the panel's right edge, so the clip leaves x = 90 tappable and cuts off
    // x = 110. The tap at y = 145 is inside the panel but 45 from the button's y, beyond its touch
    // area until that is scaled by 1.5. So the first three taps make one click.
    panel->setClip(Clip::Rectangle);
    inside->setOpacity(0);
    inside->setBright(false);
    stage.tapAt({90, 100});
    stage.tapAt({110, 100});
    stage.tapAt({90, 145});
    EXPECT_EQ(clicks, 1);
    inside->setTouchAreaScale(1.5, 1.5);
    stage.tapAt({90, 145});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ADragInAListScrollsItAndCancelsTheRowsClick) {
    ListView* rows = list(10);
    stage.drag({50, 20}, {50, 152});
    EXPECT_EQ(phases.back(), Cancelled);
    EXPECT_EQ(clicks, 0);
    // The finger went up from 20 to 152, and the offset grows by the same 132.
    EXPECT_NEAR(rows->offset(), 132, 0.01);

    stage.tapAt({50, 190});
    EXPECT_EQ(clicks, 1);

    stage.drag({50, 20}, {50, 190}, true);
    stage.run(2);
    // The offset must stop exactly at its limit, neither short of it nor past it. Once the items
    // are gone there is nothing to scroll, so it falls back to 0.
    EXPECT_EQ(rows->offset(), rows->maxOffset());
    rows->removeAllItems();
    EXPECT_EQ(rows->offset(), 0);
}

TEST_F(WidgetsTest, AListBouncesBackAndTheWheelStopsAtADialog) {
    ListView* rows = list(10);
    rows->setBounce(true);
    input().touchBegan({50, 150});
    input().touchMoved({50, 50});
    // Pulling down from the very start takes the offset below 0, which bounce allows while the
    // finger holds it. Release brings it back to exactly 0.
    EXPECT_LT(rows->offset(), 0);
    input().touchEnded({50, 50});
    stage.run(0.5f);
    EXPECT_EQ(rows->offset(), 0);

    input().wheel({50, 50}, -1);
    stage.run(0.5f);
    const float scrolled = rows->offset();
    EXPECT_GT(scrolled, 0);
    // Even a layer whose touch listener is empty blocks the wheel, so the second turn must leave
    // the offset where the first one put it.
    stage.add(create<Layer>())->setTouchListener({});
    input().wheel({50, 50}, -1);
    stage.run(0.5f);
    EXPECT_EQ(rows->offset(), scrolled);
}

TEST_F(WidgetsTest, AListKeepsItsOrderThroughInsertsRemovalsAndCloning) {
    ListView* rows = list(0);
    // The list grows as b, then b d, then a b d, then a b x d, then a b x c d. Removing index 2
    // takes out x and closes the gap.
    for (const auto& [name, index] : {std::pair{"b", 0}, {"d", 1}, {"a", 0}, {"x", 2}, {"c", 3}}) {
        Button* row = button();
        row->setTitle(name);
        rows->insertItem(row, index);
    }
    rows->removeItem(2);
    stage.add(rows->clone());
    EXPECT_THAT(stage.texts(), ElementsAre("a", "b", "c", "d", "a", "b", "c", "d"));
    // The first row's top is the list's top at 200, and the second row begins just where the first
    // ends, with no space between.
    EXPECT_EQ(rows->item(0)->worldBox().maxY(), 200);
    EXPECT_EQ(rows->item(1)->worldBox().maxY(), rows->item(0)->worldBox().y);
}

TEST_F(WidgetsTest, ADragGoesToThePagesOrToTheListOnThemByItsDirection) {
    auto* pages = stage.add(create<PageView>(Size(200, 200)));
    ListView* rows = pages->addPage(list(10));
    pages->addPage(create<Layout>());
    // This moves 30 sideways and 130 up, so the list under the finger takes the whole drag and the
    // pages stay still.
    stage.drag({150, 20}, {120, 150});
    EXPECT_GT(rows->offset(), 100);
    EXPECT_EQ(pages->offset(), 0);

    // The page is 200 wide. Dragging 20 to the left springs back to page 0, dragging 110 turns to
    // page 1, and dragging 140 more stays there because it is the last.
    for (const auto& [toX, page] : {std::pair{130, 0}, {40, 1}, {10, 1}}) {
        stage.drag({150, 100}, {toX, 100});
        stage.run(0.5f);
        EXPECT_EQ(pages->currentPage(), page);
        EXPECT_EQ(pages->offset(), 200 * page);
    }
}

TEST_F(WidgetsTest, AnEditBoxReportsOnceOnCommitAndEscapeIsNotBack) {
    runningScene()->setKeyListener([&](KeyEvent&) { ++clicks; });
    auto* box = stage.add(create<EditBox>(Size(200, 40)), {.at = {200, 200}});
    std::vector<Edit> edits;
    box->setOnEdit([&](Edit edit) { edits.push_back(edit); });
    box->setMaxLength(4);
    box->setMasked(true);
    stage.tap(box);
    // The limit counts characters, not bytes, and the line break is not kept: a, ñ, € and x fill
    // the four places, and y and z are dropped. Left then puts the caret before x, so Backspace
    // removes €.
    stage.type("añ€\nxyz");
    stage.press(Key::Left);
    stage.press(Key::Backspace);
    stage.tapAt({900, 500});
    EXPECT_EQ(box->text(), "añx");
    EXPECT_EQ(box->shownText(), "•••");
    // Several keys changed the text, yet Changed comes once, when the tap elsewhere commits it.
    EXPECT_THAT(edits, ElementsAre(Edit::Began, Edit::Changed, Edit::Ended));

    edits.clear();
    stage.tap(box);
    stage.type("!");
    // Back during an edit restores the committed text, reports no Changed and is kept from the
    // scene's key listener. Only the next one, with no edit open, reaches it.
    stage.pressBack();
    EXPECT_EQ(box->text(), "añx");
    EXPECT_THAT(edits, ElementsAre(Edit::Began, Edit::Ended, Edit::Cancelled));
    EXPECT_EQ(clicks, 0);
    stage.pressBack();
    EXPECT_EQ(clicks, 1);
}

// The caret stands at the edge of the character that it follows as the text reads, or before the first: at the end of
// a right-to-left word, its left.
TEST_F(WidgetsTest, AFieldsCaretStandsWhereItsTextReads) {
    auto* field = stage.add(create<TextField>(Size(400, 40)), {.at = {300, 300}});
    stage.tap(field);
    const auto caretAt = [&] {
        // The caret is known by its width of 2 and the label by its text. Their difference in x is
        // the caret's distance from the label's left edge.
        const auto* caret = stage.topmost<ColorLayer>([](ColorLayer& layer) { return layer.width() == 2; });
        const auto* label = stage.topmost<Label>([&](Label& label) { return label.text() == field->shownText(); });
        return caret->position().x - label->position().x;
    };
    const auto widthOf = [](const std::string& text) { return fonts().width("", 24, text); };
    // The third value is the text whose width equals the expected distance. For "שלום Ann" the
    // line reads from the right, so Ann is drawn leftmost: the end of the text is at Ann's right
    // edge, and its start is at the full width.
    const struct {
        std::string text;
        bool home;
        std::string before;
    } cases[] = {{"Ann", false, "Ann"},         {"Ann", true, ""},           {"שלום", false, ""},
                 {"שלום", true, "שלום"},        {"Ann שלום", false, "Ann "}, {"שלום Ann", false, "Ann"},
                 {"שלום Ann", true, "שלום Ann"}};
    for (const auto& [text, home, before] : cases) {
        field->setText(text);
        if (home)
            stage.press(Key::Home);
        EXPECT_NEAR(caretAt(), widthOf(before), 0.5f) << text << (home ? " at its start" : " at its end");
    }
}

TEST_F(WidgetsTest, AWebViewShowsPlainTextAndKeepsAHistory) {
    // Style and script contents vanish, even when the script is never closed, and a lone > does
    // not end a comment. Entities are decoded without the resulting <b> being taken for a tag, and
    // a line break in the source becomes a space.
    EXPECT_EQ(plainTextOfHtml("<style>p{}</style><H1>A &lt;b&gt;</H1><!-- > --><p>one\n <b>two</b></p><script>x<y"),
              "A <b>\none two");

    http().setResponder([](const HttpRequest& request) {
        return request.url.ends_with("gone") ? HttpResponse{} : HttpResponse{200, "page " + request.url};
    });
    auto* view = stage.add(create<WebView>(Size(400, 300)));
    std::string opened;
    view->setOnOpenInBrowser([&](const std::string& url) { opened = url; });
    view->load("http://a");
    view->load("http://gone");
    stage.waitForText("could not be loaded");
    view->goBack();
    view->goBack();
    stage.waitForText("page http://a");
    view->load("http://b");
    view->goForward();
    stage.tapText("Browser");
    EXPECT_EQ(opened, "http://b");
}

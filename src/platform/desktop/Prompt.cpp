/*
 * Shows a question with buttons on a board over the running scene, and reports the choice once.
 * The buttons, the close button, the Back key, leaving the scene and destruction all lead to
 * `answer`, which gives up the callback on first use, so later calls do nothing. The callback runs
 * as a task on the main thread and not inside the prompt's own handlers.
 */
#include "platform/desktop/Prompt.h"

#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

using namespace engine;

namespace platform {
namespace {

// Inside the wood of the board.
constexpr float kMargin = 40;
constexpr float kGap = 12;
constexpr float kContentWidth = 620;
constexpr float kButtonHeight = 54;
constexpr std::size_t kColumns = 2;
constexpr Rect kBoardInsets{30, 30, 36, 36};
constexpr Rect kButtonInsets{30, 0, 17, 54};
// The title stands on a plate across the board's top edge, as the game's dialogs have it.
constexpr Rect kTitleInsets{24, 0, 48, 50};
constexpr float kTitleHeight = 50;
constexpr float kTitlePadding = 80;
constexpr float kLeastTitleWidth = 300;

constexpr Color kShade{0, 0, 0, 170};
constexpr Color kInk{75, 70, 50};

} // namespace

void Prompt::show(const std::string& title, const std::string& text, const std::vector<std::string>& choices,
                  Callback callback) {
    // Without a running scene the prompt is never added, and the callback is left to the
    // destructor, which answers with nothing.
    auto* prompt = create<Prompt>(title, text, choices, std::move(callback));
    if (Scene* scene = runningScene())
        scene->add(prompt, {.z = std::numeric_limits<int>::max(), .name = kName});
}

bool Prompt::init(const std::string& title, const std::string& text, const std::vector<std::string>& choices,
                  Callback callback) {
    ColorLayer::init(kShade);
    m_callback = std::move(callback);
    setTouchEnabled(true);
    setKeyboardEnabled(true);

    Node* const bottomUp[] = {makeButtons(choices),
                              create<Label>(text, TextStyle{.size = 22, .box = {kContentWidth, 0}}, kInk)};
    // Created without a size, which is known only once the rows below have been stacked.
    auto* panel = add(create<NineSlice>("platform/prompt_board.png", Size(), kBoardInsets),
                      {.at = {width() / 2, height() / 2}, .anchor = anchor::center});
    float y = kMargin;
    // Each row adds its height and two gaps. Buttons 54 high and a text 26 high take `y` from 40
    // to 118 and then 168, which makes the board 168 - 12 + 25 + 20 = 201 high.
    for (Node* row : bottomUp)
        y += panel->add(row, {.at = {kMargin, y}, .anchor = anchor::bottomLeft})->height() + 2 * kGap;
    panel->setSize({kContentWidth + 2 * kMargin, y - kGap + kTitleHeight / 2 + kMargin / 2});
    // The title and the close button are placed by the panel's size, so they must come after
    // `setSize`.
    addTitle(*panel, title);
    addCloseButton(*panel);
    return true;
}

Prompt::~Prompt() {
    answer(std::nullopt);
}

void Prompt::addTitle(Node& panel, const std::string& title) {
    auto* label = create<Label>(
        title, TextStyle{.font = Fonts::kBold, .size = 28, .fitWidth = kContentWidth, .shadowColor = kShade});
    // A label 200 wide would need 280 and gets the least width, 300; one 400 wide gets 480.
    const Size plate(std::max(kLeastTitleWidth, label->width() + kTitlePadding), kTitleHeight);
    auto* back = panel.add(create<NineSlice>("platform/prompt_title.png", plate, kTitleInsets),
                           {.at = panel.size().at(anchor::top), .anchor = anchor::center});
    back->add(label, {.at = plate.center()});
}

// On the board's top right corner, as the game's dialogs have it; it answers as "Cancel" does.
void Prompt::addCloseButton(Node& panel) {
    auto* button = create<Button>("platform/prompt_close_up.png", "platform/prompt_close_down.png");
    button->setOnClick([this] { close(std::nullopt); });
    panel.add(button, {.at = panel.size().at(anchor::topRight), .anchor = anchor::center, .name = kCloseName});
}

Node* Prompt::makeButtons(const std::vector<std::string>& choices) {
    // A cell is a button and its gap. The content is widened by one gap before the division: (620
    // + 12) / 2 = 316, so two buttons of 304 and the gap between them fill exactly 620.
    const Size cell{(kContentWidth + kGap) / kColumns, kButtonHeight + kGap};
    // Leaves room for "Cancel" in the last slot in each case. Three choices take two rows with
    // "Cancel" in slot 3; two choices also take two rows, and slot 2 stays empty.
    const std::size_t rows = choices.size() / kColumns + 1;
    auto* grid = create<Node>();
    grid->setSize({kContentWidth, rows * cell.height - kGap});
    // Slots count from the top left while `y` grows upwards, so the row is counted back from the
    // last.
    const auto put = [&](const std::string& text, std::optional<std::size_t> choice, std::size_t slot) {
        grid->add(makeButton(text, choice, {cell.width - kGap, kButtonHeight}),
                  {.at = {slot % kColumns * cell.width, (rows - 1 - slot / kColumns) * cell.height},
                   .anchor = anchor::bottomLeft,
                   .name = text});
    };
    for (std::size_t index = 0; index < choices.size(); ++index)
        put(choices[index], index, index);
    put("Cancel", std::nullopt, rows * kColumns - 1);
    return grid;
}

// A button without a choice is the cancel button: that decides both its look and what it answers.
Node* Prompt::makeButton(const std::string& text, std::optional<std::size_t> choice, Size size) {
    // The choices green, and the way out gold beside them.
    const std::string look = choice ? "platform/prompt_choice_" : "platform/prompt_cancel_";
    auto* button = create<Button>(look + "up.png", look + "down.png");
    button->setNineSlice(kButtonInsets);
    button->setSize(size);
    button->title()->init(text, TextStyle{.font = Fonts::kBold, .size = 24, .fitWidth = size.width - 2 * kGap});
    button->setOnClick([this, choice] { close(choice); });
    return button;
}

// Keys are stopped on press and on release, whichever they are, but Back closes the prompt only on
// release.
void Prompt::onKeyPressed(KeyEvent& event) {
    event.stopped = true;
}

void Prompt::onKeyReleased(KeyEvent& event) {
    event.stopped = true;
    if (event.key == Key::Back)
        close(std::nullopt);
}

void Prompt::onExit() {
    ColorLayer::onExit();
    // A covered scene comes back later, and must not show a question that has been answered.
    setVisible(false);
    // For a prompt that leaves the scene unanswered. After `close` the callback is already gone,
    // and this does nothing.
    answer(std::nullopt);
}

void Prompt::close(std::optional<std::size_t> choice) {
    // The answer must come before the removal: that leads to `onExit`, whose empty answer would
    // otherwise be the first and win.
    answer(choice);
    removeFromParent();
}

void Prompt::answer(std::optional<std::size_t> choice) {
    // The exchange empties the member before anything runs, which is what limits the prompt to one
    // answer. The task owns the callback and the choice and doesn't touch the prompt, so it may
    // run after the prompt is destroyed.
    if (Callback callback = std::exchange(m_callback, {}))
        runOnMainThread([callback = std::move(callback), choice] { callback(choice); });
}

} // namespace platform

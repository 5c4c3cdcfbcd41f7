#include "platform/desktop/Prompt.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

using namespace engine;

namespace platform {
namespace {

constexpr float kMargin = 28;
constexpr float kGap = 12;
constexpr float kContentWidth = 620;
constexpr float kButtonHeight = 54;
constexpr std::size_t kColumns = 2;

constexpr Color kShade{0, 0, 0, 170};
constexpr Color kPanel{244, 246, 250};
constexpr Color kInk{28, 36, 54};
constexpr Color kChoice{36, 104, 196};
constexpr Color kCancel{104, 114, 132};

} // namespace

void Prompt::show(const std::string& title, const std::string& text, const std::vector<std::string>& choices,
                  Callback callback) {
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
                              create<Label>(text, TextStyle{.size = 22, .box = {kContentWidth, 0}}, kInk),
                              create<Label>(title, Fonts::kBold, 30, kInk)};
    auto* panel = add(create<ColorLayer>(kPanel), {.at = {width() / 2, height() / 2}, .anchor = anchor::center});
    float y = kMargin;
    for (Node* row : bottomUp)
        y += panel->add(row, {.at = {kMargin, y}, .anchor = anchor::bottomLeft})->height() + 2 * kGap;
    panel->setSize({kContentWidth + 2 * kMargin, y - 2 * kGap + kMargin});
    return true;
}

Prompt::~Prompt() {
    answer(std::nullopt);
}

Node* Prompt::makeButtons(const std::vector<std::string>& choices) {
    const Size cell{(kContentWidth + kGap) / kColumns, kButtonHeight + kGap};
    const std::size_t rows = choices.size() / kColumns + 1;
    auto* grid = create<Node>();
    grid->setSize({kContentWidth, rows * cell.height - kGap});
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

Node* Prompt::makeButton(const std::string& text, std::optional<std::size_t> choice, Size size) {
    auto* button = create<Widget>();
    button->setSize(size);
    auto* face = button->add(create<ColorLayer>(choice ? kChoice : kCancel, size));
    button->add(create<Label>(text, TextStyle{.size = 22, .fitWidth = size.width - 2 * kGap}),
                {.at = {size.width / 2, size.height / 2}});
    button->setOnTouch([=](TouchPhase) { face->setOpacity(button->isPressed() ? 190 : 255); });
    button->setOnClick([this, choice] { close(choice); });
    return button;
}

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
    answer(std::nullopt);
}

void Prompt::close(std::optional<std::size_t> choice) {
    answer(choice);
    removeFromParent();
}

void Prompt::answer(std::optional<std::size_t> choice) {
    if (Callback callback = std::exchange(m_callback, {}))
        runOnMainThread([callback = std::move(callback), choice] { callback(choice); });
}

} // namespace platform

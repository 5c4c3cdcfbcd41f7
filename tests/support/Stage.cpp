/*
 * Runs the engine frame by frame on stepped time and acts on it as a player would. A step first
 * lets loads and requests end in real time while the clock stands, then advances the clock and
 * runs one frame, so results don't hang on how quick the threads are. Waits for the screen repeat
 * such steps up to a deadline on the stepped clock. Lookups share one walk over the shown scene,
 * and touches and keys go through the engine's input, with frames run after them.
 */
#include "support/Stage.h"

#include "engine/core/Clock.h"
#include "engine/http/HttpClient.h"
#include "engine/render/Display.h"
#include "engine/storage/Files.h"
#include "engine/storage/Loader.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

#include <fmt/ranges.h>

#include <thread>

using namespace engine;

namespace {

constexpr std::chrono::seconds kLongestRealWait{60};

// Empty for a node that is no label, so `texts` leaves such nodes out, but a search for an empty
// text matches any node.
std::string textOf(Node& node) {
    if (const auto* label = dynamic_cast<Label*>(&node))
        return label->text();
    const auto* bitmap = dynamic_cast<BitmapLabel*>(&node);
    return bitmap ? bitmap->text() : "";
}

// The last name must be the node's own, and the rest must fit some ancestor, however far up: for
// "Panel/Text" a "Text" tries each node above it against "Panel". Without a slash, npos + 1 wraps
// to 0, so the whole path is compared.
bool hasPath(const Node& node, std::string_view path) {
    const auto slash = path.rfind('/');
    if (node.name() != path.substr(slash + 1))
        return false;
    for (const Node* above = node.parent(); above && slash != path.npos; above = above->parent())
        if (hasPath(*above, path.substr(0, slash)))
            return true;
    return slash == path.npos;
}

} // namespace

Stage::Stage(Size pixels) : m_pixels(pixels) {
    // Steps taken in here use Stage's own settle, advanceTime and runFrame, as a derived class's
    // overrides are not yet in force.
    startEngine(kStartTime);
}

Stage::~Stage() {
    stopEngine();
}

void Stage::startEngine(std::int64_t wallSeconds) {
    engine::clock().useSteppedTime(wallSeconds);
    files().setDataFolder(m_dataFolder.path());
    display().setFrameSize(m_pixels);
    showEmptyScene();
}

void Stage::stopEngine() {
    director().clear();
    shutDown();
}

Scene* Stage::showEmptyScene() {
    director().replaceAllScenes(create<Scene>());
    director().step();
    waitUntilTouchable();
    return runningScene();
}

void Stage::awaitThreads(const std::function<bool()>& isBusy) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestRealWait;
    // Posted tasks run before each look at isBusy, since one of them may start another load or
    // request.
    for (scheduler().runPosted(); isBusy(); scheduler().runPosted()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("a load or a request never ended");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void Stage::settle() {
    awaitThreads([] { return loader().isBusy() || http().isBusy(); });
}

void Stage::advanceTime(float seconds) {
    engine::clock().advance(seconds);
}

void Stage::step(float seconds) {
    settle();
    advanceTime(seconds);
    runFrame();
}

void Stage::run(float seconds) {
    // Rounded, so that 0.3 s is 18 frames despite float error. Less than half a frame runs none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
        step();
}

void Stage::waitUntil(const std::function<bool()>& condition, const std::string& what, float seconds) {
    // The condition is tried before the first step, so one that already holds costs no frame.
    for (const double deadline = engine::clock().now() + seconds; !condition(); step())
        if (engine::clock().now() > deadline)
            throw std::runtime_error(fmt::format("waited {} s for {}; the screen says {}", seconds, what, texts()));
}

Node* Stage::waitFor(const std::string& path, float seconds) {
    waitUntil([&] { return find(path) != nullptr; }, "the node \"" + path + '"', seconds);
    return find(path);
}

void Stage::waitForText(const std::string& text, float seconds) {
    waitUntil([&] { return showsText(text); }, "the text \"" + text + '"', seconds);
}

Node* Stage::topmostNode(const std::function<bool(Node&)>& test) const {
    Node* found = nullptr;
    // The walk goes back to front, so the last node to pass is the topmost.
    if (Scene* scene = director().shownScene())
        scene->forEachInTree([&](Node& node) { found = test(node) ? &node : found; }, true);
    return found;
}

Node* Stage::find(const std::string& path) const {
    return topmostNode([&](Node& node) { return hasPath(node, path); });
}

bool Stage::showsText(const std::string& text) const {
    return topmostNode([&](Node& node) { return textOf(node).find(text) != std::string::npos; });
}

std::vector<std::string> Stage::texts() const {
    std::vector<std::string> all;
    topmostNode([&](Node& node) {
        if (std::string text = textOf(node); !text.empty())
            all.push_back(std::move(text));
        // Passing no node is fine here: the walk visits them all anyway.
        return false;
    });
    return all;
}

void Stage::tap(const Node* node) {
    if (!node)
        throw std::runtime_error("there is no node to tap");
    tapAt(node->worldBox().center());
}

void Stage::tapAt(Vec2 point) {
    waitUntilTouchable();
    tapAtOnce(point);
}

// Press and release fall in separate frames.
void Stage::tapAtOnce(Vec2 point) {
    input().touchBegan(point);
    step();
    input().touchEnded(point);
    step();
}

void Stage::waitUntilTouchable() {
    waitUntil([] { return input().isSettled(); }, "the new scene to take touches");
}

void Stage::tapText(const std::string& text) {
    const Node* label = topmostNode([&](Node& node) { return textOf(node) == text; });
    if (!label)
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen, which says {}", text, texts()));
    tap(label);
}

void Stage::drag(Vec2 from, Vec2 to, bool flick) {
    constexpr int kMoves = 12;
    constexpr float kRestSeconds = 0.3f;
    waitUntilTouchable();
    input().touchBegan(from);
    for (int move = 1; move <= kMoves; ++move) {
        // One move a frame: from x = 100 to 220 the finger is at 110 after the first and at 220
        // after the twelfth.
        input().touchMoved(from + (to - from) * move / kMoves);
        step();
    }
    // A flick runs no frames here, so the finger lifts right after the frame of its last move.
    run(flick ? 0 : kRestSeconds);
    input().touchEnded(to);
    step();
}

void Stage::type(const std::string& text) {
    input().textTyped(text);
    step();
}

void Stage::press(Key key) {
    input().keyPressed(key);
    input().keyReleased(key);
    step();
}

void Stage::enter(const std::string& field, const std::string& text) {
    tap(field);
    type(text);
    press(Key::Enter);
}

Sprite* Stage::showing(const std::string& picture) const {
    return topmost<Sprite>([&](Sprite& sprite) { return sprite.pictureName() == picture; });
}

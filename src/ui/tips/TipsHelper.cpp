/*
 * Builds short-lived messages and puts them on the running scene or on a given node. Their actions
 * end by removing them, so callers neither keep nor close them. Toasts and broadcasts share the
 * slide from the top edge, while labels, icon tips and pop tips share the flash. Two things
 * outlast a call in the shared state: when the last centred float tip was shown, and which pop tip
 * came last.
 */
#include "ui/tips/TipsHelper.h"

#include "app/ConfigHelpMgr.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"
#include "ui/ZOrder.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr double kFloatTipGapSeconds = 1.2;
constexpr float kFadeSeconds = 0.2f;

constexpr Size kBroadcastWindow{620, 66};
constexpr float kBroadcastSpeed = 100;

constexpr float kMaxPopTextHeight = 108;
constexpr float kPointerOverlap = 5;
constexpr int kLanguageWithoutSpaces = 3;

// The time is empty until the first float tip, which is therefore not held back. The pop tip is
// held weakly because it removes itself when its flash ends.
struct TipsState {
    std::optional<double> lastFloatTipTime;
    WeakPtr<Node> popNode;
};

// Without a running scene the tip is not added anywhere.
void addToScene(Node* tip, const Placement& placement) {
    if (Scene* scene = runningScene())
        scene->add(tip, placement);
}

/// Brings a strip down from above the screen, and takes it away again.
void slideInFromTop(Node* strip, int z, float distance, float slideSeconds, float staySeconds) {
    // The strip's bottom edge starts on the top edge of the screen, so it begins just out of sight
    // and the distance says how far it comes down.
    addToScene(strip, {.at = visibleSize().at(anchor::top), .anchor = anchor::bottom, .z = z});
    strip->run(act::sequence(act::moveBy(slideSeconds, {0, -distance}), act::delay(staySeconds),
                             act::moveBy(slideSeconds, {0, distance}), act::remove()));
}

// The last action runs once the node has faded out. By default it removes the node; null is for a
// node that goes together with its parent.
void flash(Node* node, float staySeconds, ActionPtr last = act::remove()) {
    node->setOpacity(0);
    node->run(
        act::sequence(act::fadeIn(kFadeSeconds), act::delay(staySeconds), act::fadeOut(kFadeSeconds), std::move(last)));
}

Node* makePopBox(const std::string& text, float width) {
    Label* label = makeWrappedLabel(text, 24, {14, 46, 74}, width - 40, Align::Center);
    TextStyle style = label->style();
    // Where a text does have spaces, its words are kept whole.
    style.breakAnywhere =
        ConfigHelpMgr::getInstance().get_language_v() == kLanguageWithoutSpaces && text.find(' ') == std::string::npos;
    label->setStyle(style);

    // A text up to 108 high is shown whole; one of 150 gets a window of 108 and scrolls.
    auto* scroll = create<ScrollView>(Size(width, std::min(label->height(), kMaxPopTextHeight)));
    scroll->setBounce(true);
    scroll->setContentSize({width, label->height()});
    scroll->content()->add(label, {.at = scroll->content()->size().center()});

    auto* box =
        create<NineSlice>("table_tipbubble_rectangle.png", Size(width, label->height() + 28), Rect(16, 24, 4, 4));
    box->add(scroll, {.at = box->size().center(), .anchor = anchor::center});
    return box;
}

} // namespace

void TipsHelper::makeTips(const std::string& text) {
    const float width = visibleSize().width;
    // The text wraps 128 narrower than the toast: on a screen 960 wide the toast is 800 and the
    // text at most 672, which leaves 64 on either side.
    Label* label = makeWrappedLabel(text, 24, {222, 167, 104}, width - 288, Align::Center);
    auto* toast = create<NineSlice>("waikuang.png", Size(width - 160, label->height() + 49), Rect(20, 20, 5, 5));
    toast->setName("toast");
    toast->add(label, {.at = {toast->width() / 2, 27}, .anchor = anchor::bottom});
    slideInFromTop(toast, zOrder::toast, toast->height(), 0.2f, 3);
}

void TipsHelper::makeFloatTips(const std::string& text) {
    std::optional<double>& last = shared<TipsState>().lastFloatTipTime;
    const double now = engine::clock().now();
    if (last && now - *last < kFloatTipGapSeconds)
        return;
    // Only tips that are shown move the time on, so a steady stream still gets one through now and
    // then: of calls at 0, 1 and 1.3 seconds, the first and the third are shown.
    last = now;

    Label* label = makeLabel(text, 22, colors::white, Align::Center);
    auto* tip = create<NineSlice>("common_floattip_bg.png", label->size() + Size(30, 30), Rect(12, 12, 2, 2));
    tip->add(label, {.at = tip->size().center()});
    addToScene(tip, {.at = visibleSize().center(), .z = zOrder::floatTip, .name = "floatTip"});
    tip->setScale(0.6f, 1);
    tip->run(act::sequence(act::scaleTo(0.1f, 1), act::delay(0.6f),
                           act::spawn(act::moveBy(0.5f, {0, 60}), act::fadeOut(0.5f)), act::remove()));
}

void TipsHelper::makeFloatTips(const std::string& text, Node* node, Vec2 position) {
    flash(node->add(makeLabel(text, 24, colors::white, Align::Center), {.at = position, .z = zOrder::dialog}), 0);
}

void TipsHelper::makeFailuerFloatTips(const std::string& text, const std::string& icon) {
    constexpr float kStaySeconds = 1.2f;
    Label* label = makeLabel(text, 32, colors::white, Align::Center);
    auto* sign = create<Sprite>(icon);
    // The extra 60 in height is 20 below the text, 20 between text and icon, and 20 above the
    // icon.
    auto* panel = create<NineSlice>("login/common_loading_back.png", label->size() + Size(40, sign->height() + 60));
    // The panel stays at its own opacity, while the text and the icon fade by themselves without
    // taking it on.
    panel->setCascadeOpacity(false);
    panel->setOpacity(200);
    panel->add(label, {.at = {panel->width() / 2, 20}, .anchor = anchor::bottom});
    panel->add(sign, {.at = {panel->width() / 2, label->height() + 40}, .anchor = anchor::bottom});
    addToScene(panel, {.at = visibleSize().center(), .z = zOrder::dialog, .name = "iconTip"});
    flash(label, kStaySeconds, nullptr);
    // The text and the icon flash for the same time, so the icon's last step can remove the panel
    // with both on it.
    flash(sign, kStaySeconds, act::call([panel] { panel->removeFromParent(); }));
}

void TipsHelper::makeSuccessFloatTips(const std::string& text) {
    makeFailuerFloatTips(text, "common_save_info_success_icon.png");
}

void TipsHelper::makeClipTips(const std::string& text) {
    auto* bar = create<NineSlice>("common_broadcast_back.png", Size(visibleSize().width, kBroadcastWindow.height),
                                  Rect(0, 4, 960, 4));
    bar->setName("broadcast");
    // On a bar 960 wide the window starts at 170, and the icon ends 28 before it, at 142.
    const float windowX = (bar->width() - kBroadcastWindow.width) / 2;
    const Vec2 start = kBroadcastWindow.at(anchor::right);
    bar->add(create<Sprite>("common_broadcast_icon.png"), {.at = {windowX - 28, start.y}, .anchor = anchor::right});
    auto* window = bar->add(create<Node>(), {.at = {windowX, 0}, .size = kBroadcastWindow});
    window->setClip(Clip::Rectangle);

    Label* label =
        window->add(makeLabel(text, 24, {255, 223, 93}, Align::Center), {.at = start, .anchor = anchor::left});
    const Vec2 end(-label->width(), start.y);
    // The text travels the window's width plus its own, from just outside the right edge to just
    // outside the left. A text 280 wide covers 900 at 100 per second, which takes 9 seconds.
    const float passSeconds = (start.x - end.x) / kBroadcastSpeed;
    // Both ends of the way are clipped, so the jump back to the start is not seen.
    label->run(act::sequence(act::moveTo(passSeconds, end), act::place(start), act::moveTo(passSeconds, end)));
    // The bar is 66 high and comes down 70, so it rests 4 below the edge. It stays for both passes
    // and a little longer.
    slideInFromTop(bar, zOrder::dialog, 70, 0.1f, 2 * passSeconds + 0.2f);
}

void TipsHelper::makePopTips(const std::string& text, Vec2 position, Node* parent, float width,
                             PopDirection direction) {
    WeakPtr<Node>& popNode = shared<TipsState>().popNode;
    if (popNode)
        popNode->removeFromParent();
    popNode = parent->add(create<Node>(), {.at = position, .z = zOrder::dialog, .name = "popTip"});

    // By direction: the way from the point to the box, and the turn that makes the pointer face back.
    constexpr std::pair<Vec2, float> kSides[] = {{{0, 1}, 0}, {{0, -1}, 180}, {{-1, 0}, -90}, {{1, 0}, 90}};
    // The directions index this table, so their values and its rows must keep the same order.
    const auto& [outwards, angle] = kSides[static_cast<int>(direction)];
    auto* pointer = popNode->add(create<Sprite>("table_tipbubble_triangle.png"), {.anchor = anchor::bottom});
    pointer->setRotation(angle);
    // The box overlaps the pointer by 5 and is anchored on the side that faces the point. With a
    // pointer 20 high, Above puts the middle of the box's bottom edge at (0, 15), and Left puts
    // the middle of its right edge at (-15, 0).
    popNode->add(makePopBox(text, width),
                 {.at = outwards * (pointer->height() - kPointerOverlap), .anchor = anchor::center - outwards / 2});
    flash(popNode, 1);
}

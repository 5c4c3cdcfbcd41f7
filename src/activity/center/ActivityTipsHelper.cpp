/*
 * Shows queued tips one at a time on a strip that slides in from the top edge. makeTips appends a
 * tip and starts the show when idle; checkTips builds the strip for the front tip, with a progress
 * bar below the target or a button to the activity center otherwise. A timer then calls endTip,
 * which drops the strip and its tip and goes on to the next. The front tip stays in the queue
 * while it is on screen, and m_busy stays set until the queue has run empty.
 */
#include "activity/center/ActivityTipsHelper.h"

#include "activity/center/ActivityCenterDlg.h"
#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "ui/ZOrder.h"
#include "ui/widgets/Makers.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kStaySeconds = 3.5f;

// Both sides together: a centred strip leaves 80 free on each.
constexpr float kStripMargins = 160;
constexpr float kTitleX = 90;
constexpr float kIconX = 50;
/// From the strip's right edge, the room that the bar or the button takes, with a gap before it.
constexpr float kRightPartWidth = 205;
constexpr float kStripPadding = 49;
constexpr Color kTitleColor{67, 138, 129};

constexpr float kBarWidth = 124;
/// From the strip's right edge.
constexpr float kBarX = 160;
constexpr float kBarFillInset = 4;
constexpr float kBarTextX = 98;
constexpr Color kBarTextColor{235, 231, 216};

constexpr Size kButtonSize{150, 54};
constexpr float kButtonX = 120;
constexpr float kButtonDrop = 3;
constexpr float kButtonTitleRise = 3;

// The title wraps in what the icon and the right part leave over: on a screen 1280 wide, 1280 -
// 160 - 90 - 205 = 825.
Label* makeTitle(const std::string& text) {
    const float width = visibleSize().width - kStripMargins - kTitleX - kRightPartWidth;
    return makeWrappedLabel(text, 28, kTitleColor, width);
}

// The title has to exist first, because its wrapped height sets the strip's: a title 70 high makes
// a strip of 119.
NineSlice* makeStrip(Label* title) {
    auto* strip = create<NineSlice>(
        "waikuang.png", Size(visibleSize().width - kStripMargins, title->height() + kStripPadding), Rect(20, 20, 5, 5));
    strip->setName("activityTip");
    const float middle = strip->height() / 2;
    strip->add(title, {.at = {kTitleX, middle}, .anchor = anchor::left, .name = "title"});
    strip->add(create<Sprite>("activity_tips_icon.png"), {.at = {kIconX, middle}});
    return strip;
}

// Expects a ratio from 0 to just under 1, which checkTips ensures. At 0.25 the fill is 31 of the
// bar's 124 wide.
void addProgressBar(Node* strip, const ActivityTipsData& tip, float ratio) {
    const float right = strip->width(), middle = strip->height() / 2;
    // Made without a size, since the height is taken from the image's own frame, which is known
    // only once the sprite exists.
    auto* back = create<NineSlice>("activity_tips_progresss_bk.png", Size(), Rect(15, 0, 11, 34));
    back->setSize({kBarWidth, back->frame().size().height});
    strip->add(back, {.at = {right - kBarX, middle}, .anchor = anchor::left, .name = "progress"});
    auto* fill = create<NineSlice>("activity_tips_progresss.png", Size(), Rect(15, 0, 3, 26));
    fill->setSize({ratio * kBarWidth, fill->frame().size().height});
    strip->add(fill, {.at = {right - kBarX + kBarFillInset, middle + 1}, .anchor = anchor::left, .name = "fill"});
    strip->add(makeLabel(fmt::format("{}/{}", tip.count, tip.target), 20, kBarTextColor, Align::Center),
               {.at = {right - kBarTextX, middle}});
}

void addCenterButton(Node* strip) {
    auto* button = create<ButtonEx>("bt_bg_3_green.png", "bt_bg_3_green_s.png", "bt_bg_3_green_s.png");
    button->setNineSlice(Rect(30, 0, 7, 54));
    button->setSize(kButtonSize);
    button->add(makeLabel(tr("freechip.goto_activity_button_label"), 28, ink::caption, Align::Center),
                {.at = {kButtonSize.width / 2, kButtonSize.height / 2 + kButtonTitleRise}, .z = 1});
    // Names no tab, so the center opens without one being asked for.
    button->setCallBack([] { ActivityCenterDlg::open(); });
    strip->add(button, {.at = {strip->width() - kButtonX, strip->height() / 2 - kButtonDrop}, .name = "goto_activity"});
}

} // namespace

ActivityTipsHelper& ActivityTipsHelper::getInstance() {
    return engine::shared<ActivityTipsHelper>();
}

void ActivityTipsHelper::makeTips(const std::string& text, std::int32_t count, std::int32_t target) {
    // Queued before the check, because checkTips shows whatever is at the front. While another tip
    // is on screen, this one waits for endTip to reach it.
    m_tips.push_back({text, count, target});
    if (!m_busy)
        checkTips();
}

void ActivityTipsHelper::checkTips() {
    if (m_tips.empty()) {
        m_busy = false;
        return;
    }
    m_busy = true;
    // The reference holds throughout, as the front is popped only in endTip.
    const ActivityTipsData& tip = m_tips.front();
    NineSlice* strip = makeStrip(makeTitle(tip.text));
    // A target of 0 is reached at once.
    const float ratio = tip.target != 0 ? static_cast<float>(tip.count) / static_cast<float>(tip.target) : 1;
    // 3 of 10 gives 0.3 and a bar. 10 of 10 gives the button, as does a count that has run past
    // its target or a negative ratio.
    if (ratio >= 0 && ratio < 1)
        addProgressBar(strip, tip, ratio);
    else
        addCenterButton(strip);

    // This reference keeps the strip alive even when there is no running scene to add it to, so
    // the steps below and endTip can still use it.
    m_strip = strip;
    // With its bottom on the screen's top edge the strip starts out of sight; moving down by its
    // own height brings it fully in, and the same distance hides it again.
    if (Scene* scene = runningScene())
        scene->add(strip, {.at = visibleSize().at(anchor::top), .anchor = anchor::bottom, .z = zOrder::toast});
    strip->run(act::sequence(act::moveBy(kSlideSeconds, {0, -strip->height()}), act::delay(kStaySeconds),
                             act::moveBy(kSlideSeconds, {0, strip->height()})));
    // Adds up to the same 3.9 seconds as the strip's actions: 0.2 in, 3.5 still and 0.2 out. Both
    // are built from the same constants and have to stay equal, or the strip would vanish early or
    // linger.
    m_timers.once("end", 2 * kSlideSeconds + kStaySeconds, [this] { endTip(); });
}

void ActivityTipsHelper::clear() {
    // A pending endTip would pop from the queue emptied below, so the timer has to go too.
    m_timers.cancelAll();
    if (m_strip)
        m_strip->removeFromParent();
    m_strip = nullptr;
    m_tips.clear();
    m_busy = false;
}

// Runs only while a tip is being shown, so the queue has a front to pop. m_busy is left set for
// checkTips, which clears it if nothing waits.
void ActivityTipsHelper::endTip() {
    if (m_strip)
        m_strip->removeFromParent();
    m_strip = nullptr;
    m_tips.pop_front();
    checkTips();
}

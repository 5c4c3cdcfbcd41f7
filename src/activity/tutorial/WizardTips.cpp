/*
 * Builds a bubble from three pictures and plays it open and shut. The make functions create the
 * tip and add it to the parent, if there is one; then showVertical or showHorizontal sizes the
 * layer, puts its anchor on the point's side and lays the parts out from there. Both end in
 * animate, which runs a separate timeline on each part. The timelines are tied together only by
 * their delays, so a change to one has to be matched in the others.
 */
#include "activity/tutorial/WizardTips.h"

#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

void anchorAt(Node& node, Vec2 anchor, Vec2 position) {
    node.setAnchor(anchor);
    node.setPosition(position);
}

/// Scales a node on the axes that `axes` has a 1 for.
struct Stretch {
    Vec2 axes;

    // An axis with a 1 gets the factor and an axis with a 0 stays at 1: for axes {0, 1}, a factor
    // of 0.01 gives (1, 0.01).
    Vec2 scale(float factor) const { return Vec2(1, 1) + axes * (factor - 1); }
    ActionPtr to(float seconds, float factor) const { return act::scaleTo(seconds, scale(factor).x, scale(factor).y); }
    void fold(Node& node, float factor) const {
        node.setScale(scale(factor).x, scale(factor).y);
        node.setVisible(false);
    }
};

} // namespace

WizardTips* WizardTips::make(const std::string& text, Vec2 position, Node* parent, float width, Callback callback) {
    auto* tip = create<WizardTips>(text, width, std::move(callback));
    return parent ? parent->add(tip, {.at = position, .z = 10000}) : tip;
}

WizardTips* WizardTips::makeVerticalTips(const std::string& text, Vec2 position, Node* parent, float width,
                                         PopDirection direction, float ratio, Callback callback) {
    WizardTips* tip = make(text, position, parent, width, std::move(callback));
    tip->showVertical(direction, ratio);
    return tip;
}

WizardTips* WizardTips::makeHorizontalTips(const std::string& text, Vec2 position, Node* parent, float width,
                                           PopDirection direction, float ratio, Callback callback) {
    WizardTips* tip = make(text, position, parent, width, std::move(callback));
    tip->showHorizontal(direction, ratio);
    return tip;
}

bool WizardTips::init(const std::string& text, float width, Callback callback) {
    m_callback = std::move(callback);
    // The anchor has to count, because the show methods use it to put the point's side of the
    // layer at the tip's position.
    setIgnoresAnchor(false);

    const TextStyle style{.font = localFont(),
                          .size = 24,
                          .box = {width - 24, 0},
                          .align = Align::Center,
                          .shadowColor = {222, 223, 225},
                          .shadowOffset = {0, -2}};
    auto* label = create<Label>(text, style, Color(70, 70, 70));
    m_point = add(create<Sprite>("wizard_tip_point.png"), {.z = 3});
    m_bar = add(create<Sprite>("wizard_tip_bar.png"), {.z = 3});
    // There are pictures for one, two and three lines, and longer texts take the third. The label
    // is made first because its line count picks the picture and its height may stretch it.
    m_bubble =
        add(create<NineSlice>(fmt::format("wizard_tip_bubble{}.png", std::clamp(label->lineCount(), 1, 3))), {.z = 3});
    m_bubble->setSize({width, std::max(m_bubble->height(), label->height() + 12)});
    m_bubble->add(label, {.at = m_bubble->size().center(), .z = 4});
    return true;
}

void WizardTips::showVertical(PopDirection direction, float ratio) {
    const bool down = direction == PopDirection::Down;
    const float gap = down ? 20 : direction == PopDirection::Up ? 22 : 36;
    const Size bubble = m_bubble->size();
    if (down || direction == PopDirection::Up) {
        setSize({bubble.width, bubble.height + m_point->height() + gap});
        setAnchor({ratio, down ? 1 : 0});
        // Measures from the edge where the point sits, so both directions share the layout below.
        // At height 100, a distance of 10 is y 90 for Down and y 10 for Up.
        const auto fromPointSide = [&](float distance) {
            return Vec2(ratio * width(), down ? height() - distance : distance);
        };
        m_point->setPosition(fromPointSide(m_point->height() / 2));
        // The bar is anchored at its end on the point's centre, so scaling makes it grow away from
        // the point.
        anchorAt(*m_bar, down ? anchor::top : anchor::bottom, m_point->position());
        // The bubble lies flush with the far edge. Using the ratio for both anchor and position
        // keeps it within the layer, and makes it unfold from the bar's line.
        anchorAt(*m_bubble, {ratio, 0.5}, fromPointSide(height() - bubble.height / 2));
    }
    // The bar grows to the gap plus the bubble's height: a bar picture 10 high, with a gap of 20
    // and a bubble of 60, is scaled by 8.
    animate({0, 1}, (gap + bubble.height) / m_bar->height(), 2.5f);
}

void WizardTips::showHorizontal(PopDirection direction, float ratio) {
    constexpr float kGap = 24;
    const bool left = direction == PopDirection::Left;
    const Size bubble = m_bubble->size();
    if (left || direction == PopDirection::Right) {
        setSize({bubble.width + m_point->width() + kGap, bubble.height});
        setAnchor({left ? 1 : 0, ratio});
        // As in showVertical, but along x: the distance runs from the right edge for Left and from
        // the left edge for Right.
        const auto fromPointSide = [&](float distance) {
            return Vec2(left ? width() - distance : distance, ratio * height());
        };
        m_point->setPosition(fromPointSide(m_point->width() / 2));
        anchorAt(*m_bar, left ? anchor::right : anchor::left, m_point->position());
        anchorAt(*m_bubble, {0.5, ratio}, fromPointSide(width() - bubble.width / 2));
    }
    animate({1, 0}, (bubble.width + kGap) / m_bar->width(), 3.5f);
}

void WizardTips::animate(Vec2 along, float barScale, float stay) {
    using namespace act;
    const Stretch point{{1, 1}};
    point.fold(*m_point, 0.01f);
    // The parts open in the order point, bar, bubble and close in reverse. With a stay of 2.5 the
    // bubble is gone at 3.8 s, the bar at 3.9 and the point at 4.0. The callback hangs on the
    // point because its timeline ends last.
    m_point->run(sequence(delay(0.5f), show(), point.to(0.1f, 1), delay(stay + 0.8f), point.to(0.1f, 0.01f), hide(),
                          m_callback ? call(m_callback) : nullptr));

    const Stretch bar{along};
    bar.fold(*m_bar, 0.01f);
    m_bar->run(sequence(delay(0.6f), show(), bar.to(0.1f, barScale), delay(stay + 0.6f), bar.to(0.1f, 0.01f), hide()));

    // The axes are swapped, so the bubble unfolds across the bar: a vertical bar has {0, 1} and
    // its bubble {1, 0}.
    const Stretch bubble{{along.y, along.x}};
    bubble.fold(*m_bubble, 0.001f);
    // It overshoots to 1.1 before settling at 1, and closes the same way backwards.
    m_bubble->run(sequence(delay(0.7f), show(), bubble.to(0.25f, 1.1f), bubble.to(0.05f, 1), delay(stay),
                           bubble.to(0.05f, 1.1f), bubble.to(0.25f, 0.001f), hide()));
}

/*
 * Lays out one entry per award in a bubble just wide enough for them, and takes the bubble away
 * again. Building fails if there are no awards or the layout lacks a needed part. The timer
 * started on entering the scene and a touch that ends outside both lead to hide.
 */
#include "task/TaskTip.h"

#include "app/Numbers.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "task/TaskItem.h"

using namespace engine;

namespace NewTask {

namespace {

constexpr float kMargins = 12;
constexpr float kArrowY = 3;
constexpr float kSecondsShown = 2;

} // namespace

bool TaskTip::init(const std::vector<AwardData>& awards) {
    // The empty list is turned away here because createWithData takes the first award without
    // checking.
    return !awards.empty() && initWithData(awards);
}

bool TaskTip::initWithData(const std::vector<AwardData>& awards) {
    Node::init();
    return createWithData(awards);
}

bool TaskTip::createWithData(const std::vector<AwardData>& awards) {
    Layout* file = loadLayout("views/tipNode.csb");
    m_main = file->find("Main");
    Node* entry = m_main ? m_main->find("item") : nullptr;
    Node* arrow = m_main ? m_main->find("arrow") : nullptr;
    if (!entry || !arrow)
        return false;
    add(m_main, {.at = {0, 0}, .anchor = anchor::bottomLeft});

    // The entries stand side by side, within a margin on either side.
    const Size entrySize = entry->size();
    // Three awards with entries 80 wide give 3 * 80 + 12 = 252, and the arrow below lands in the
    // middle at 126.
    const Size size(static_cast<float>(awards.size()) * entrySize.width + kMargins, entrySize.height);
    setSize(size);
    m_main->setSize(size);
    arrow->setPosition({size.width / 2, kArrowY});
    // The layout's own entry serves the first award and is the pattern for the rest, so the loop
    // starts at 1.
    setItemData(*entry, awards.front());
    for (std::size_t index = 1; index < awards.size(); ++index) {
        Node* copy = m_main->add(entry->clone(),
                                 {.at = entry->position() + Vec2(static_cast<float>(index) * entrySize.width, 0)});
        setItemData(*copy, awards[index]);
    }

    // Accepting each touch as it begins is what brings its end here. It is not swallowed, so nodes
    // beneath can still react to it.
    setTouchListener({.began = [](const Touch&) { return true; },
                      .ended = [this](const Touch& touch) { hideUnlessInside(touch); },
                      .cancelled = [this](const Touch& touch) { hideUnlessInside(touch); },
                      .swallow = false});
    return true;
}

void TaskTip::setItemData(Node& entry, const AwardData& award) {
    if (auto* image = entry.find<Sprite>("image"))
        showAwardPicture(*image, award, Difficulty{});
    if (auto* name = entry.find<Label>("name"))
        name->setText(award.description);
}

void TaskTip::hideUnlessInside(const Touch& touch) {
    if (!m_main->containsWorld(touch.location))
        hide();
}

void TaskTip::hide() {
    // Removal, or the callback, may drop the last reference to the tip, so this one keeps it alive
    // until the method returns.
    const RefPtr kept(this);
    notify(closeCallback);
    removeFromParent();
}

void TaskTip::onEnter() {
    Node::onEnter();
    timers().once(makeTimerRandomName(), kSecondsShown, [this] { hide(); });
}

} // namespace NewTask

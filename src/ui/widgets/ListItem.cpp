/*
 * Unfolds a row by sliding its detail node below the base part and resizing the row to match. The
 * detail hangs in the base node, and that in the background button, so raising the base carries
 * the detail along. showDetailInfo and hideDetailInfo set the state and hand a move to
 * slideDetail, while followDetail derives the row's height from wherever the detail is at each
 * step.
 */
#include "ui/widgets/ListItem.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/ListView.h"

using namespace engine;

namespace {

constexpr int kButtonTag = 100;
constexpr int kMoveTag = 1;
constexpr int kResizeTag = 2;
constexpr float kUnfoldSeconds = 0.23f;
constexpr float kFoldSeconds = 0.15f;

} // namespace

bool ListItem::init(float width, float height, bool expandable) {
    Layout::init({width, height});
    setTouchEnabled(true);
    m_baseHeight = height;
    m_expandEnable = expandable;
    if (expandable)
        CreateItem();
    return true;
}

void ListItem::CreateItem() {
    m_containerButton = add(create<Button>("friend_itembg.png", "friend_itembg2.png"), {.tag = kButtonTag});
    m_containerButton->setNineSlice();
    // Pinned to the row, the button grows and shrinks with it.
    m_containerButton->setPin(kFillParent);
    m_containerButton->setOnTouch([this](TouchPhase phase) { onBtnTouched(phase); });
    m_baseNode = m_containerButton->add(create<Node>(), {.size = size()});
    m_detailNode = m_baseNode->add(create<Node>(), {.size = {width(), 20}, .hidden = true});
}

void ListItem::AddBaseInfo(Node* node, const Placement& placement) {
    (m_baseNode ? m_baseNode : this)->add(node, placement);
}

void ListItem::AddDetailInfo(Node* node, const Placement& placement) {
    if (m_detailNode)
        m_detailNode->add(node, placement);
}

void ListItem::setBaseHeight(float height) {
    m_baseHeight = height;
    if (m_baseNode)
        m_baseNode->setSize({width(), height});
    followDetail();
}

void ListItem::setExpandHeight(float height) {
    // A part that is already open does not move: the next showDetailInfo slides to the new height.
    m_expandHeight = height;
    if (m_detailNode)
        m_detailNode->setSize({width(), height});
}

float ListItem::showDetailInfo() {
    if (!m_expandEnable || !m_detailNode)
        return 0;
    m_expandState = ExpandState::Unfolding;
    slideDetail(act::backOut(act::moveTo(0.2f, {0, -m_expandHeight})), kUnfoldSeconds, [this] {
        m_expandState = ExpandState::Unfolded;
        ItemDetailsFadeIn();
    });
    return kUnfoldSeconds;
}

float ListItem::hideDetailInfo() {
    if (!isOpen())
        return 0;
    m_expandState = ExpandState::Folding;
    // The detail stays hidden for the whole fold and shows again only when an unfold has ended.
    m_detailNode->setVisible(false);
    slideDetail(act::moveTo(0.1f, {}), kFoldSeconds, [this] { m_expandState = ExpandState::Folded; });
    return kFoldSeconds;
}

void ListItem::ItemDetailsFadeIn() {
    m_detailNode->setVisible(true);
    m_detailNode->setOpacity(150);
    m_detailNode->run(act::fadeIn(kUnfoldSeconds));
}

void ListItem::slideDetail(ActionPtr move, float seconds, std::function<void()> done) {
    // Stopping the old resize also drops its pending done, so a fold that interrupts an unfold is
    // not marked Unfolded later.
    m_detailNode->stopAction(kMoveTag);
    m_detailNode->stopAction(kResizeTag);
    m_detailNode->run(std::move(move), kMoveTag);
    // The tween outlasts the move, 0.23 seconds against 0.2 and 0.15 against 0.1, so its last step
    // reads the final position.
    const ActionPtr resize = act::tween(seconds, 0, 1, [this](float) { followDetail(); });
    m_detailNode->run(act::sequence(resize, act::call(std::move(done))), kResizeTag);
}

void ListItem::followDetail() {
    // The detail's y is 0 when folded and negative when open. With a base of 80 and the detail at
    // -60, the row is 140 high and the base is raised by 60, which keeps it at the row's top.
    const float opened = m_detailNode ? -m_detailNode->position().y : 0;
    setSize({width(), m_baseHeight + opened});
    if (m_baseNode)
        m_baseNode->setY(opened);
    // Left to its own next step, the list would lag a frame behind and the base part would shake.
    if (auto* list = dynamic_cast<ListView*>(parent() ? parent()->parent() : nullptr))
        list->arrange();
}

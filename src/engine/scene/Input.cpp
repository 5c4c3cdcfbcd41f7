/*
 * Turns raw input into calls on the nodes of the shown scene. A touch is offered to nodes as it
 * begins, those that accept become `m_claimants`, and only they hear of its moves and its end.
 * Handlers may cancel touches, move the focus or change the scene, so loops run over copies that
 * hold references and check again before each call. After a change of scene, `sceneChanged` and
 * then `frameStarted` set the time before which `touchBegan` accepts nothing.
 */
#include "engine/scene/Input.h"

#include "engine/core/Clock.h"
#include "engine/core/PlayerInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>

namespace engine {
namespace {

Node::Children shownTopmostFirst(bool (Node::*wanted)() const) {
    Node::Children nodes;
    if (Scene* scene = director().shownScene())
        scene->forEachInTree(
            [&](Node& node) {
                if ((node.*wanted)())
                    nodes.push_back(&node);
            },
            true);
    std::ranges::reverse(nodes);
    return nodes;
}

bool holds(const Node::Children& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &RefPtr<Node>::get) != nodes.end();
}

} // namespace

void Input::touchBegan(Vec2 location) {
    // A touch still under way is called off first, even when the new one is then ignored. In that
    // case there are no claimants, so its moves and its end reach nobody.
    touchCancelled();
    if (!isSettled())
        return;
    const AnsweringInput answering(engine::clock().now());
    if (m_focus && !m_focus->containsWorld(location))
        setFocus(nullptr);
    m_touch = {location, location, location};
    m_presentAtStart = shownTopmostFirst(&Node::isTouchEnabled);
    const Node* swallower = nullptr;
    for (Node* node : Node::Children(m_presentAtStart)) {
        // Once a node has swallowed the touch, only nodes around it that watch touches inside them
        // are still asked: a list hears of a touch that its button took, but a node behind both
        // does not.
        if (swallower && !(node->watchesTouchesInside() && swallower->isBelow(node)))
            continue;
        const auto canBeTouched = [&] { return node->isTouchEnabled() && node->isShown(); };
        if (!canBeTouched() || node->isClippedAt(location) || !node->onTouchBegan(m_touch))
            continue;
        m_claimants.push_back(node);
        // Its own handler may have hidden or disabled the node. It has accepted the touch by then,
        // so it is told of the cancelling, and it can still swallow the touch for the nodes
        // behind.
        if (!canBeTouched())
            cancelTouch(node);
        if (node->swallowsTouches() && !swallower)
            swallower = node;
    }
}

void Input::touchMoved(Vec2 location) {
    m_touch.previous = std::exchange(m_touch.location, location);
    for (Node* node : Node::Children(m_claimants))
        if (holds(m_claimants, node))
            node->onTouchMoved(m_touch);
}

void Input::touchEnded(Vec2 location) {
    const AnsweringInput answering(engine::clock().now());
    m_touch.previous = std::exchange(m_touch.location, location);
    // Judged before any handler runs: what one claimant opens does not rob the next.
    for (Node* node : Node::Children(m_claimants))
        if (node->losesTouchWhenCovered() && (!node->isShown() || isCovered(node)))
            cancelTouch(node);
    for (Node* node : Node::Children(m_claimants))
        if (giveUp(node))
            node->onTouchEnded(m_touch);
    m_presentAtStart.clear();
}

void Input::touchCancelled() {
    for (Node* node : Node::Children(m_claimants))
        cancelTouch(node);
    m_presentAtStart.clear();
}

void Input::cancelTouch(Node* node) {
    if (giveUp(node))
        node->onTouchCancelled(m_touch);
}

void Input::takeOverTouch(Node* node) {
    // Nodes inside the dragging one lose the touch, and so do those around it that only watch.
    // Other claimants keep it.
    for (Node* other : Node::Children(m_claimants))
        if (other->isBelow(node) || (other->watchesTouchesInside() && node->isBelow(other)))
            cancelTouch(other);
}

// True only for the call that really removes the claimant, so each acceptance is followed by one
// end or one cancel, not both.
bool Input::giveUp(Node* claimant) {
    return std::erase_if(m_claimants, [&](const auto& node) { return node.get() == claimant; }) > 0;
}

bool Input::isCovered(const Node* claimant) const {
    for (const Node* node : shownTopmostFirst(&Node::isTouchEnabled)) {
        if (node == claimant)
            break;
        // Only what has appeared since the touch began can cover: a dialog opened during the press
        // does, but a node already there then doesn't, even if it lies on top.
        if (node->swallowsTouches() && !holds(m_presentAtStart, node) && node->containsWorld(m_touch.location) &&
            !node->isClippedAt(m_touch.location))
            return true;
    }
    return false;
}

void Input::wheel(Vec2 location, float notches) {
    for (Node* topmost : shownTopmostFirst(&Node::isTouchEnabled)) {
        if (!topmost->containsWorld(location) || topmost->isClippedAt(location))
            continue;
        // A row's button passes the wheel up to its list; a dialog keeps it from the lists behind.
        for (Node* node = topmost; node; node = node->parent())
            if (node->isTouchEnabled() && node->onWheel(notches))
                return;
        if (topmost->swallowsTouches())
            return;
    }
}

void Input::keyPressed(Key key) {
    const AnsweringInput answering(engine::clock().now());
    if (const RefPtr<Node> focused = m_focus) {
        // Remembered so that the release isn't sent to other nodes when this press gives up the
        // focus: an Enter that closes a text field doesn't reach the scene as a lone release.
        m_keyTakenByFocus = key;
        KeyEvent event{key};
        focused->onKeyPressed(event);
    } else {
        dispatchKey(key, &Node::onKeyPressed);
    }
}

void Input::keyReleased(Key key) {
    // Any release clears the remembered key, and while a node has the focus no release is passed
    // on.
    if (std::exchange(m_keyTakenByFocus, std::nullopt) != key && !m_focus)
        dispatchKey(key, &Node::onKeyReleased);
}

void Input::dispatchKey(Key key, void (Node::*handler)(KeyEvent&)) {
    const AnsweringInput answering(engine::clock().now());
    KeyEvent event{key};
    for (Node* node : shownTopmostFirst(&Node::isKeyboardEnabled))
        if (!event.stopped && node->isKeyboardEnabled() && node->isRunning())
            (node->*handler)(event);
}

void Input::textTyped(const std::string& text) {
    if (m_focus)
        m_focus->onTextTyped(text);
}

void Input::setFocus(Node* node) {
    // The focus has already moved when the old node hears of its loss, so a focus set from that
    // handler stands. Setting the same node again tells it nothing.
    if (const RefPtr<Node> previous = std::exchange(m_focus, node); previous && previous.get() != node)
        previous->onFocusLost();
}

void Input::forget(Node* node) {
    cancelTouch(node);
    if (m_focus.get() == node)
        setFocus(nullptr);
}

void Input::sceneChanged(std::optional<double> ownInputTime) {
    touchCancelled();
    // Two changes before a frame is drawn: the new scene is the player's own only when both were.
    if (!m_sceneNotYetDrawn)
        m_changeAnswers = ownInputTime;
    else if (!ownInputTime || !m_changeAnswers)
        m_changeAnswers.reset();
    else
        m_changeAnswers = std::max(*ownInputTime, *m_changeAnswers);
    m_sceneNotYetDrawn = true;
}

void Input::frameStarted() {
    // Its first frame can take long to draw, and what the finger did meanwhile was not aimed at it.
    if (!std::exchange(m_sceneNotYetDrawn, false))
        return;
    const double now = engine::clock().now();
    // A touch at 10.0 s brought the scene: if this frame starts at 10.1 s, touches count from
    // 10.25 s, and if it starts at 10.6 s, at once. Had the scene come by itself, they would count
    // from 10.5 s and 11.0 s.
    const double settled =
        m_changeAnswers ? std::max(now, *m_changeAnswers + kDoubleTapSeconds) : now + kSceneSettleSeconds;
    // A touch still held back for an earlier change stays so.
    m_settledAt = std::max(m_settledAt, settled);
}

bool Input::isSettled() const {
    // Until the frame after a change has started, nothing counts, whatever `m_settledAt` says,
    // because it still belongs to an earlier change.
    return !m_sceneNotYetDrawn && engine::clock().now() >= m_settledAt;
}

} // namespace engine

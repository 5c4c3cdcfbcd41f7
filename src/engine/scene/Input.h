#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Hands the finger, the wheel and the keys to the shown nodes, topmost first.
class Input {
public:
    /// A screen that has come by itself in place of another acts on no touch that begins sooner than this after it:
    /// seeing the change and moving a finger to what it brought take a player longer, so such a touch was aimed at
    /// the screen before.
    static constexpr double kSceneSettleSeconds = 0.4;
    /// A screen that the player's own touch or key brought expects the next touch, unless it is the second of a double
    /// tap: one that begins this soon after the touch or key that brought it was still aimed at the screen before.
    static constexpr double kDoubleTapSeconds = 0.25;
    /// A change of scene is the player's own when it answers the player's touch or key (`inputBeingAnswered`), and
    /// comes no later than this after it: at once, or after the short animation or pause that the touch began.
    static constexpr double kOwnChangeSeconds = 0.5;

    /// A touch that begins while the shown scene is settling counts for nothing, to its end.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    /// Tells every claimant that the touch is off.
    void touchCancelled();
    /// Takes the touch from that node, if it holds it.
    void cancelTouch(Node* node);
    /// For a node that starts dragging: cancels the touch for the nodes inside it and the lists around it.
    void takeOverTouch(Node* node);

    void wheel(Vec2 location, float notches);

    void keyPressed(Key key);
    void keyReleased(Key key);
    void textTyped(const std::string& text);

    /// The node with the focus gets all keys and typed text. A touch outside it, or its leaving, takes the focus away.
    void setFocus(Node* node);
    Node* focus() const { return m_focus; }

    /// For a node that leaves the stage.
    void forget(Node* node);

    /// For the screen coming to show another scene: the touch under way ends. When the change was the player's own,
    /// made for the touch or key of `ownInputTime`, no touch counts that begins before the new scene is on screen or
    /// within `kDoubleTapSeconds` of that input; otherwise none until the new scene has been on screen for
    /// `kSceneSettleSeconds`.
    void sceneChanged(std::optional<double> ownInputTime = std::nullopt);
    /// At the start of each frame. The frame before has been drawn: a scene that it brought is on screen now.
    void frameStarted();
    /// Whether a touch that began now would count.
    bool isSettled() const;

private:
    bool giveUp(Node* claimant);
    bool isCovered(const Node* claimant) const;
    void dispatchKey(Key key, void (Node::*handler)(KeyEvent&));

    Touch m_touch;
    Node::Children m_claimants;
    Node::Children m_presentAtStart;
    RefPtr<Node> m_focus;
    std::optional<Key> m_keyTakenByFocus;
    double m_settledAt = 0;
    bool m_sceneNotYetDrawn = false;
    // Of the changes since the last frame was drawn: the latest input that they answered, or none when one of them
    // came by itself.
    std::optional<double> m_changeAnswers;
};

inline Input& input() {
    return shared<Input>();
}

} // namespace engine

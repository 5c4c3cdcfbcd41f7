#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"

/// The tutorial's speech bubble: a point, a bar that grows from it, and the text. It comes and goes by itself, in 4 s
/// (vertical) or 5 s (horizontal), and then stays unseen until `hideTips`. Its position is that of the point.
class WizardTips : public engine::Layer {
public:
    /// Where the bubble opens, seen from the point.
    enum class PopDirection { Down, Up, Right, Left };
    /// Called when the point has gone.
    using Callback = std::function<void()>;

    /// `ratio` is where the point sits along the bubble's side. Without a parent the caller adds and places the tip.
    static WizardTips* makeVerticalTips(const std::string& text, engine::Vec2 position, Node* parent, float width,
                                        PopDirection direction, float ratio, Callback callback = {});
    static WizardTips* makeHorizontalTips(const std::string& text, engine::Vec2 position, Node* parent, float width,
                                          PopDirection direction, float ratio, Callback callback = {});

    bool init(const std::string& text, float width, Callback callback);
    void showVertical(PopDirection direction, float ratio);
    void showHorizontal(PopDirection direction, float ratio);
    void hideTips() { removeFromParent(); }

private:
    static WizardTips* make(const std::string& text, engine::Vec2 position, Node* parent, float width,
                            Callback callback);
    /// `along` is the unit of the bar's axis; the bubble stays open for `stay` seconds.
    void animate(engine::Vec2 along, float barScale, float stay);

    engine::NineSlice* m_bubble = nullptr;
    engine::Sprite* m_point = nullptr;
    engine::Sprite* m_bar = nullptr;
    Callback m_callback;
};

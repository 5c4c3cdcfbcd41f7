#pragma once

#include "engine/core/Events.h"
#include "engine/core/Geometry.h"
#include "engine/core/Notify.h"
#include "engine/core/Ref.h"
#include "engine/core/Timers.h"
#include "engine/scene/Touch.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Action;
class DrawList;
struct Paint;
using ActionPtr = std::shared_ptr<Action>;

/// An optional point or size that can be written as `{x, y}`.
template <class Pair>
struct OptionalPair : std::optional<Pair> {
    OptionalPair() = default;
    OptionalPair(Pair pair) : std::optional<Pair>(pair) {}
    OptionalPair(Number auto first, Number auto second) : OptionalPair(Pair(first, second)) {}
};

/// What to set on a child as it is added; the rest stays as it is. An anchor given here counts, also for a layer.
struct Placement {
    OptionalPair<Vec2> at;
    OptionalPair<Vec2> anchor;
    OptionalPair<Size> size;
    std::optional<float> scale;
    std::optional<int> z;
    std::optional<int> tag;
    std::string name;
    bool hidden = false;
};

/// A point or size that follows the parent: a share of the parent's size, plus points.
struct Relative {
    Vec2 share;
    Vec2 offset;

    Vec2 within(Size parent) const { return parent.at(share) + offset; }
};

/// Ties a node to its parent's edges, or to shares of its size. Applied on adding and whenever the parent is resized.
struct Pin {
    std::optional<Relative> at;
    std::optional<Relative> size;
};

/// The shape, within a node's size, outside which neither it nor its children are drawn or touched.
enum class Clip { None, Rectangle, Ellipse };

/// One thing in a scene's tree. It owns its children, and its actions, timers and listeners end with it.
///     auto* icon = panel->add(create<Sprite>("icon.png"), {.at = {40, 30}, .z = 2, .name = "icon"});
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    using Children = std::vector<RefPtr<Node>>;

    Node();
    ~Node() override;
    bool init() { return true; }

    // The tree

    /// Returns the child, which may be null. One that has another parent is taken from there.
    template <class T>
    T* add(T* child, const Placement& placement = {}) {
        addChild(child, placement);
        return child;
    }
    /// Stops the actions and timers of the whole subtree.
    void removeFromParent();
    /// Leaves actions and timers waiting until the node is on stage again.
    void detach();
    void removeAllChildren();
    /// Remove that child, if there is one.
    void removeChild(std::string_view name);
    void removeChild(int tag);

    Node* parent() const { return m_parent; }
    bool isBelow(const Node* ancestor) const {
        return m_parent && (m_parent == ancestor || m_parent->isBelow(ancestor));
    }
    /// In drawing order. Copy it to add or remove children on the way.
    const Children& children() const { return m_children; }
    /// The first child of that name or tag; null when there is none or it is no T.
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(childTagged(tag));
    }
    /// Likewise, anywhere below: children before their children. "Panel/Text" looks for "Text" below "Panel".
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(descendant(path));
    }
    /// As `find`, for a node that must be there. Never null: a missing one is reported, and a blank T stands in.
    template <class T = Node>
    T* require(std::string_view path) {
        if (T* found = find<T>(path))
            return found;
        const RefPtr<T> blank = makeRef<T>();
        if constexpr (requires { blank->init(); })
            blank->init();
        adoptBlank(blank, path);
        return blank;
    }
    /// Visits this node and all below it, back to front. With `visibleOnly`, hidden subtrees are passed over.
    void forEachInTree(const std::function<void(Node&)>& visitor, bool visibleOnly = false);

    /// A copy of this node and its children, without actions, timers or listeners.
    Node* clone() const;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int z() const { return m_z; }
    /// Among equal z, the node that got it last is on top.
    void setZ(int z);

    // Place and shape

    /// Where the anchor lies, from the parent's bottom left.
    Vec2 position() const { return m_pose.position; }
    void setPosition(Vec2 position) { m_pose.position = position; }
    void setX(float x) { m_pose.position.x = x; }
    void setY(float y) { m_pose.position.y = y; }
    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    void setSize(Size size);
    void setPin(const Pin& pin);
    /// In fractions of the size.
    Vec2 anchor() const { return m_pose.anchor; }
    void setAnchor(Vec2 anchor) { m_pose.anchor = anchor; }
    /// While ignored, the position is the bottom left corner's; scaling and turning still go about the anchor.
    void setIgnoresAnchor(bool ignores) { m_pose.ignoresAnchor = ignores; }
    float scale() const { return m_pose.scale.x; }
    Vec2 scaleXY() const { return m_pose.scale; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { m_pose.scale = {x, y}; }
    /// Scales so that the node shows at just that size.
    void stretchTo(Size size);
    /// Scales evenly so that the node just fits in that size.
    void fitInto(Size size);
    /// Clockwise, in degrees.
    float rotation() const { return m_pose.rotation; }
    void setRotation(float degrees) { m_pose.rotation = degrees; }
    /// Degrees about the X and the Y axis, shown as a narrowing: a card being turned over.
    Vec2 flip() const { return m_pose.flip; }
    void setFlip(Vec2 degrees) { m_pose.flip = degrees; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 toWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// The position, on the screen.
    Vec2 worldPosition() const;
    /// In the parent's space.
    Rect boundingBox() const { return toParent().apply(Rect({}, m_size)); }
    Rect worldBox() const { return toWorld().apply(Rect({}, m_size)); }
    bool containsWorld(Vec2 world) const { return Rect({}, m_size).contains(toLocal(world)); }
    /// Whether this node or one above it clips that point off.
    bool isClippedAt(Vec2 world) const;

    // Look

    bool isVisible() const { return m_look.visible; }
    void setVisible(bool visible) { m_look.visible = visible; }
    /// On stage, with no hidden node above it.
    bool isShown() const;
    int opacity() const { return m_look.color.a; }
    void setOpacity(int opacity);
    Color color() const { return m_look.color.withAlpha(255); }
    /// Tints the node. The colour's alpha is not used.
    void setColor(Color color) { m_look.color = color.withAlpha(opacity()); }
    /// Whether the children fade with this node. On, except for colour layers.
    void setCascadeOpacity(bool on) { m_look.cascadesOpacity = on; }
    bool cascadesOpacity() const { return m_look.cascadesOpacity; }
    /// Whether the children are tinted with this node. Off.
    void setCascadeColor(bool on) { m_look.cascadesColor = on; }
    /// Draws the subtree without colour.
    void setGrey(bool grey) { m_look.grey = grey; }
    /// Adds the node's light to what is behind it.
    void setAdditive(bool additive) { m_look.additive = additive; }
    void setClip(Clip clip) { m_look.clip = clip; }
    Clip clip() const { return m_look.clip; }

    /// Draws the subtree; `inherited` is the parent's space and what it passes down.
    void render(DrawList& list, const Paint& inherited);

    // Time

    /// Whether the node is in the scene that the screen shows.
    bool isRunning() const { return m_running; }
    /// Starts the action (see `act`), which waits while the node is off stage. Null is ignored.
    void run(ActionPtr action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const { return !m_actions.empty(); }
    /// Whether one of its actions changes it now; one that only waits does not.
    bool isChanging() const;
    /// These wait while the node is off stage.
    Timers& timers() { return m_timers; }
    /// Whether `update` is called on each frame on stage. Unlike a timer, this survives being removed and added.
    void setUpdating(bool updating);
    /// Called each time the node leaves the stage.
    void setOnExit(std::function<void()> callback) { m_onExit = std::move(callback); }
    /// Receives the values of `act::tween` by name.
    virtual void onTween(std::string_view /*key*/, float /*value*/) {}

    /// Custom-event listeners that last as long as the node, on stage or off.
    Subscriptions& subscriptions() { return m_subscriptions; }

    // Input. Only shown nodes get any.

    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Switching it off cancels a touch that the node holds.
    void setTouchEnabled(bool enabled);
    bool swallowsTouches() const { return m_swallowsTouches; }
    /// Whether a touch that this node claims is kept from the nodes behind it. On.
    void setSwallowTouches(bool swallow) { m_swallowsTouches = swallow; }
    /// Enables touch, with closures in place of the four `onTouch` overrides.
    void setTouchListener(TouchListener listener);
    bool isKeyboardEnabled() const { return m_keyboardEnabled; }
    void setKeyboardEnabled(bool enabled) { m_keyboardEnabled = enabled; }
    /// Enables keys, with a closure in place of `onKeyReleased`.
    void setKeyListener(std::function<void(KeyEvent&)> released);

    /// Offered every touch, wherever it is. Returns whether the node claims it, and so hears the rest of it.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// Whether a touch ends as cancelled when something that swallows has come over the node meanwhile.
    virtual bool losesTouchWhenCovered() const { return false; }
    /// Whether the node is offered a touch even though a node below it in the tree has swallowed it, as a list is.
    virtual bool watchesTouchesInside() const { return false; }
    /// Offered to touch-enabled nodes under the pointer; positive is away from the user. Returns whether it was used.
    virtual bool onWheel(float /*notches*/) { return false; }
    virtual void onKeyPressed(KeyEvent&) {}
    virtual void onKeyReleased(KeyEvent& event);
    /// While the node has the focus (see `Input`).
    virtual void onTextTyped(const std::string&) {}
    virtual void onFocusLost() {}

protected:
    /// Overrides call the base, which takes the children on or off stage.
    virtual void onEnter();
    virtual void onExit();
    virtual void onResize() {}
    virtual void update(float /*seconds*/) {}
    /// Whether an updating node has nothing to do until something else changes, as a list that only arranges its
    /// items. Frames run for such a node only while other work wants them, and each of them updates it.
    virtual bool isResting() const { return false; }
    /// Draws the node itself, in its own space.
    virtual void draw(DrawList&, const Paint&) {}
    /// A new node of this class with this class's own state; `clone` copies what all nodes have.
    virtual Node* cloneAlone() const { return create<Node>(); }

    /// Adds a piece of the node itself, such as a button's face. Parts are drawn over the node and under its children,
    /// and are not among `children()`.
    template <class T>
    T* addPart(T* part, const Placement& placement = {}) {
        attach(part, placement, m_parts);
        return part;
    }

private:
    friend class Director;

    struct Pose {
        Vec2 position;
        Vec2 anchor;
        bool ignoresAnchor = false;
        Vec2 scale{1, 1};
        float rotation = 0;
        Vec2 flip;
        Pin pin;
    };

    struct Look {
        Color color;
        bool visible = true;
        bool cascadesOpacity = true;
        bool cascadesColor = false;
        bool grey = false;
        bool additive = false;
        Clip clip = Clip::None;
    };

    struct RunningAction;

    void addChild(Node* child, const Placement& placement) { attach(child, placement, m_children); }
    void attach(Node* node, const Placement& placement, Children& list);
    void place(const Placement& placement);
    void applyPin();
    Children& siblings() const;
    Children partsAndChildren() const;
    template <class Self, class Below>
    void inDrawingOrder(Self self, Below below);
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    Node* descendant(std::string_view path) const;
    void adoptBlank(Node* blank, std::string_view path);

    void enter();
    void exit();
    void stopSubtree();
    bool needsStep() const { return m_updating || hasActions(); }
    /// Keeps the count of nodes that step, in this one's tree and above, after `needsStep` may have changed.
    void stepsChanged(bool stepped);
    void addStepping(int nodes);
    /// Those that need a step, in drawing order; trees where none does are passed over.
    void collectStepping(Children& stepping);
    void step(float seconds);

    Node* m_parent = nullptr;
    Children m_children;
    Children m_parts;
    bool m_isPart = false;
    std::string m_name;
    int m_tag = kNoTag;
    int m_z = 0;
    Size m_size;
    Pose m_pose;
    Look m_look;

    bool m_running = false;
    bool m_leaving = false;
    bool m_updating = false;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    /// How many nodes in this one's tree, itself among them, need a step.
    int m_steppingInTree = 0;
    Timers m_timers;
    Subscriptions m_subscriptions;
    std::function<void()> m_onExit;

    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_keyboardEnabled = false;
    std::shared_ptr<const TouchListener> m_touchListener;
    std::function<void(KeyEvent&)> m_keyListener;
};

} // namespace engine

/*
 * Keeps the scene tree and carries drawing, actions, timers and input through it. Attaching links
 * a node to its parent, places it, sorts it by z and, if the parent is on stage, enters it;
 * detaching runs the exit handlers, then unlinks. Each node counts the stepping nodes in its tree,
 * so a frame can pass over idle branches. Enter and exit handlers may change the tree, so the
 * walks that call them use copied lists.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/core/PlayerInput.h"
#include "engine/core/Problems.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Input.h"

#include <algorithm>

namespace engine {

// Shared with the copy that step walks, so stopped is still seen there after the entry has left
// m_actions.
struct Node::RunningAction {
    ActionPtr action;
    int tag;
    std::optional<double> answeredInput = inputBeingAnswered();
    double elapsed = 0;
    bool stopped = false;
};

namespace {

void insertByZ(Node::Children& list, RefPtr<Node> node) {
    // upper_bound goes past equal z, so the newest is on top: a 0 added to 0, 0, 5 lands third.
    const auto place = std::ranges::upper_bound(list, node->z(), {}, [](const auto& other) { return other->z(); });
    list.insert(place, std::move(node));
}

void eraseNode(Node::Children& list, const Node* node) {
    if (const auto found = std::ranges::find(list, node, &RefPtr<Node>::get); found != list.end())
        list.erase(found);
}

} // namespace

Node::Node() {
    // Off stage until it enters.
    m_timers.setPaused(true);
}

Node::~Node() {
    for (Node* node : partsAndChildren()) {
        node->m_parent = nullptr;
        // An action's closure may hold its own node, which would then never be freed.
        node->stopSubtree();
    }
}

void Node::attach(Node* node, const Placement& placement, Children& list) {
    if (!node)
        return;
    node->detach();
    node->m_parent = this;
    // The pin comes first so that an explicit placement overrides it, and both precede insertion,
    // which sorts by the z that place sets.
    node->applyPin();
    node->place(placement);
    node->m_isPart = &list == &m_parts;
    insertByZ(list, node);
    // Counted before entering, as onEnter may start actions that add themselves up the parent
    // chain; adding the total afterwards would count them twice.
    addStepping(node->m_steppingInTree);
    if (m_running)
        node->enter();
}

void Node::place(const Placement& placement) {
    if (placement.size)
        setSize(*placement.size);
    if (placement.at)
        setPosition(*placement.at);
    if (placement.anchor) {
        setAnchor(*placement.anchor);
        setIgnoresAnchor(false);
    }
    if (placement.scale)
        setScale(*placement.scale);
    m_z = placement.z.value_or(m_z);
    m_tag = placement.tag.value_or(m_tag);
    if (!placement.name.empty())
        m_name = placement.name;
    if (placement.hidden)
        setVisible(false);
}

void Node::removeFromParent() {
    if (!m_parent)
        return;
    detach();
    stopSubtree();
}

void Node::detach() {
    exit();
    // Checked only now, as an exit handler may have removed the node itself.
    if (m_parent) {
        m_parent->addStepping(-m_steppingInTree);
        eraseNode(siblings(), this);
    }
    m_parent = nullptr;
}

void Node::removeAllChildren() {
    // A copy, since each removal edits m_children; the parent check skips nodes that an exit
    // handler has moved away.
    for (Node* node : Children(m_children))
        if (node->m_parent == this)
            node->removeFromParent();
}

void Node::removeChild(std::string_view name) {
    if (Node* node = childNamed(name))
        node->removeFromParent();
}

void Node::removeChild(int tag) {
    if (Node* node = childTagged(tag))
        node->removeFromParent();
}

void Node::setZ(int z) {
    if (std::exchange(m_z, z) == z || !m_parent)
        return;
    eraseNode(siblings(), this);
    insertByZ(siblings(), this);
}

Node::Children& Node::siblings() const {
    return m_isPart ? m_parent->m_parts : m_parent->m_children;
}

// The copied references keep nodes alive and the loop valid while handlers add or remove others.
Node::Children Node::partsAndChildren() const {
    Children all = m_parts;
    all.insert(all.end(), m_children.begin(), m_children.end());
    return all;
}

// Children below z 0 come before the node and its parts: z -1, 0, 3 gives -1, self, parts, 0, 3.
// The lists are walked live, so callbacks must not add or remove nodes in them.
template <class Self, class Below>
void Node::inDrawingOrder(Self self, Below below) {
    std::size_t next = 0;
    for (; next < m_children.size() && m_children[next]->m_z < 0; ++next)
        below(*m_children[next]);
    self();
    for (const auto& part : m_parts)
        below(*part);
    for (; next < m_children.size(); ++next)
        below(*m_children[next]);
}

void Node::forEachInTree(const std::function<void(Node&)>& visitor, bool visibleOnly) {
    if (!visibleOnly || isVisible())
        inDrawingOrder([&] { visitor(*this); }, [&](Node& node) { node.forEachInTree(visitor, visibleOnly); });
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(m_children, [&](const auto& node) { return node->m_name == name; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::childTagged(int tag) const {
    const auto found = std::ranges::find_if(m_children, [&](const auto& node) { return node->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

// The rest of a path is sought below the first match only, never below another node of that name.
// Direct children win, then each branch is searched to its full depth, so a deep match under the
// first child beats a shallower one under the second. Parts are searched below but not returned
// themselves.
Node* Node::descendant(std::string_view path) const {
    if (const auto slash = path.find('/'); slash != path.npos) {
        const Node* first = descendant(path.substr(0, slash));
        return first ? first->descendant(path.substr(slash + 1)) : nullptr;
    }
    if (Node* direct = childNamed(path))
        return direct;
    for (const Children* list : {&m_children, &m_parts})
        for (const Node* node : *list)
            if (Node* found = node->descendant(path))
                return found;
    return nullptr;
}

void Node::adoptBlank(Node* blank, std::string_view path) {
    reportProblem("no fitting node \"" + std::string(path) + "\" below \"" + m_name + '"');
    // A hidden part owns the blank, so it stays out of children(), clones and the screen.
    addPart(create<Node>(), {.hidden = true})->add(blank);
}

Node* Node::clone() const {
    Node* copy = cloneAlone();
    copy->m_name = m_name;
    copy->m_tag = m_tag;
    copy->m_z = m_z;
    copy->m_pose = m_pose;
    copy->m_look = m_look;
    copy->m_touchEnabled = m_touchEnabled;
    copy->m_swallowsTouches = m_swallowsTouches;
    copy->setSize(m_size);
    for (const Node* node : m_children)
        copy->add(node->clone());
    return copy;
}

void Node::setSize(Size size) {
    if (std::exchange(m_size, size) == size)
        return;
    // Pins settle before onResize, so the hook sees parts and children at their new places.
    for (const Children* list : {&m_parts, &m_children})
        for (Node* node : *list)
            node->applyPin();
    onResize();
}

void Node::setPin(const Pin& pin) {
    m_pose.pin = pin;
    applyPin();
}

void Node::applyPin() {
    const Pin& pin = m_pose.pin;
    // With a share of {0.5, 1} and an offset of {0, -20}, a 200 by 100 parent gives (100, 80).
    if (m_parent && pin.at)
        setPosition(pin.at->within(m_parent->size()));
    if (m_parent && pin.size) {
        const Vec2 extent = pin.size->within(m_parent->size());
        setSize({extent.x, extent.y});
    }
}

void Node::stretchTo(Size size) {
    if (!m_size.isEmpty())
        setScale(size.width / width(), size.height / height());
}

void Node::fitInto(Size size) {
    if (!m_size.isEmpty())
        setScale(std::min(size.width / width(), size.height / height()));
}

// The rightmost matrix acts first: scaling about the pivot, then flip, turn and shift. For size
// 100 by 50, a central anchor, scale 2 and position (10, 10), the lower left corner lands at (-90,
// -40), or at (-40, -15) while the anchor is ignored.
Transform Node::toParent() const {
    const Pose& pose = m_pose;
    const Vec2 pivot = m_size.at(pose.anchor);
    const Vec2 origin = pose.ignoresAnchor ? pose.position + pivot : pose.position;
    Transform result{1, 0, 0, 1, origin.x, origin.y};
    if (pose.rotation != 0) {
        const float cos = std::cos(radians(pose.rotation));
        const float sin = std::sin(radians(pose.rotation));
        result = result * Transform{cos, -sin, sin, cos};
    }
    // Turning about the Y axis narrows the width, hence flip.y in the x scale: 60 degrees halves
    // it.
    if (pose.flip != Vec2())
        result = result * Transform{std::cos(radians(pose.flip.y)), 0, 0, std::cos(radians(pose.flip.x))};
    return result * Transform{pose.scale.x, 0, 0, pose.scale.y, -pivot.x * pose.scale.x, -pivot.y * pose.scale.y};
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

Vec2 Node::worldPosition() const {
    return m_parent ? m_parent->toWorld(position()) : position();
}

bool Node::isClippedAt(Vec2 world) const {
    if (m_look.clip != Clip::None && !containsWorld(world))
        return true;
    if (m_look.clip == Clip::Ellipse) {
        const Vec2 offset = toLocal(world) - m_size.center();
        // Dividing by the size makes the ellipse a circle of radius 0.5: in 200 by 100, (10, 10)
        // gives (-0.45, -0.4), length about 0.6, and is clipped.
        if (Vec2(offset.x / width(), offset.y / height()).length() > 0.5f)
            return true;
    }
    return m_parent && m_parent->isClippedAt(world);
}

bool Node::isShown() const {
    return m_running && isVisible() && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity) {
    m_look.color = m_look.color.withAlpha(std::clamp(opacity, 0, 255));
}

void Node::render(DrawList& list, const Paint& inherited) {
    if (!m_look.visible)
        return;
    const Paint own{inherited.transform * toParent(), inherited.color * m_look.color, m_look.additive,
                    inherited.grey || m_look.grey};
    // Tint and fade pass down separately: a node at alpha 128 below an opaque parent hands its
    // children 128, or 255 without cascading opacity. Parts take both regardless.
    const Color passed = m_look.cascadesColor ? own.color : inherited.color;
    const Paint forChildren{own.transform, passed.withAlpha(m_look.cascadesOpacity ? own.color.a : inherited.color.a),
                            false, own.grey};
    const Paint forParts{own.transform, own.color, false, own.grey};

    const Rect area({}, m_size);
    if (m_look.clip == Clip::Rectangle)
        list.pushClip(own.transform.apply(area));
    else if (m_look.clip == Clip::Ellipse)
        list.pushEllipseClip(own.transform, area);

    inDrawingOrder([&] { draw(list, own); },
                   [&](Node& node) { node.render(list, node.m_isPart ? forParts : forChildren); });

    if (m_look.clip == Clip::Rectangle)
        list.popClip();
    else if (m_look.clip == Clip::Ellipse)
        list.popEllipseClip(own.transform, area);
}

void Node::enter() {
    if (!std::exchange(m_running, true))
        onEnter();
}

// The flag lets an exit handler remove its own node.
void Node::exit() {
    if (!m_running || m_leaving)
        return;
    // A handler that removes its node comes back to exit, which returns at once; the inner detach
    // unlinks it and the outer one finds no parent.
    m_leaving = true;
    onExit();
    m_leaving = false;
}

void Node::onEnter() {
    m_timers.setPaused(false);
    // Entering one child may take this node off stage or move a sibling, so both are checked.
    for (Node* node : partsAndChildren())
        if (node->m_parent == this && m_running)
            node->enter();
}

void Node::onExit() {
    // The callback comes first and still finds isRunning() true; children leave after their
    // parent.
    notify(m_onExit);
    m_running = false;
    m_timers.setPaused(true);
    input().forget(this);
    for (Node* node : partsAndChildren())
        if (node->m_parent == this)
            node->exit();
}

void Node::stopSubtree() {
    forEachInTree([](Node& node) {
        node.stopAllActions();
        node.m_timers.cancelAll();
    });
}

void Node::run(ActionPtr action, int tag) {
    if (!action)
        return;
    action->start(*this);
    const bool stepped = needsStep();
    m_actions.push_back(std::make_shared<RunningAction>(std::move(action), tag));
    stepsChanged(stepped);
}

void Node::stopAction(int tag) {
    const bool stepped = needsStep();
    // Several actions may share a tag and all of them stop; kNoTag thus stops the untagged ones.
    for (const auto& running : m_actions)
        if (running->tag == tag)
            running->stopped = true;
    std::erase_if(m_actions, [](const auto& running) { return running->stopped; });
    stepsChanged(stepped);
}

void Node::stopAllActions() {
    const bool stepped = needsStep();
    for (const auto& running : std::exchange(m_actions, {}))
        running->stopped = true;
    stepsChanged(stepped);
}

void Node::setUpdating(bool updating) {
    const bool stepped = needsStep();
    m_updating = updating;
    stepsChanged(stepped);
}

void Node::stepsChanged(bool stepped) {
    // Only a change counts, and it goes up to the root: a second action on a stepping node adds
    // nothing.
    if (needsStep() != stepped)
        addStepping(stepped ? -1 : 1);
}

void Node::addStepping(int nodes) {
    for (Node* node = this; node && nodes != 0; node = node->m_parent)
        node->m_steppingInTree += nodes;
}

// Only gathers, holding references, so that stepping can happen after the walk and change the
// tree.
void Node::collectStepping(Children& stepping) {
    if (m_steppingInTree > 0)
        inDrawingOrder(
            [&] {
                if (needsStep())
                    stepping.emplace_back(this);
            },
            [&](Node& node) { node.collectStepping(stepping); });
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(m_actions, [&](const auto& running) { return running->tag == tag; });
}

bool Node::isChanging() const {
    return std::ranges::any_of(m_actions,
                               [](const auto& running) { return !running->stopped && !running->action->isIdle(); });
}

void Node::step(float seconds) {
    // The copy lets actions start or stop others; new ones wait for the next step.
    for (const auto& running : std::vector(m_actions)) {
        if (running->stopped || !m_running)
            continue;
        running->elapsed += seconds;
        const bool ends = running->action->isOverAt(running->elapsed);
        const AnsweringInput answering(running->answeredInput);
        // The last seek is held to the duration: for 0.5 seconds at 0.3 a step, the second seeks
        // 0.5, not 0.6. The action stays listed meanwhile, so hasAction still finds it.
        running->action->seek(*this, ends ? running->action->duration() : running->elapsed);
        if (ends) {
            const bool stepped = needsStep();
            std::erase(m_actions, running);
            stepsChanged(stepped);
        }
    }
    if (m_updating && m_running)
        update(seconds);
}

void Node::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (!enabled)
        input().cancelTouch(this);
}

void Node::setTouchListener(TouchListener listener) {
    m_touchEnabled = true;
    m_swallowsTouches = listener.swallow;
    m_touchListener = std::make_shared<TouchListener>(std::move(listener));
}

// Replaces any earlier closure; an override of onKeyReleased that does not call the base bypasses
// it.
void Node::setKeyListener(std::function<void(KeyEvent&)> released) {
    m_keyboardEnabled = true;
    m_keyListener = std::move(released);
}

bool Node::onTouchBegan(const Touch& touch) {
    // The local copy keeps the listener alive should began replace it. Without a began closure
    // every touch is claimed; without a listener, none.
    const auto listener = m_touchListener;
    return listener && (!listener->began || listener->began(touch));
}

void Node::onTouchMoved(const Touch& touch) {
    if (m_touchListener)
        notify(m_touchListener->moved, touch);
}

void Node::onTouchEnded(const Touch& touch) {
    if (m_touchListener)
        notify(m_touchListener->ended, touch);
}

void Node::onTouchCancelled(const Touch& touch) {
    if (m_touchListener)
        notify(m_touchListener->cancelled, touch);
}

void Node::onKeyReleased(KeyEvent& event) {
    notify(m_keyListener, event);
}

} // namespace engine

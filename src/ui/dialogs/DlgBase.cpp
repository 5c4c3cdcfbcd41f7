/*
 * Runs the life of a dialog: a container that grows and fades in, closes by the reverse, and takes
 * no touches inside meanwhile. `show` and `destroy` share `animate`, which marks the dialog busy
 * until its final step. Entering or leaving a scene recomputes which dialogs in the tree are
 * covered by others.
 */
#include "ui/dialogs/DlgBase.h"

#include "app/DeviceResolution.h"
#include "app/PlayAudioHelper.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/dialogs/BaseDialog.h"

using namespace engine;

namespace {

constexpr int kContainerTag = 100;
constexpr int kAnimationTag = 101;
constexpr float kAnimationSeconds = 0.2f;
constexpr float kScaleChange = 0.15f;
constexpr float kScaleOnNarrowScreens = 0.85f;
constexpr int kOpeningOpacity = 150;

/// The root of the tree that the node is in.
Node& rootOf(Node& node) {
    Node* root = &node;
    while (root->parent())
        root = root->parent();
    return *root;
}

} // namespace

void DlgBase::refreshCovers(Node& member) {
    Node& root = rootOf(member);
    std::vector<std::pair<DlgBase*, bool>> backToFront;
    root.forEachInTree(
        [&](Node& node) {
            // A dialog that is not running neither covers others nor gets a new state.
            if (!node.isRunning())
                return;
            if (auto* dialog = dynamic_cast<DlgBase*>(&node))
                backToFront.emplace_back(dialog, dialog->m_coversOthers);
            else if (dynamic_cast<BaseDialog*>(&node))
                backToFront.emplace_back(nullptr, true);
        },
        true);
    // Walks from the front, so each dialog learns of those before it. If the frontmost of three
    // covers others, it gets false and the two behind get true.
    bool covered = false;
    for (auto it = backToFront.rbegin(); it != backToFront.rend(); ++it) {
        if (it->first)
            it->first->setCovered(covered);
        covered = covered || it->second;
    }
}

bool DlgBase::init(Color background) {
    ColorLayer::init(background);
    container = add(create<Layer>(), {.at = size().center(), .anchor = anchor::center, .z = 1, .tag = kContainerTag});
    return true;
}

void DlgBase::setContainer(Node* node) {
    if (container)
        container->removeFromParent();
    container = add(node, {.z = 1, .tag = kContainerTag});
}

void DlgBase::show() {
    if (!container)
        return;
    const float scale = GetDeviceResolutionType() == DeviceResolutionType::Ratio4x3 ? kScaleOnNarrowScreens : 1;
    container->setOpacity(kOpeningOpacity);
    // Grows by 0.15 to the final scale: 0.85 to 1, or 0.7 to 0.85 on 4:3 screens.
    container->setScale(scale - kScaleChange);
    animate(act::fadeIn(kAnimationSeconds), scale, [this] {
        enableTouchesInside();
        m_busy = false;
    });
    playEffect("audio/dlg_open.ogg");
}

void DlgBase::showOnScene(int z) {
    showIn(*runningScene(), {.z = z});
}

void DlgBase::showIn(Node& parent, const Placement& placement) {
    parent.add(this, placement);
    show();
}

bool DlgBase::isBusy() const {
    // An animation that was cut short, as taking the dialog from its parent does, leaves it as it stands.
    return m_busy && container && container->hasAction(kAnimationTag);
}

void DlgBase::destroy() {
    if (!container || isBusy())
        return;
    // The callback comes last, when the dialog has left its parent and is no longer busy.
    animate(act::fadeOut(kAnimationSeconds), container->scale() - kScaleChange, [this] {
        removeFromParent();
        m_busy = false;
        notify(closedCallback);
    });
}

void DlgBase::animate(ActionPtr fade, float scale, std::function<void()> done) {
    m_busy = true;
    container->setCascadeOpacity(true);
    disableTouchesInside();
    container->run(act::sequence(act::spawn(std::move(fade), act::scaleTo(kAnimationSeconds, scale)),
                                 act::call([kept = RefPtr(this), done = std::move(done)] { done(); })),
                   kAnimationTag);
}

void DlgBase::requestClose() {
    notify(closeRequestCallback);
    destroy();
}

void DlgBase::onKeyReleased(KeyEvent& event) {
    // Stops the event for any key, even when the back key is switched off for this dialog.
    event.stopped = true;
    if (event.key == Key::Back && isRunning() && m_backBtnEnabled)
        destroy();
}

void DlgBase::onEnter() {
    ModelColorLayer::onEnter();
    setCascadeOpacity(false);
    setKeyboardEnabled(true);
    refreshCovers(*this);
}

void DlgBase::onExit() {
    setKeyboardEnabled(false);
    ModelColorLayer::onExit();
    // Clears this dialog's own state, since the refresh below passes over nodes that are not
    // running.
    setCovered(false);
    refreshCovers(*this);
}

bool NModelDlgBase::onTouchBegan(const Touch& touch) {
    if (container && !container->containsWorld(touch.location))
        requestClose();
    // The touch is claimed whether it fell inside or outside the container.
    return true;
}

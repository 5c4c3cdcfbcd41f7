/*
 * Keeps one overlay node and moves it from host to host instead of building it anew. The show
 * methods go through present, which detaches the overlay, stops its old actions, puts it on the
 * new host, resets its parts and starts the timeout. HideLoading ends a wait, whether called from
 * outside, by the close button or by the timeout. Whether it is shown depends on both the parent
 * and the look, so an overlay without a parent counts as hidden.
 */
#include "ui/tips/LoadingHelper.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "ui/dialogs/DlgBase.h"
#include "ui/rewards/SharedNode.h"

using namespace engine;

namespace {

constexpr char kTimeoutTimer[] = "COMMON_LOADING_TIMEOUT_TIMER";
constexpr float kTimeoutSeconds = 30;
constexpr float kFadeInSeconds = 1.f / 3;
constexpr float kFadeOutSeconds = 1.f / 6;

} // namespace

LoadingHelper& LoadingHelper::getInstance() {
    return *shared<SharedNode<LoadingHelper>>().node;
}

bool LoadingHelper::init() {
    setName("loading");
    m_mask = add(create<ModelColorDlgBase>(), {.z = 1});
    // A wait comes and goes too often to take the close buttons of the dialogs below it away.
    m_mask->setCoversOthers(false);
    m_panel = add(create<NineSlice>("login/common_loading_back.png", Size(212, 124)), {.at = size().center(), .z = 2});
    m_spinner = addSpinner("login/common_loading_circle.png", "login/common_loading_icon.png");
    m_smallSpinner = addSpinner("login/common_loading_circle2.png", "login/common_loading_icon2.png");

    auto* close = create<Button>("login/lgclose-bt-1.png", "login/lgclose-bt-2.png");
    close->setOnClick([this] {
        // The callback must run first, because hiding can clear it at once.
        notify(closeCallback);
        HideLoading();
    });
    m_closeButton =
        add(close, {.at = {16, height() - 16}, .anchor = anchor::topLeft, .z = 4, .tag = 500, .name = "close"});
    return true;
}

Node* LoadingHelper::addSpinner(const std::string& circle, const std::string& icon) {
    Node* spinner = add(create<Node>(), {.z = 3});
    spinner->add(create<Sprite>(circle), {.name = "circle"});
    spinner->add(create<Sprite>(icon));
    return spinner;
}

void LoadingHelper::ShowNormalLoading(bool withMask, Node* parent, Vec2 position, std::function<void()> onTimeout) {
    if (shownLook() == Look::Normal)
        return;
    present(Look::Normal, withMask, parent, position);
    // Stored after present, which drops the callback of an earlier wait when the overlay was
    // hidden.
    m_timeoutCallback = std::move(onTimeout);
    m_spinner->setOpacity(0);
    m_spinner->run(act::fadeIn(kFadeInSeconds));
}

void LoadingHelper::ShowSmallLoading(bool withMask, Node* parent, Vec2 position) {
    present(Look::Small, withMask, parent, position);
}

void LoadingHelper::ShowNormalLoadingAndBlackButtom(bool withMask, Node* parent) {
    present(Look::Normal, withMask, parent, {});
    m_panel->setVisible(true);
}

void LoadingHelper::present(Look look, bool withMask, Node* host, Vec2 position) {
    if (shownLook() == Look::Hidden)
        m_timeoutCallback = nullptr;
    // This also ends the fade of an earlier hiding, which would take the new spinner away.
    removeFromParent();
    forEachInTree([](Node& node) { node.stopAllActions(); });
    if (!host)
        host = runningScene();
    if (!host)
        return;
    host->add(this, {.at = host->toLocal({}), .anchor = anchor::bottomLeft, .z = zOrder::loading});

    m_look = look;
    closeCallback = nullptr;
    m_closeButton->setVisible(false);
    m_mask->setVisible(withMask);
    m_panel->setVisible(false);
    m_spinner->setVisible(look == Look::Normal);
    m_smallSpinner->setVisible(look == Look::Small);

    Node* spinner = look == Look::Normal ? m_spinner : m_smallSpinner;
    // An earlier fade-out may have left the spinner partly or wholly transparent.
    spinner->setOpacity(255);
    // The position is given in the host's coordinates, while the spinner lies in the overlay. With
    // the overlay at (-100, -50) in its host, the point (10, 20) becomes (110, 70).
    spinner->setPosition(position == Vec2() ? size().center() : position - this->position());
    spinner->child("circle")->run(act::forever(act::rotateBy(look == Look::Normal ? 3 : 1, 360)));
    timers().once(kTimeoutTimer, kTimeoutSeconds, [this] { onTimeout(); });
}

void LoadingHelper::onTimeout() {
    // The callback is taken out of the member before it runs, so one wait can call it only once.
    notify(std::exchange(m_timeoutCallback, nullptr));
    HideLoading();
}

void LoadingHelper::HideLoading() {
    const Look look = shownLook();
    if (look == Look::Hidden)
        return;
    // The overlay counts as hidden from the start of the fade, so a ShowNormalLoading during it is
    // not ignored.
    m_look = Look::Hidden;
    timers().cancel(kTimeoutTimer);
    // The normal look is detached by the last step of its fade. Off stage there is no fade to wait
    // for, so it is detached directly, as the small look is.
    if (look == Look::Small || !isRunning())
        return _hide_loading();
    // Ends the turning and a fade-in that may still be under way, which would work against the
    // fade-out.
    m_spinner->forEachInTree([](Node& node) { node.stopAllActions(); });
    m_spinner->run(act::sequence(act::fadeOut(kFadeOutSeconds), act::call([this] { _hide_loading(); })));
}

void LoadingHelper::_hide_loading() {
    removeFromParent();
    closeCallback = nullptr;
    m_timeoutCallback = nullptr;
}

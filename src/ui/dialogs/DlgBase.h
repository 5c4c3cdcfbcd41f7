#pragma once

#include "ui/ZOrder.h"
#include "ui/widgets/ModelLayer.h"

/// A popup: a layer over the whole screen that keeps touches and keys from what is below, with its content in a centred
/// container. Derive from one of the four kinds that follow. Open one with `showOnScene`, or with `showIn` where it
/// belongs to another node and goes with it.
class DlgBase : public ModelColorLayer {
public:
    /// Runs when the player asks to close the dialog, before the animation.
    std::function<void()> closeRequestCallback;
    /// Runs once the dialog has gone.
    std::function<void()> closedCallback;
    /// What opens and closes. As large as the screen at first.
    Node* container = nullptr;

    bool init(engine::Color background = engine::colors::clear);

    /// Where the dialog's widgets belong.
    virtual Node* getContainer() { return container; }
    void setContainer(Node* node);

    /// Plays the opening; the dialog must lie on a parent already.
    virtual void show();
    /// Adds the dialog to the running scene at a layer of `zOrder` and shows it. A dialog that puts itself in its own
    /// place, as the one store does, overrides it.
    virtual void showOnScene(int z = zOrder::dialog);
    /// Adds the dialog to `parent` and shows it.
    void showIn(engine::Node& parent, const engine::Placement& placement = {});
    /// Closes the dialog, unless it is busy.
    virtual void destroy();
    /// Whether it is opening or closing.
    bool isBusy() const;
    /// Whether the back key closes the dialog. Off.
    void setBackBtnEnable(bool enabled) { m_backBtnEnabled = enabled; }
    /// Whether the dialog, while it lies over others, hides their close buttons: the player sees one, its own. On;
    /// off for masks that only wait.
    void setCoversOthers(bool covers) { m_coversOthers = covers; }

    void onKeyReleased(engine::KeyEvent& event) override;

    /// Tells each dialog of the tree that holds `member` whether another lies over it, drawn after it. Dialogs call it
    /// as they come and go.
    static void refreshCovers(engine::Node& member);

protected:
    /// Called as an animation ends and starts.
    virtual void enableTouchesInside() {}
    virtual void disableTouchesInside() {}
    void onEnter() override;
    void onExit() override;
    /// Closes at the player's wish.
    void requestClose();
    /// Told when another dialog comes to lie over this one, and when the last such one goes.
    virtual void setCovered(bool) {}

private:
    void animate(engine::ActionPtr fade, float scale, std::function<void()> done);

    bool m_busy = false;
    bool m_backBtnEnabled = false;
    bool m_coversOthers = true;
};

/// Clear, and closed by a touch outside its container.
class NModelDlgBase : public DlgBase {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
};

/// Dimming, and closed by a touch outside its container.
class NModelColorDlgBase : public NModelDlgBase {
public:
    bool init() { return DlgBase::init(kMaskColor); }
};

/// Clear and modal.
class ModelDlgBase : public DlgBase {};

/// Dimming and modal.
class ModelColorDlgBase : public DlgBase {
public:
    bool init() { return DlgBase::init(kMaskColor); }
};

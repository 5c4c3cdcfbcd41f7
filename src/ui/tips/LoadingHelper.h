#pragma once

#include "engine/scene/Layer.h"

class DlgBase;

/// The one spinner overlay, named "loading". It gives up by itself after 30 seconds.
/// It goes on the given parent, or else on the running scene; a zero position means the middle of the screen. Only with
/// the mask does it block touches.
class LoadingHelper : public engine::Layer {
public:
    /// Runs when the player gives up by the close button. Every show clears it, so assign it afterwards.
    std::function<void()> closeCallback;

    static LoadingHelper& getInstance();
    bool init();

    /// Ignored while the normal spinner is shown.
    void ShowNormalLoading(bool withMask, Node* parent = nullptr, engine::Vec2 position = {},
                           std::function<void()> onTimeout = {});
    void ShowSmallLoading(bool withMask, Node* parent = nullptr, engine::Vec2 position = {});
    /// The normal spinner, on a dark panel.
    void ShowNormalLoadingAndBlackButtom(bool withMask, Node* parent = nullptr);
    void HideLoading();
    /// Hides the spinner only when it is on that node, so that a dialog that goes leaves others' spinners be.
    void HideLoadingOn(const Node& host) {
        if (parent() == &host)
            HideLoading();
    }
    /// Every show hides the button again.
    void setCloseButtonVisible(bool visible) { m_closeButton->setVisible(visible); }

private:
    enum class Look { Hidden, Normal, Small };

    Look shownLook() const { return parent() ? m_look : Look::Hidden; }
    Node* addSpinner(const std::string& circle, const std::string& icon);
    void present(Look look, bool withMask, Node* host, engine::Vec2 position);
    void onTimeout();
    void _hide_loading();

    Look m_look = Look::Hidden;
    std::function<void()> m_timeoutCallback;
    DlgBase* m_mask = nullptr;
    Node* m_panel = nullptr;
    Node* m_spinner = nullptr;
    Node* m_smallSpinner = nullptr;
    Node* m_closeButton = nullptr;
};

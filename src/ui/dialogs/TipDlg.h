#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

/// What the message boxes share: a title, a text named "CONTENT", and buttons named "button1" and "button2".
template <class Popup>
class TipDlgBase : public Popup {
public:
    /// Both null in the one-button form.
    ButtonEx* button1 = nullptr;
    ButtonEx* button2 = nullptr;

    /// For the left button, or the only one.
    void setButton1Callback(ClickCallback callback) { m_button1Callback = std::move(callback); }
    void setButton2Callback(ClickCallback callback) { m_button2Callback = std::move(callback); }

protected:
    void initMessage(const std::string& title, const std::string& text, engine::Size size);
    void addTwoButtons(const std::string& leftText, const std::string& rightText, const ButtonStyle& style);
    void addOnlyButton(const std::string& text, const ButtonStyle& style, ClickCallback onClick);

    void enableTouchesInside() override { enableButtons(true); }
    void disableTouchesInside() override { enableButtons(false); }

    ClickCallback m_button1Callback;
    ClickCallback m_button2Callback;

private:
    void enableButtons(bool enabled);
};

/// The standard message box. `makeDlg` shows it on the running scene.
class TipDlg : public TipDlgBase<CommonPopupDlgBase> {
public:
    static TipDlg* makeDlg(const std::string& title, const std::string& text, const std::string& button1Text,
                           const std::string& button2Text, engine::Size size = popupSize::small);
    /// This form lies over every other dialog, and calls back before it closes.
    static TipDlg* makeDlg(const std::string& title, const std::string& text, const std::string& buttonText,
                           engine::Size size = popupSize::small);

    bool init(const std::string& title, const std::string& text, const std::string& button1Text,
              const std::string& button2Text, engine::Size size = popupSize::medium);
    bool init(const std::string& title, const std::string& text, const std::string& buttonText, engine::Size size);
};

/// The modal message box. `makeDlg` only builds it: the caller adds and shows it.
class TipDlgModel : public TipDlgBase<CommonPopupModelDlgBase> {
public:
    static TipDlgModel* makeDlg(const std::string& title, const std::string& text, const std::string& button1Text,
                                const std::string& button2Text, engine::Size size = popupSize::small);
    static TipDlgModel* makeDlg(const std::string& title, const std::string& text, const std::string& buttonText,
                                engine::Size size = popupSize::small);

    bool init(const std::string& title, const std::string& text, const std::string& button1Text,
              const std::string& button2Text, engine::Size size = popupSize::medium);
    bool init(const std::string& title, const std::string& text, const std::string& buttonText, engine::Size size);
};

/*
 * Declares a two-box contact form whose owner decides what confirming and closing lead to. The
 * owner creates it, then sets both callbacks; the static checks hold no state and are for the
 * owner to call, as the form itself does not judge the input.
 */
#pragma once

#include "ui/dialogs/CommonDlg.h"
#include "ui/widgets/ButtonEx.h"

namespace engine {
class TextField;
}

/// Asks a winner for two contact details. The close button and the back key only call the close callback.
class ShowGetPhoneDlg : public CommonModelDlg {
public:
    /// The edit boxes' input modes.
    static constexpr int kAnyText = 0;
    static constexpr int kPhoneNumber = 3;
    using ConfirmCallback = std::function<void(const std::string&, const std::string&)>;

    static ShowGetPhoneDlg* create(const std::string& title, const std::string& content, const std::string& hint1,
                                   const std::string& hint2, const std::string& buttonText, int mode1, int mode2);
    bool init(const std::string& title, const std::string& content, const std::string& hint1, const std::string& hint2,
              const std::string& buttonText, int mode1, int mode2);

    // Empty when the box has not been built yet, just as when nothing was typed.
    std::string getBox1String() const;
    std::string getBox2String() const;
    void setConfirmCallback(ConfirmCallback callback) { m_confirmCallback = std::move(callback); }
    void setCloseCallback(ClickCallback callback);

    // Compares character by character, so "07 12" and "0712" count as different.
    static bool checkPhoneIsEqual(const std::string& a, const std::string& b) { return a == b; }
    static bool checkEmailIsEligible(const std::string& a, const std::string&) {
        return a.find('@') != std::string::npos;
    }

    void onKeyReleased(engine::KeyEvent& event) override;

private:
    engine::TextField* addBox(const std::string& hint, int mode, float y, const std::string& name);

    engine::TextField* m_box1 = nullptr;
    engine::TextField* m_box2 = nullptr;
    // Null when the base dialog has no child named "close"; setCloseCallback and the back key then
    // do nothing.
    ButtonEx* m_close = nullptr;
    ClickCallback m_closeCallback;
    ConfirmCallback m_confirmCallback;
};

#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

/// The popup that announces an award: its picture, a line of text and one button.
class ShowAwardModelDlg : public CommonPopupDlgBase {
public:
    /// Already opening; the caller adds it to the scene.
    static ShowAwardModelDlg* create(const std::string& content, const std::string& buttonText,
                                     const std::string& pictureName);
    bool init(const std::string& content, const std::string& buttonText, const std::string& pictureName);

    void setButtonText(const std::string& text) { m_button->setTitle(text); }
    void resetDatas(const std::string& content, const std::string& pictureName);
    void destroy() override;

    /// Runs on each press of the button, unless the dialog is closing already.
    std::function<void()> buttonCallback;

private:
    void createContent();
    void createButton(const std::string& text);

    ButtonEx* m_button = nullptr;
    engine::Label* m_content = nullptr;
    engine::Sprite* m_picture = nullptr;
    bool m_isClosing = false;
};

#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

/// A notice on the small popup: a picture on the left, two texts on the right, and a button that closes it. The caller
/// adds and shows it.
class CommShowDlg1 : public CommonPopupDlgBase {
public:
    /// Of the content layer's children; the title is the title node's.
    enum Tag {
        kPictureTag = 100,
        kCaptionTag = 101,
        kCountdownTag = 102,
        kFirstTextTag = 200,
        kSecondTextTag = 201,
        kThirdTextTag = 202,
        kButtonTag = 300,
        kTitleTag = 400,
    };

    ButtonEx* button1 = nullptr;
    /// Runs as the dialog starts to close.
    ClickCallback button1Callback;

    /// A picture that does not exist is left out.
    bool init(const std::string& title, const std::string& firstText, const std::string& secondText,
              const std::string& buttonText, const std::string& picture, bool closeVisible = true);

protected:
    void enableTouchesInside() override { enableButtons(true); }
    void disableTouchesInside() override { enableButtons(false); }
    virtual void enableButtons(bool enabled) { button1->setEnabled(enabled, true); }

private:
    void addTexts(const std::string& firstText, const std::string& secondText);
};

/// With a caption over the picture. It can't be made without the picture.
class CommShowDlg2 : public CommShowDlg1 {
public:
    bool init(const std::string& title, const std::string& firstText, const std::string& secondText,
              const std::string& buttonText, const std::string& picture, const std::string& caption,
              bool closeVisible = true);
};

/// With a countdown under the picture as well.
class CommShowDlg3 : public CommShowDlg2 {
public:
    bool init(const std::string& title, const std::string& firstText, const std::string& secondText,
              const std::string& buttonText, const std::string& picture, const std::string& caption, int seconds,
              bool closeVisible = true);

private:
    int m_remainingSeconds = 0;
    engine::Label* m_countdownLabel = nullptr;
};

/// With a third text, which follows the second, and a second button. The picture is optional.
class CommShowDlg4 : public CommShowDlg2 {
public:
    ButtonEx* button2 = nullptr;
    ClickCallback button2Callback;

    bool init(const std::string& title, const std::string& firstText, const std::string& secondText,
              const std::string& thirdText, const std::string& button1Text, const std::string& button2Text,
              const std::string& picture, const std::string& caption, bool closeVisible = true);

protected:
    void enableButtons(bool enabled) override;

private:
    void addThirdText(const std::string& text);
};

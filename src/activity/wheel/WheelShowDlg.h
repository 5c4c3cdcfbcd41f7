#pragma once

#include "ui/dialogs/CommShowDlg.h"

/// The wheel's prize notice: a picture of the prize, two texts and a button. Touches outside do not close it.
class WheelShowDlg : public CommShowDlg1 {
public:
    static WheelShowDlg* create(const std::string& title, const std::string& content1, const std::string& content2,
                                const std::string& buttonText, const std::string& iconName);

    /// Shows a frame of the game's pictures as the prize.
    void setImgFrame(const std::string& name);
    /// Shows the picture cached under the key, or downloads it.
    void setImgUrl(const std::string& url, const std::string& key);
    /// Moves the picture and the texts to the left, to make room for a large prize picture.
    void setDlgSize(float width, float height);

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    engine::Sprite* iconSprite() const;
};

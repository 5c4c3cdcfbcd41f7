#pragma once

#include "engine/widgets/Layout.h"

/// The frame of a box that opens downwards. Its three looks are nine-slices named "NORMAL", "DOWN" and "SELECT", and
/// its height follows the tween "size.height".
class UserInfoNewsExpandButton : public engine::Layout {
public:
    bool init();

    /// Gives the look of that name another picture.
    void restyle(std::string_view look, const std::string& pictureName, const engine::Rect& insets);
    void SetSelected(bool selected);
    void SetDown();
    /// Tweens the height, in place of a tween that is running, and then calls back.
    void resize(float from, float to, std::function<void()> done);
    /// Stops the tween and goes back to the collapsed height at once.
    void CloseButton();

    void onTween(std::string_view key, float value) override;

private:
    void CreateBoxFrame();
    void setFrameHeight(float height);

    engine::NineSlice* m_normal = nullptr;
    engine::NineSlice* m_pressed = nullptr;
    engine::NineSlice* m_selected = nullptr;
};

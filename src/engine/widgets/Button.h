#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A widget with three looks and a title. Without a pressed look it zooms; without a disabled one it turns grey.
class Button : public Widget {
public:
    Button();

    bool init(const std::string& normal = {}, const std::string& pressed = {}, const std::string& disabled = {});

    /// The button takes the normal picture's size, unless it is a nine-slice.
    void setPictures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    /// From now on the pictures follow the button's size. Otherwise they keep their own, at its centre.
    void setNineSlice(const Rect& insets = {});
    /// What is added to a look shows and hides with it.
    NineSlice* normalLook() const { return m_normal; }
    NineSlice* pressedLook() const { return m_pressed; }
    NineSlice* disabledLook() const { return m_disabled; }

    /// Centred, and made on first use.
    Label* title();
    void setTitle(std::string text) { title()->setText(std::move(text)); }
    /// By how much the button grows while pressed, whether it has a pressed look or not.
    void setPressZoom(float zoom) { m_pressZoom = zoom; }

protected:
    void updateLook() override;
    void onResize() override;
    Node* cloneAlone() const override;

private:
    Node* m_face;
    NineSlice* m_normal;
    NineSlice* m_pressed;
    NineSlice* m_disabled;
    Label* m_title = nullptr;
    std::optional<Rect> m_insets;
    std::optional<float> m_pressZoom;
};

} // namespace engine

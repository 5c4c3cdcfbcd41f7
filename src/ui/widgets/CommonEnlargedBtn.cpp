/*
 * Hangs the visible pictures as separate sprites in the button's three looks, so the button's size
 * can change without stretching them.
 */
#include "ui/widgets/CommonEnlargedBtn.h"

using namespace engine;

bool CommonEnlargedBtn::init(const std::string& normal, const std::string& selected, const std::string& disabled) {
    const std::string margin = "login_close_btn_bg.png";
    ButtonEx::init(margin, selected.empty() ? "" : margin, disabled.empty() ? "" : margin);
    setNineSlice({4, 4, 4, 4});
    for (const auto& [look, image] :
         {std::pair{normalLook(), normal}, {pressedLook(), selected}, {disabledLook(), disabled}})
        if (!image.empty())
            m_images.push_back(look->add(create<Sprite>(image)));
    m_normalSize = picture(normal).size();
    setImageEnlargeScale(2);
    return true;
}

void CommonEnlargedBtn::setImageEnlargeScale(float scale) {
    // A 30 by 20 picture at scale 2 makes a 60 by 40 button with its pictures at (30, 20). An
    // empty picture size falls back to 20 by 20, whatever the scale.
    setSize(m_normalSize.isEmpty() ? Size(20, 20) : m_normalSize * scale);
    setImagePosition(size().center());
}

void CommonEnlargedBtn::setImagePosition(Vec2 position) {
    for (Sprite* image : m_images)
        image->setPosition(position);
}

void CommonEnlargedBtn::setImageAnchorPoint(Vec2 anchor) {
    for (Sprite* image : m_images)
        image->setAnchor(anchor);
}

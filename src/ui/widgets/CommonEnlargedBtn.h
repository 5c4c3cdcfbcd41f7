#pragma once

#include "ui/widgets/ButtonEx.h"

/// A button for a small picture: it is larger than it looks, twice at first.
class CommonEnlargedBtn : public ButtonEx {
public:
    bool init(const std::string& normal, const std::string& selected = {}, const std::string& disabled = {});

    /// Centres the pictures again.
    void setImageEnlargeScale(float scale);
    void setImagePosition(engine::Vec2 position);
    void setImageAnchorPoint(engine::Vec2 anchor);

private:
    std::vector<engine::Sprite*> m_images;
    engine::Size m_normalSize;
};

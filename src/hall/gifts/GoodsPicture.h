#pragma once

#include "data/records/GiftData.h"
#include "engine/scene/Sprite.h"

class ButtonEx;

/// The picture of a gift or a prop. It can be reused: a download that a later picture has overtaken is dropped.
class GoodsPicture : public engine::Sprite {
public:
    /// At scale 1 a picture is up to 150 points across.
    bool init(float scale);

    void showGift(const GiftData& gift);
    /// Takes the second when there is no picture of the first name.
    void showFrame(const std::string& name, const std::string& fallback);

private:
    void showDownloaded(engine::Texture* texture);

    float m_scale = 1;
    std::string m_wantedUrl;
};

/// The name of a prop's picture; a plain card for one that has none.
std::string getFrameNameByPropId(int imageId);
/// The plate that a gift or a prop lies on, as a button.
ButtonEx* makeGoodsPlate(engine::Size size, std::function<void()> onClick);

#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Widget.h"

/// A rounded progress bar. As a badge it shows the experience on the bar and the level beside it.
class UserLevelProgressSprite : public engine::Widget {
public:
    /// The bar alone.
    bool init(int width, float fraction);
    /// The badge, which is wider than its bar by the room for the level.
    bool init(int width, int level, double current, double next);

    void SetLevelValue(int level);
    /// For the bar alone.
    void SetLevelPercent(float fraction);
    /// For the badge.
    void SetLevelPercent(double current, double next);

private:
    void createBar(int width);
    void showExperience(const std::string& text);

    engine::NineSlice* m_background = nullptr;
    engine::NineSlice* m_fill = nullptr;
    engine::Label* m_level = nullptr;
};

#pragma once

#include "engine/scene/Node.h"

struct DlgBgHelper {
    /// A background as large as the screen, from a picture folded into a square texture: the columns that do not fit
    /// lie turned along its bottom. Null when the file does not exist.
    static engine::Node* createBgWith1KSizeJpg(const std::string& file, float fullWidth = 1136,
                                               float textureWidth = 1024, float height = 640);
};

#pragma once

#include "engine/widgets/Layout.h"

/// An amount, drawn with the store's digit pictures and grouped by threes.
class StoreChipNumberSprite : public engine::Layout {
public:
    void SetString(std::string digits);
    static void FormateString(std::string& digits);
};

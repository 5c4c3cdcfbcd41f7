/*
 * Draws a number as a row of digit pictures, after `FormateString` has put in separators that have
 * pictures of their own. Each call replaces the previous row and resizes the node to fit.
 */
#include "hall/store/StoreChipNumberSprite.h"

#include "app/ConfigHelpMgr.h"

#include <fmt/format.h>

using namespace engine;

void StoreChipNumberSprite::SetString(std::string digits) {
    removeAllChildren();
    FormateString(digits);
    Size row;
    for (const char character : digits) {
        const auto* glyph = add(create<Sprite>(fmt::format("store_page_num_{}.png", character)),
                                {.at = {row.width, 0}, .anchor = anchor::bottomLeft});
        row = {row.width + glyph->width() + 2, glyph->height() + 4};
    }
    setSize(row);
}

void StoreChipNumberSprite::FormateString(std::string& digits) {
    constexpr int kLanguageWithPoints = 4;
    const char separator = ConfigHelpMgr::getInstance().get_language_v() == kLanguageWithPoints ? 'p' : '@';
    // Works from the right, so places still to come do not shift: "1234567" becomes "1234@567",
    // then "1@234@567". Three digits or fewer stay as they are.
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3)
        digits.insert(place, 1, separator);
}

#include "engine/text/Fonts.h"

#include "engine/render/Display.h"
#include "engine/text/Label.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// The light of a white text on black.
double inkOf(const Image& picture) {
    double ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Color pixel = picture.at(x, y);
            ink += pixel.r + pixel.g + pixel.b;
        }
    return ink;
}

/// Where its pieces end, in points.
float drawnWidth(const std::string& font, float density, const std::string& text) {
    float end = 0;
    for (const Fonts::Piece& piece : fonts().rasterise(font, 24, 0, density, text))
        end = std::max(end, piece.offset.x + piece.texture->size().width);
    return end;
}

} // namespace

// The seats' and the report's names are bold, whatever script they are in: a face's own bold where the system has
// one (Thai), else its outlines thickened (Chinese, Korean). Emoji keep their pictures.
TEST(Fonts, BoldLinesAreBoldInEveryScript) {
    for (const Size pixels : {Size(1136, 640), Size(2272, 1280)}) {
        Stage stage(pixels);
        const float density = pixels.height / display().size().height;
        const auto pictureOf = [&](const std::string& text, const char* font) {
            stage.showEmptyScene();
            stage.add(create<Label>(text, font, 24), {.at = {200, 100}});
            stage.step();
            return stage.picture();
        };
        for (const std::string text : {"สวัสดี", "中文字", "한국어"}) {
            const double regular = inkOf(pictureOf(text, Fonts::kDefault));
            EXPECT_GT(inkOf(pictureOf(text, Fonts::kBold)), regular * 1.15) << text << " at " << density << "x";
        }
        EXPECT_FALSE(pictureOf("🎲😀", Fonts::kBold).firstDifference(pictureOf("🎲😀", Fonts::kDefault)));
        for (const std::string text :
             {"สวัสดี", "中文字", "한국어", "Bo สวัสดี 中文 한국어 🎲", "👨‍👩‍👧 1️⃣ 🇫🇷🇯🇵"})
            EXPECT_NEAR(drawnWidth(Fonts::kBold, density, text), fonts().width(Fonts::kBold, 24, text), 1.5f / density)
                << text << " at " << density << "x";
    }
}

// Other players may send line after line, each different, in any script: what the text layer keeps of them stays
// within its bound, pictures of lines and of emoji and measures together.
TEST(Fonts, WhatTheCachesKeepStaysWithinItsBytesWhateverComes) {
    Stage stage({2272, 1280});
    const std::vector<std::string> words = {"flood",  "สวัสดีครับ", "中文字符", "かなカナ",
                                            "한국어", "שלום",    "مرحبا",    "🎲😀👍🏽🇫🇷"};
    struct Held {
        WeakPtr<Texture> texture;
        std::size_t bytes;
    };
    std::vector<Held> drawn;
    for (int number = 0; number < 300; ++number) {
        std::string line = std::to_string(number);
        for (int word = 0; word < 30; ++word)
            line += ' ' + words[(number + word * 7) % words.size()];
        for (const Fonts::Piece& piece : fonts().rasterise("", 24, 0, 2, line)) {
            const Size pixels = piece.texture->size() * 2;
            drawn.push_back({piece.texture.get(), static_cast<std::size_t>(pixels.width * pixels.height * 4)});
        }
        if (number % 50 == 0)
            stage.step();
    }
    stage.step();
    std::size_t kept = 0;
    for (const Held& held : drawn)
        kept += held.texture ? held.bytes : 0;
    EXPECT_GT(kept, 0);
    EXPECT_LE(kept, 32u << 20);
    EXPECT_LE(fonts().heldBytes(), Fonts::kMostHeldBytes);
    EXPECT_GE(fonts().heldBytes(), kept);
    // The newest line is still at hand.
    EXPECT_TRUE(drawn.back().texture);
}

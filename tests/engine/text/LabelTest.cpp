#include "engine/text/Label.h"

#include "engine/render/Display.h"
#include "engine/text/BitmapLabel.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(Label, HasItsSizeAtOnceWhateverTheWindow) {
    std::vector<Size> sizes;
    for (const Size pixels : {Size(1136, 640), Size(2272, 1280)}) {
        Stage stage(pixels);
        auto* label = create<Label>("", "", 24);
        EXPECT_EQ(label->size(), Size());
        label->setText("Spades ♠\nand a broken byte \xE2");
        sizes.push_back(label->size());
        EXPECT_EQ(label->lineCount(), 2);
    }
    EXPECT_GT(sizes[0].width, 150);
    EXPECT_EQ(sizes[0], sizes[1]);
}

TEST(Label, BreaksAtSpacesOrAnywhere) {
    const struct {
        std::string text;
        bool anywhere;
        std::vector<std::string> lines;
    } cases[] = {{"00 00 0000", false, {"00 00", "0000"}},
                 {"000 0000", true, {"000 00", "00"}},
                 {"0 000000000", false, {"0", "00000", "0000"}},
                 {"0\n\n0", false, {"0", "", "0"}}};
    for (const auto& [text, anywhere, expected] : cases) {
        const Size box(fonts().width("", 24, "0") * 5.7, 0);
        const auto* label = create<Label>(text, TextStyle{.box = box, .breakAnywhere = anywhere});
        std::vector<std::string> lines;
        for (int i = 0; i < label->lineCount(); ++i)
            lines.push_back(label->line(i));
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(label->size(), Size(box.width, label->lineHeight() * lines.size()));
    }
    EXPECT_EQ(create<Label>("a text that is too long", TextStyle{.fitWidth = 80})->width(), 80);
}

TEST(Label, ItsInkLiesWhereItsAlignmentPutsTheShownLines) {
    Stage stage;
    const float word = fonts().width("", 24, "00");
    const Size box(word * 4, 0);
    auto* label = create<Label>(
        "00", TextStyle{.box = {box.width, 100}, .align = Align::Right, .verticalAlign = VerticalAlign::Bottom});
    EXPECT_EQ(label->inkBox(), Rect(box.width - word, 0, word, label->lineHeight()));
    label->setAlign(Align::Center, VerticalAlign::Top);
    EXPECT_EQ(label->inkBox(), Rect((box.width - word) / 2, 100 - label->lineHeight(), word, label->lineHeight()));
    // Lines that the box has no room for take no ink.
    label->setStyle(TextStyle{.box = {word * 1.5f, label->lineHeight()}});
    label->setText("00 00 00");
    EXPECT_EQ(label->lineCount(), 3);
    EXPECT_EQ(label->inkBox(), Rect(0, 0, word, label->lineHeight()));
}

TEST(BitmapLabel, AddsSpacingBetweenItsLetters) {
    auto* label = create<BitmapLabel>("1,500", "fonts/gallery_digits.fnt");
    const float plain = label->width();
    label->setLetterSpacing(3);
    EXPECT_EQ(label->size(), Size(plain + 12, 60));
}

// Another player's name, a line of chat or a typed text may be in any script, and have emoji in it. Each character
// is drawn by a face that has it, never as the box of a missing glyph, and each text takes the width it was measured
// at, at either density.
TEST(Label, DrawsEveryScriptWithoutMissingGlyphs) {
    const std::vector<std::string> texts = {"สวัสดี", "中文", "かな", "한국어", "שלום", "مرحبا", "🎲😀"};
    // Under a selector, with a modifier, and in a line of several scripts.
    std::vector<std::string> measured = texts;
    measured.insert(measured.end(), {"Ann ❤️ 中", "Bo 👍🏽 สวัสดี מה"});
    for (const Size pixels : {Size(1136, 640), Size(2272, 1280)}) {
        Stage stage(pixels);
        const float density = pixels.height / display().size().height;
        const auto pictureOf = [&](const std::string& text) {
            stage.showEmptyScene();
            stage.add(create<Label>(text, "", 24), {.at = {100, 100}});
            stage.step();
            return stage.picture();
        };
        // No face has this character.
        const Image missing = pictureOf("\U0010FFFD");
        for (const std::string& text : texts)
            for (const std::string& character : characters(text))
                EXPECT_TRUE(pictureOf(character).firstDifference(missing))
                    << character << " of " << text << " is drawn as a missing glyph at " << density << "x";

        for (const std::string& text : measured) {
            float drawnTo = 0;
            for (const Fonts::Piece& piece : fonts().rasterise("", 24, 0, density, text))
                drawnTo = std::max(drawnTo, piece.offset.x + piece.texture->size().width);
            EXPECT_NEAR(drawnTo, fonts().width("", 24, text), 1.5f / density) << text << " at " << density << "x";
        }

        // In a white label an emoji keeps its colours.
        const Image die = pictureOf("🎲");
        int coloured = 0;
        for (int y = 0; y < die.height(); ++y)
            for (int x = 0; x < die.width(); ++x)
                if (const Color pixel = die.at(x, y);
                    std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 80)
                    ++coloured;
        EXPECT_GT(coloured, 20 * density * density) << "at " << density << "x";
    }
    // Arabic letters join, and take less room so than one by one.
    float letterByLetter = 0;
    for (const std::string& letter : characters("مرحبا"))
        letterByLetter += fonts().width("", 24, letter);
    EXPECT_LT(fonts().width("", 24, "مرحبا"), letterByLetter * 0.9f);
}

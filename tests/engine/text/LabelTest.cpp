#include "engine/text/Label.h"

#include "engine/render/Display.h"
#include "engine/text/BitmapLabel.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::IsEmpty;

namespace {

constexpr Vec2 kCorner{100, 100};

/// The window's picture with just the label, its bottom left corner at `kCorner`.
Image pictureOf(Stage& stage, const std::string& text, const TextStyle& style = {}) {
    stage.showEmptyScene();
    stage.add(create<Label>(text, style), {.at = kCorner, .anchor = Vec2(0, 0)});
    stage.step();
    return stage.picture();
}

/// How far each pixel of a band of the window above `kCorner` is from the black behind, and where there is any.
struct Ink {
    explicit Ink(const Image& picture) : width(picture.width()) {
        const float density = picture.height() / display().size().height;
        const int top = static_cast<int>(picture.height() - (kCorner.y + 80) * density);
        const int bottom = static_cast<int>(picture.height() - (kCorner.y - 5) * density);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width; ++x) {
                const Color pixel = picture.at(x, y);
                const int ink = pixel.r + pixel.g + pixel.b;
                values.push_back(ink);
                if (ink > 60) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    firstRow = std::min(firstRow, y - top);
                    endRow = std::max(endRow, y - top + 1);
                }
            }
    }
    int at(int x, int row) const { return values[row * width + x]; }
    bool any() const { return right > left; }

    int width;
    std::vector<int> values;
    int left = std::numeric_limits<int>::max(), right = 0;
    int firstRow = std::numeric_limits<int>::max(), endRow = 0;
};

/// Where the ink of a word drawn alone lies best in the line's, at the same height, in pixels from the window's left;
/// and how much of it is then amiss, as a share of its own.
std::pair<int, float> placeOf(const Ink& word, const Ink& line) {
    std::pair<int, float> best{0, std::numeric_limits<float>::infinity()};
    if (!word.any() || !line.any())
        return best;
    long total = 0;
    for (int row = word.firstRow; row < word.endRow; ++row)
        for (int x = word.left; x < word.right; ++x)
            total += word.at(x, row);
    const int wide = word.right - word.left;
    for (int at = std::max(0, line.left - 2); at + wide <= std::min(line.right + 2, line.width); ++at) {
        long amiss = 0;
        for (int row = word.firstRow; row < word.endRow; ++row)
            for (int x = word.left; x < word.right; ++x)
                amiss += std::abs(line.at(x - word.left + at, row) - word.at(x, row));
        if (const float share = static_cast<float>(amiss) / total; share < best.second)
            best = {at, share};
    }
    return best;
}

/// The words of the line, each drawn alone, are found in its picture in the order given from the left: apart where a
/// space divides them there, touching where a bar does.
void expectDrawnInOrder(Stage& stage, const std::string& text, const std::string& fromTheLeft,
                        const TextStyle& style = {}) {
    const Image picture = pictureOf(stage, text, style);
    const float density = picture.height() / display().size().height;
    const Ink line(picture);
    const float space = fonts().width(style.font, style.size, " ") * density;
    std::optional<int> previousEnd;
    bool spaced = false;
    for (std::size_t start = 0; start < fromTheLeft.size();) {
        const std::size_t end = std::min(fromTheLeft.find_first_of(" |", start), fromTheLeft.size());
        const std::string word = fromTheLeft.substr(start, end - start);
        const Ink alone(pictureOf(stage, word, {.font = style.font, .size = style.size}));
        const auto [at, amiss] = placeOf(alone, line);
        EXPECT_LT(amiss, 0.5f) << word << " is not seen in " << text << " at " << density << "x";
        if (previousEnd) {
            EXPECT_GE(at - *previousEnd, spaced ? 0.6f * space : -density)
                << word << " is not where it reads in " << text << " at " << density << "x";
        }
        previousEnd = at + alone.right - alone.left;
        spaced = end < fromTheLeft.size() && fromTheLeft[end] == ' ';
        start = end + 1;
    }
}

} // namespace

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
// is drawn by a face that has it, never as the box of a missing glyph, each text takes the width it was measured at,
// and a line that mixes directions reads as it should, at either density.
TEST(Label, DrawsEveryScriptWithoutMissingGlyphs) {
    const std::vector<std::string> texts = {"สวัสดี", "中文", "かな", "한국어", "שלום", "مرحبا", "🎲😀"};
    // Under a selector, with a modifier, and in lines of several scripts and both directions, with their words as
    // they are seen from the left.
    const std::vector<std::pair<std::string, std::string>> mixed = {
        {"Ann ❤️ 中", "Ann ❤️ 中"},
        {"Bo 👍🏽 สวัสดี מה", "Bo 👍🏽 สวัสดี מה"},
        {"علي Ali 500", "Ali 500 علي"},
        {"محمد علي 🎉", "🎉 علي محمد"},
        {"مرحبا بالجميع שלום לכולם", "לכולם שלום بالجميع مرحبا"}};
    std::vector<std::string> measured = texts;
    for (const auto& [text, seen] : mixed)
        measured.push_back(text);
    for (const Size pixels : {Size(1136, 640), Size(2272, 1280)}) {
        Stage stage(pixels);
        const float density = pixels.height / display().size().height;
        const auto pictureOf = [&](const std::string& text) { return ::pictureOf(stage, text); };
        for (const std::string& text : measured)
            EXPECT_THAT(fonts().missing("", text), IsEmpty()) << text << " has characters that their faces lack";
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
        for (const auto& [text, seen] : mixed)
            expectDrawnInOrder(stage, text, seen);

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

// A line that mixes right-to-left and left-to-right text reads in the direction of its first letter that has one; a
// line of one direction alone is drawn as it always was.
TEST(Label, LaysOutEachLineInTheOrderThatItReads) {
    Stage stage;
    // Signs that join a right-to-left word are drawn in its face, as they are in a label of that face alone.
    const TextStyle inOneFace{.font = Fonts::kFallback};
    const struct {
        std::string text, fromTheLeft;
        TextStyle style;
    } lines[] = {
        {"Hello world", "Hello world"},
        {"שלום לכולם", "לכולם שלום"},
        {"Ann שלום Bob", "Ann שלום Bob"},
        {"שלום 2026", "2026 שלום"},
        {"שלום 🎉🐱", "🐱🎉 שלום"},
        // Brackets face the way that they read, and a name cut short ends in its dots where it reads last.
        {"(علي)", "(|علي|)", inOneFace},
        {"さくら ד..", "さくら ד|.."},
        {"דוד כ..", "..|כ דוד", inOneFace},
    };
    for (const auto& [text, fromTheLeft, style] : lines)
        expectDrawnInOrder(stage, text, fromTheLeft, style);

    // A line wrapped from a paragraph reads in the paragraph's direction, and is as wide as it was measured.
    const float width = std::max(fonts().width("", 24, "שלום לכולם"), fonts().width("", 24, "abc דוד")) + 4;
    const TextStyle wrapped{.box = {width, 0}};
    auto* label = create<Label>("שלום לכולם abc דוד", wrapped);
    ASSERT_EQ(label->lineCount(), 2);
    EXPECT_EQ(label->line(1), "abc דוד");
    expectDrawnInOrder(stage, "שלום לכולם abc דוד", "דוד abc", wrapped);
}

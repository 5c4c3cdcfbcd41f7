/*
 * Covers the text side of the game: looking up and filling language texts, writing amounts, times
 * and versions, and splitting or shortening strings. The language comes from the host file, so a
 * test switches it by replacing that file and then calling the same functions again. Several
 * formatting results, such as the decimal mark, depend on that choice.
 */
#include "app/ConfigHelpMgr.h"
#include "app/Format.h"
#include "app/Language.h"
#include "app/Numbers.h"
#include "engine/core/FileIo.h"
#include "engine/render/Pictures.h"
#include "engine/storage/Files.h"
#include "engine/text/Bidi.h"
#include "engine/text/Label.h"
#include "support/ExpectedProblems.h"
#include "support/ScriptedApi.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

// The doubled braces are fmt's way of writing single ones, so code 4 gives {"language_v": "4"}.
void useLanguage(int code) {
    ConfigHelpMgr::replaceHostFile(Json::parse(fmt::format(R"({{"language_v": "{}"}})", code)));
}

TEST(Language, LooksUpAndFillsTexts) {
    const TemporaryFolder assets;
    files().setAssetRoot(assets.path());
    writeFileAtomically(assets.path() / "Language/Language_data.plist", R"(<plist><dict><key>g</key><dict>
        <key>swap</key><string>{1}-{0}</string> <key>a.b</key><string>Chips: </string> <key>empty</key><string/>
        <key>count</key><string>12</string> <key>list</key><array><string>x</string><string>y</string></array>
        </dict></dict></plist>)");
    writeFileAtomically(assets.path() / "Language/Label_Size.plist",
                        "<plist><dict><key>g</key><dict><key>swap</key><integer>18</integer></dict></dict></plist>");
    const Language& language = Language::instance();

    EXPECT_EQ(tr("g.swap", "a", 5), "5-a");
    // The key is divided at its first dot, giving group "g" and key "a.b". That text has no
    // numbered place, so the value is added at its end.
    EXPECT_EQ(language.getStringWithPara("g.a.b", 5000), "Chips: 5000");
    // None of these keys leads to a usable text: a group alone, an unknown group or key, an empty
    // text and a list. The last value then comes back as it is, without its own {0} being filled.
    for (const char* key : {"g", "other.swap", "g.other", "g.empty", "g.list"})
        EXPECT_EQ(language.getStringWithPara(key, "a", "{0}?"), "{0}?") << key;
    EXPECT_EQ(language.getIntByKey("g.count", 7), 12);
    // The default counts only when the group is missing. In a known group an unknown key gives 0,
    // unlike getLabelSize below, which falls back on its default there.
    EXPECT_EQ(language.getIntByKey("g.other", 7), 0);
    EXPECT_EQ(language.getIntByKey("other.count", 7), 7);
    EXPECT_EQ(language.getLabelSize("g.swap", 24), 18);
    EXPECT_EQ(language.getLabelSize("g.other", 24), 24);
    std::vector<std::string> texts{"w"};
    // The list is added behind what the vector held, and the result is the new size: "w", "x" and
    // "y" make 3.
    EXPECT_EQ(language.getVectorByKey("g.list", texts), 3u);

    ExpectedProblems problems;
    EXPECT_EQ(tr("g.other"), "");
    EXPECT_THAT(problems.reports, ElementsAre(HasSubstr("g.other")));
}

TEST(Language, FontsAndLetterWidthsFollowTheLanguage) {
    struct Case {
        int code;
        const char *font, *alphaBold;
        int letter, capital;
    };
    // The widths are for size 20. Languages 1 and 7 take the full size for each character; the
    // others take half for a letter, 10, and three quarters for a capital, 15.
    const Case cases[] = {{1, "fonts/lantingheijian.ttf", "fonts/lantingheijian.ttf", 20, 20},
                          {2, "fonts/tahoma.ttf", "fonts/Helvetica-Bold.ttf", 10, 15},
                          {3, "fonts/tahoma.ttf", "fonts/tahoma.ttf", 10, 15},
                          {4, "fonts/arial.ttf", "fonts/arial.ttf", 10, 15},
                          {5, "fonts/tahoma.ttf", "fonts/Helvetica-Bold.ttf", 10, 15},
                          {6, "fonts/Helvetica.ttf", "fonts/Helvetica.ttf", 10, 15},
                          {7, "fonts/Helvetica.ttf", "fonts/Helvetica.ttf", 20, 20}};
    for (const Case& c : cases) {
        useLanguage(c.code);
        const Language& language = Language::instance();
        EXPECT_EQ(language.getLocalFont(), c.font) << c.code;
        EXPECT_EQ(language.getAlphaBoldFont(), c.alphaBold) << c.code;
        EXPECT_EQ(language.getLocalFontSingleWordWidth(20), c.letter) << c.code;
        EXPECT_EQ(language.getLocalFontCapitalWordWidth(20), c.capital) << c.code;
        EXPECT_EQ(language.getCurrentPointDot(), c.code == 4 ? "," : ".") << c.code;
        EXPECT_EQ(language.getLocalBoldFont(), "fonts/tahomabd.ttf");
        EXPECT_EQ(language.getAlphaFont(), "fonts/Helvetica.ttf");
    }
}

TEST(Language, MasksTheServersDirtyWordsAndKeepsThemThroughAFailure) {
    ScriptedApi api;
    // The first answer sets the list, passing over the 3 because it is not a text. The second
    // fails with an empty list, and masking must go on as before.
    for (const auto& [flag, words] : {std::pair{1, R"(["bad",3])"}, {0, "[]"}}) {
        api.answer(flag, words);
        Language::instance().applyDirtyWord();
        api.deliver();
        // Words match whole and in either case, so "BAD" is masked but "badly" is not. The stars
        // match the word's length and the double space survives.
        EXPECT_EQ(Language::instance().dealWithChatContent("so BAD  badly bad"), "so ***  badly ***");
    }
}

TEST(Format, Amounts) {
    struct Case {
        std::int64_t amount;
        const char *trimmed, *abbreviated, *grouped;
    };
    // Decimals are cut, not rounded: 1,239,567,890 gives "1.23B". The abbreviated form leaves 9999
    // whole where the trimmed one already says "9K". The smallest 64-bit number is here because
    // its positive counterpart does not fit the type.
    const Case cases[] = {{0, "0", "0", "0"},
                          {999, "999", "999", "999"},
                          {-100, "-100", "-100", "-100"},
                          {9999, "9K", "9999", "9,999"},
                          {10050, "10K", "10.05K", "10,050"},
                          {-250500, "-250K", "-250.5K", "-250,500"},
                          {1000000, "1M", "1M", "1,000,000"},
                          {1239567890, "1B", "1.23B", "1,239,567,890"},
                          {INT64_MIN, "-9223372T", "-9223372.03T", "-9,223,372,036,854,775,808"}};
    for (const Case& c : cases) {
        EXPECT_EQ(convertAmount2StrTrim(c.amount), c.trimmed);
        EXPECT_EQ(convertAmount2StrTran(c.amount, 2), c.abbreviated);
        EXPECT_EQ(convertAmount2StrTran(std::to_string(c.amount), 2), c.abbreviated);
        EXPECT_EQ(convertAmount2StrNoTran(c.amount, 1), c.grouped);
    }
    // One decimal of 10.05 is 10.0, and the trailing zero is dropped with its point.
    EXPECT_EQ(convertAmount2StrTran(10050, 1), "10K");
    // The second argument chooses the grouping: 1 puts commas, 2 puts spaces and 0 leaves the
    // digits together.
    EXPECT_EQ(convertAmount2StrNoTran("1234567", 2), "1 234 567");
    EXPECT_EQ(convertAmount2StrNoTran("1234567", 0), "1234567");

    useLanguage(4);
    EXPECT_EQ(convertAmount2StrTran(12345, 2), "12,34K");
    // Language 4 exchanges the two marks in a text already formatted. The float below is rounded
    // to two decimals and gets no grouping.
    EXPECT_EQ(commNumberFormat("1,234.5"), "1.234,5");
    EXPECT_EQ(commNumberFormat(1234.5678f), "1234,57");
}

TEST(Format, TimesVersionsAndNumbers) {
    // Hours are not wrapped into days: 101 x 3600 leaves 125 seconds, which is 02:05.
    EXPECT_EQ(convertTimeToStr(363725), "101:02:05");
    EXPECT_EQ(convertTimeToStrWithoutHours(3725), "02:05");
    // Each part takes two decimal digits: 1.2.3 is 10000 + 200 + 3. A longer last part keeps its
    // first two, so 159 counts as 15, and with two parts the last is used again, making "1.2"
    // 10202. An empty part or a lone number gives 0.
    for (const auto& [version, number] :
         {std::pair{"1.2.3", 10203}, {"2.10.159", 21015}, {"1.2", 10202}, {"12", 0}, {".1", 0}, {"1.2.", 0}, {"", 0}})
        EXPECT_EQ(converVersionStrToInt(version), number) << version;
    EXPECT_EQ(makeRandomN(0), 0);
    EXPECT_TRUE(isEqualOne(1.00009f));
    EXPECT_FALSE(isEqualOne(1.0002f));
    EXPECT_FALSE(isEqualOne(0.9998f));
}

TEST(Format, FillsPrintfPlacesOnlyWithWhatItWasGiven) {
    const struct {
        const char* format;
        std::vector<std::string> values;
        const char* text;
    } cases[] = {
        {"%d/%d", {"3", "9"}, "3/9"},       {"Win %s chips, %ld%% more", {"5K", "10"}, "Win 5K chips, 10% more"},
        {"%s %s %n %x", {"a"}, "a  %n %x"}, {"%lld games", {"12"}, "12 games"},
        {"ends in %", {}, "ends in %"},     {"%llld", {"1"}, "%llld"},
    };
    // A place without a value becomes empty, which leaves two spaces after the "a". %n and %x are
    // not places and stay as written, as does %llld with one l too many; %% gives a single percent
    // sign.
    for (const auto& [format, values, text] : cases)
        EXPECT_EQ(formatPlaces(format, values), text) << format;
    EXPECT_EQ(formatPlaces("%d of %s", 2, "three"), "2 of three");
}

TEST(Format, NumberImagesLineUpTheirGlyphs) {
    Texture* sheet = textures().put("sheet", Image(64, 64));
    frames().put("n1.png", {sheet, {0, 0, 10, 20}});
    frames().put("ndou.png", {sheet, {0, 0, 4, 6}});
    frames().put("nbai.png", {sheet, {0, 0, 12, 30}});
    ExpectedProblems problems;
    // The "?" has no picture and takes no room. The others stand side by side, 10 + 4 + 12 = 26
    // wide, in a row as high as the tallest, 30. The digit is centred at (30 - 20) / 2 = 5, while
    // the comma sits at the bottom.
    const Node* row = makeMoneySpByStr("1,?%", "n");

    std::vector<std::pair<float, float>> corners;
    for (const Node* glyph : row->children())
        corners.emplace_back(glyph->boundingBox().x, glyph->boundingBox().y);
    EXPECT_THAT(corners, ElementsAre(Pair(0, 5), Pair(10, 0), Pair(14, 0)));
    EXPECT_EQ(row->size(), Size(26, 30));
}

TEST(StringUtils, SplitsAndTrims) {
    EXPECT_THAT(str_split("a&&&&b&&", "&&"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(str_split("", ""), ElementsAre(""));
    // Reading stops at the first broken byte, so the "z" after the stray \x80 is lost too. A
    // character cut off at the end, as below, is left out.
    EXPECT_THAT(parseUTF8("aé€\x80z"), ElementsAre("a", "é", "€"));
    EXPECT_THAT(parseUTF8("a\xe2\x82"), ElementsAre("a"));
    std::string text = " \ta b\r\n";
    stringTrim(text);
    EXPECT_EQ(text, "a b");

    std::vector<std::string> words{"w"};
    // Only the strings of an array are added. The object, the broken text and the bare string
    // leave the words as they were.
    for (const char* json : {R"(["x", 3, "y"])", R"({"a": "b"})", "[", R"("z")"})
        jsonStr2Vector(json, words);
    EXPECT_THAT(words, ElementsAre("w", "x", "y"));
}

TEST(StringUtils, ShortensByCharacters) {
    EXPECT_EQ(longStringFormatShortOfCNum("é€abc", 3), "é€a");
    // Text that is not valid UTF-8 comes back uncut. The literal is in two pieces because a, b and
    // c are hex digits and would otherwise be read as part of the \xff escape.
    EXPECT_EQ(longStringFormatShortOfCNum("\xff"
                                          "abc",
                                          1),
              "\xff"
              "abc");
    EXPECT_EQ(longStringFormatShort("Aéb@cd", 20, 65), "Aéb..");
    EXPECT_EQ(longStringFormatShort("Aéb", 20, 65), "Aéb");

    const std::string name = commUserNameToShort("mmmmmmmmmmmmmmmm", 20, 120);
    EXPECT_THAT(name, MatchesRegex("mmm+\\.\\."));
    EXPECT_LE(create<Label>(name, localFont(), 20)->width(), 120);
    // When not even one character fits, the dots are given alone, though they are wider than the
    // limit.
    EXPECT_EQ(commUserNameToShort("never fits", 20, 1), "..");

    // A name is cut in the order typed, and reads in its own direction when it is cut before its first letter.
    EXPECT_EQ(longStringFormatShort("さくら דוד כהן", 20, 80), "さくら דו..");
    const std::string digitsFirst = longStringFormatShort("2026 דוד כהן", 20, 40);
    EXPECT_THAT(digitsFirst, EndsWith("20.."));
    // Digits and dots have no direction of their own, so the cut name must carry the one its
    // Hebrew letters would have given it. That is why the check above looks only at its end.
    EXPECT_TRUE(bidi::readsRightToLeft(digitsFirst));
}

} // namespace

/*
 * Turns texts into numbers, lists and shortened display names. The UTF-8 helpers step from
 * character to character by the length that the first byte gives, and the shortening ones check
 * the whole text first so that each step is sound. commUserNameToShort builds on
 * longStringFormatShort: the one estimates widths, the other measures the result in a label and
 * tries again with less room.
 */
#include "app/StringUtils.h"

#include "app/Language.h"
#include "app/cipher/BaseTool.h"
#include "engine/text/Bidi.h"
#include "engine/text/Label.h"

#include <utf8.h>

#include <bit>

using namespace engine;

namespace {

/// 0 for a byte that starts no character.
std::size_t characterLength(std::uint8_t lead) {
    // The leading one bits give the length: 0xe4 is 11100100, so 3 bytes. Continuation bytes, 0x80
    // to 0xbf, start no character and give 0.
    if (lead < 0x80)
        return 1;
    return lead < 0xc2 || lead > 0xfd ? 0 : std::countl_one(lead);
}

bool isUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

} // namespace

std::uint64_t convertStrToi64(std::string_view text) {
    return BaseTool::atoi64(text);
}

int convertStrToInt(std::string_view text) {
    return static_cast<int>(convertStrToi64(text));
}

int converVersionStrToInt(std::string_view version) {
    const std::size_t first = version.find('.'), last = version.rfind('.');
    // "5", ".5" and "1." all end here.
    if (first == std::string_view::npos || first == 0 || last + 1 == version.size())
        return 0;
    // At most two characters of the last part count, so that it stays below 100: "1.2.345" gives
    // 10000 + 200 + 34 = 10234.
    return static_cast<int>(convertStrToi64(version) * 10000 + convertStrToi64(version.substr(first + 1)) * 100 +
                            convertStrToi64(version.substr(last + 1, 2)));
}

std::vector<std::string> str_split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so the text then stays whole. "a,,b" split
    // at "," gives "a", "" and "b".
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

void stringTrim(std::string& text) {
    constexpr char kBlanks[] = " \n\r\t";
    // In a text of blanks only, nothing is found, and npos + 1 wraps to 0, which erases it all.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    text.erase(0, text.find_first_not_of(kBlanks));
}

void appendStrings(const Json& array, std::vector<std::string>& out) {
    for (const Json& item : array.items())
        if (auto text = item.asString())
            out.push_back(std::move(*text));
}

void jsonStr2Vector(std::string_view json, std::vector<std::string>& out) {
    appendStrings(Json::parse(json), out);
}

std::vector<std::string> parseUTF8(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        const std::size_t length = characterLength(text.front());
        // The second test catches a character cut off by the end of the text.
        if (length == 0 || length > text.size())
            break;
        characters.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

std::string longStringFormatShortOfCNum(const std::string& text, int count) {
    if (!isUtf8(text))
        return text;
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end += characterLength(text[end]);
    return text.substr(0, end);
}

std::string longStringFormatShort(const std::string& text, int fontSize, int maxWidth) {
    // In a broken text characterLength could be 0, and the loop below would never advance.
    if (!isUtf8(text))
        return text;
    const int capitalWidth = Language::instance().getLocalFontCapitalWordWidth(fontSize);
    const int singleWidth = Language::instance().getLocalFontSingleWordWidth(fontSize);
    int width = 0;
    for (std::size_t start = 0; start < text.size(); start += characterLength(text[start])) {
        // Bytes beyond ASCII count as single width, whether char is signed or not.
        width += text[start] >= '@' && text[start] <= 'Z' ? capitalWidth : singleWidth;
        // The dots come where the whole name reads last, also where it is cut before its first letter.
        if (width >= maxWidth - capitalWidth)
            return bidi::inDirection(bidi::readsRightToLeft(text), text.substr(0, start) + "..");
    }
    return text;
}

std::string commUserNameToShort(const std::string& name, int fontSize, int maxWidth, float ratio) {
    constexpr float kRatioStep = 0.2f;
    auto* label = create<Label>("", localFont(), fontSize);
    // Tries the full estimate, then about 0.8 and 0.6 of the width, and so on. Once the ratio is
    // used up, the last attempt is returned even if it is still too wide.
    do {
        label->setText(longStringFormatShort(name, fontSize, static_cast<int>(maxWidth * ratio)));
        ratio -= kRatioStep;
    } while (label->width() > maxWidth && ratio > 0);
    return label->text();
}

/*
 * Turns times, amounts and outside texts into what the screen shows, as strings or as a row of
 * sprites. Amounts are first split into sign and digits and then worked on as text, so nothing is
 * rounded on the way. Separators and decimal points come from Language at each call and so follow
 * the current language.
 */
#include "app/Format.h"

#include "app/Language.h"
#include "engine/core/Problems.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Takes the minus sign off, so that counting and grouping see digits alone.
struct SignedDigits {
    explicit SignedDigits(std::string_view number)
        : sign(number.starts_with('-') ? "-" : ""), digits(number.substr(sign.size())) {}

    // Must stay declared before `digits`, whose initialiser reads its size: members are
    // initialised in order of declaration.
    std::string sign;
    std::string digits;
};

// Cuts, never rounds: 1239999 with two digits is "1.23M". `longestWhole` must be at least 3, since
// a shorter number that got past the early return would have no suffix to index.
std::string abbreviated(std::int64_t amount, std::size_t longestWhole, int fractionDigits) {
    constexpr std::string_view kSuffixes = "KMBT";
    const auto [sign, digits] = SignedDigits(std::to_string(amount));
    if (digits.size() <= longestWhole)
        return sign + digits;
    // 1234567 has seven digits, so this is 6 / 3 = 2, the suffix is "M" and one digit leads. Past
    // the last suffix the lead grows instead: sixteen digits give four before the "T".
    const std::size_t thousands = std::min((digits.size() - 1) / 3, kSuffixes.size());
    const std::size_t leadLength = digits.size() - 3 * thousands;
    std::string fraction = digits.substr(leadLength, std::max(fractionDigits, 0));
    // Drops trailing zeros, so "50" becomes "5". For "00" the search gives npos, which plus one is
    // 0, and the whole fraction goes: 2000000 is "2M", without a point.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty())
        fraction.insert(0, Language::instance().getCurrentPointDot());
    return sign + digits.substr(0, leadLength) + fraction + kSuffixes[thousands - 1];
}

// Gives the part of a frame's name that stands for a character: a word for the listed signs, the
// character itself for others such as digits.
std::string glyphName(char character) {
    static const std::map<char, std::string> kNames{{'$', "dolar"}, {'%', "bai"}, {'+', "add"}, {',', "dou"},
                                                    {'-', "sub"},   {'.', "dot"}, {'/', "chu"}, {':', "mao"}};
    const auto found = kNames.find(character);
    return found == kNames.end() ? std::string(1, character) : found->second;
}

} // namespace

// Hours take at least two places but may grow: 360000 seconds are "100:00:00".
std::string convertTimeToStr(std::int64_t seconds) {
    return fmt::format("{:02}:{}", seconds / 3600, convertTimeToStrWithoutHours(seconds));
}

std::string convertTimeToStrWithoutHours(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
}

std::string convertAmount2StrTrim(std::int64_t amount) {
    return abbreviated(amount, 3, 0);
}

std::string convertAmount2StrTran(std::int64_t amount, int digits) {
    return abbreviated(amount, 4, digits);
}

std::string convertAmount2StrTran(std::string_view amount, int digits) {
    return convertAmount2StrTran(static_cast<std::int64_t>(convertStrToi64(amount)), digits);
}

std::string convertAmount2StrNoTran(std::int64_t amount, int mode) {
    return convertAmount2StrNoTran(std::to_string(amount), mode);
}

std::string convertAmount2StrNoTran(std::string_view amount, int mode) {
    const std::string separator = mode == 1 ? Language::instance().getCurrentSpliteDot() : mode == 2 ? " " : "";
    auto [sign, digits] = SignedDigits(amount);
    // Works from the right, so the places still to come do not shift: "1234567" is split at 4 and
    // then at 1. The signed size matters, as two digits start at -1 and must end the loop at once.
    for (auto position = std::ssize(digits) - 3; position > 0; position -= 3)
        digits.insert(position, separator);
    return sign + digits;
}

// Goes through the text once, so a comma that has become a point is not turned back. With a
// decimal comma, "1,234.5" becomes "1.234,5".
std::string commNumberFormat(std::string_view text) {
    std::string result;
    for (const char character : text) {
        if (character == ',')
            result += Language::instance().getCurrentSpliteDot();
        else if (character == '.')
            result += Language::instance().getCurrentPointDot();
        else
            result += character;
    }
    return result;
}

// The format keeps six significant digits and no trailing zeros, so 2.50 is "2.5".
std::string commNumberFormat(float number) {
    return commNumberFormat(fmt::format("{:g}", number));
}

Node* makeMoneySpByStr(std::string_view text, const std::string& prefix) {
    constexpr std::string_view kBottomAligned = "$+,-.:";
    constexpr int kCenteredTag = 1, kBottomTag = 2;
    auto* row = create<Node>();
    Size size;
    for (const char character : text) {
        const std::string name = prefix + glyphName(character) + ".png";
        if (!frames().find(name)) {
            // A character without a frame is left out and takes no width; the rest of the row is
            // still built.
            reportProblem("missing frame \"" + name + '"');
            continue;
        }
        const bool atBottom = kBottomAligned.find(character) != std::string_view::npos;
        const auto* glyph = row->add(
            create<Sprite>(name),
            {.at = {size.width, 0}, .anchor = {0, atBottom ? 0 : 0.5}, .tag = atBottom ? kBottomTag : kCenteredTag});
        size = {size.width + glyph->width(), std::max(size.height, glyph->height())};
    }
    // A second pass, because the row's height is known only once its tallest glyph has been added.
    for (Node* glyph : row->children())
        if (glyph->tag() == kCenteredTag)
            glyph->setY(size.height / 2);
    row->setSize(size);
    return row;
}

std::string formatPlaces(std::string_view format, const std::vector<std::string>& values) {
    std::string text;
    auto next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            text += format[i];
            continue;
        }
        std::size_t end = i + 1;
        // Passes over at most two "l", so "%lld" is a place.
        while (end < format.size() && end - i <= 2 && format[end] == 'l')
            ++end;
        if (end == i + 1 && format[end] == '%') {
            text += '%';
            i = end;
        } else if (end < format.size() && (format[end] == 'd' || format[end] == 's')) {
            // Values are copied in without being read again, so a "%s" inside one stays as text.
            if (next != values.end())
                text += *next++;
            i = end;
        } else {
            // Only the sign is written here; the loop then copies what follows, so "%5d" comes out
            // unchanged.
            text += '%';
        }
    }
    return text;
}

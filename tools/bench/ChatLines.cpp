/*
 * Makes repeatable chat lines in several scripts. chatLine gives each line its own Typist, seeded
 * from the line's number, and adds words or phrases until the budget of code points is spent. The
 * Typist holds the random state, the budget and the text, which the Thai and emoji helpers change
 * through it. Nothing passes from one line to the next, so lines may be asked for in any order.
 */
#include "ChatLines.h"

#include <utf8.h>

#include <random>

namespace bench {
namespace {

struct Span {
    char32_t first, last;
};

// Letters that every face of their script has, and emoji shown as emoji without a selector.
constexpr Span kLatin{U'a', U'z'};
constexpr Span kEmoji[] = {{0x1F600, 0x1F64F}, {0x1F680, 0x1F6C5}, {0x1F330, 0x1F37C}, {0x1F400, 0x1F43E}};
constexpr Span kChinese{0x4E00, 0x9FA5};
constexpr Span kKana{0x3041, 0x3093};
constexpr Span kHangul{0xAC00, 0xD7A3};
constexpr Span kThaiConsonants{0x0E01, 0x0E2E};
constexpr Span kThaiMarks{0x0E34, 0x0E39};
constexpr Span kThaiTones{0x0E48, 0x0E4B};
constexpr Span kHebrew{0x05D0, 0x05EA};
constexpr Span kArabic{0x0628, 0x064A};

class Typist {
public:
    // Number 0 seeds with 1, number 1 with 7920. The C++ standard fixes the generator's sequence
    // but not the distribution's use of it, so another standard library may give other lines.
    Typist(int number, int characters) : m_random(static_cast<std::uint32_t>(number) * 7919 + 1), m_left(characters) {}

    bool done() const { return m_left <= 0; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    // Both ends of the span count, hence the added 1: for Latin, below(26) gives 0 to 25.
    void type(Span span) {
        put(span.first + static_cast<char32_t>(below(static_cast<int>(span.last - span.first + 1))));
    }
    // Drops whatever comes once the budget is spent, so callers may finish their word or phrase
    // and the line still has exactly the length asked for.
    void put(char32_t code) {
        if (m_left-- > 0)
            utf8::append(code, std::back_inserter(m_line));
    }
    /// A word of 2 to 8 characters, and a space.
    void word(auto&& character) {
        for (int length = 2 + below(7); length > 0; --length)
            character();
        put(U' ');
    }
    std::string line() && { return std::move(m_line); }

private:
    std::mt19937 m_random;
    int m_left;
    std::string m_line;
};

// Puts one to three code points, the consonant first because the marks and tones combine with the
// character before them.
void typeThai(Typist& typist) {
    typist.type(kThaiConsonants);
    if (typist.below(3) == 0)
        typist.type(kThaiMarks);
    if (typist.below(4) == 0)
        typist.type(kThaiTones);
}

void typeEmoji(Typist& typist) {
    typist.type(kEmoji[typist.below(std::size(kEmoji))]);
}

} // namespace

// Built on the first call, because kScreens in Window.cpp reads it during static initialization,
// when a table at namespace level might not exist yet.
const std::vector<std::pair<std::string_view, Writing>>& writings() {
    static const std::vector<std::pair<std::string_view, Writing>> all = {{"latin", Writing::Latin},
                                                                          {"emoji", Writing::Emoji},
                                                                          {"chinese", Writing::Chinese},
                                                                          {"thai", Writing::Thai},
                                                                          {"mixed", Writing::Mixed}};
    return all;
}

std::string chatLine(Writing writing, int number, int characters) {
    Typist typist(number, characters);
    while (!typist.done())
        switch (writing) {
        case Writing::Latin:
            typist.word([&] { typist.type(kLatin); });
            break;
        case Writing::Emoji:
            // Emoji come a few together, between words.
            typist.word([&] { typeEmoji(typist); });
            break;
        case Writing::Chinese:
            // Written without spaces, in phrases between commas.
            for (int length = 4 + typist.below(12); length > 0; --length)
                typist.type(kChinese);
            typist.put(U'，');
            break;
        case Writing::Thai:
            // Spaces end phrases, not words.
            for (int length = 6 + typist.below(14); length > 0; --length)
                typeThai(typist);
            typist.put(U' ');
            break;
        case Writing::Mixed: {
            // A draw of 0 to 5 picks one of these, 6 Thai and 7 emoji, anew for each word.
            static constexpr Span kScripts[] = {kLatin, kChinese, kKana, kHangul, kHebrew, kArabic};
            if (const int which = typist.below(8); which < 6)
                typist.word([&] { typist.type(kScripts[which]); });
            else if (which == 6)
                typist.word([&] { typeThai(typist); });
            else
                typist.word([&] { typeEmoji(typist); });
            break;
        }
        }
    return std::move(typist).line();
}

} // namespace bench

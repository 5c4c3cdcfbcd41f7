/*
 * Looks up texts and label sizes by dotted keys, fills in parameters, and gives the fonts, letter
 * widths and number signs of the current language. The dictionaries are read from their files at
 * the first lookup and kept. The typography is chosen anew at each call from the configured
 * language number. Chat is masked against a word list that applyDirtyWord fetches, so until a
 * reply has come dealWithChatContent masks nothing.
 */
#include "app/Language.h"

#include "app/ConfigHelpMgr.h"
#include "app/StringUtils.h"
#include "engine/core/Problems.h"
#include "engine/storage/PropertyList.h"
#include "net/http/Api.h"

using namespace engine;

namespace {

// The defaults describe the common case, so each language below names only what differs.
struct Typography {
    const char* font;
    bool hasNarrowLetters = true;
    bool hasOwnAlphaBold = false;
    bool hasDecimalComma = false;
};

Typography typography() {
    switch (ConfigHelpMgr::getInstance().get_language_v()) {
    case 1:
        return {.font = "fonts/lantingheijian.ttf", .hasNarrowLetters = false};
    case 2:
    case 5:
        return {.font = "fonts/tahoma.ttf", .hasOwnAlphaBold = true};
    case 3:
        return {.font = "fonts/tahoma.ttf"};
    case 4:
        return {.font = "fonts/arial.ttf", .hasDecimalComma = true};
    case 6:
        return {.font = "fonts/Helvetica.ttf"};
    // Any other number lands here too, so a font is always given.
    default:
        return {.font = "fonts/Helvetica.ttf", .hasNarrowLetters = false};
    }
}

// Takes an entry written as a number or as text that holds one.
int integerOf(const Json& entry) {
    return entry.asInt().value_or(convertStrToInt(entry.asString().value_or("")));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // The letter is taken as unsigned char because tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

// Has three outcomes: nullopt for a key without a dot or with an unknown group, an empty Json for
// an unknown entry in a known group, and otherwise the entry. getIntByKey relies on the difference
// and uses its fallback only for nullopt.
std::optional<Json> Language::Dictionary::find(std::string_view key) const {
    if (!m_groups) {
        m_groups.emplace();
        for (const auto& [name, group] : readPropertyList(m_file).members())
            for (Group& entries = (*m_groups)[name]; const auto& entry : group.members())
                entries.insert(entry);
    }
    // Splits at the first dot: "a.b.c" is entry "b.c" of group "a".
    const std::size_t dot = key.find('.');
    const auto group = m_groups->find(key.substr(0, dot));
    // The check for a dot must come before the entry's name is cut out: npos plus one is 0, which
    // would take the whole key as the name.
    if (dot == std::string_view::npos || group == m_groups->end())
        return std::nullopt;
    const auto entry = group->second.find(key.substr(dot + 1));
    return entry == group->second.end() ? Json() : entry->second;
}

std::string Language::getStringByKey(const std::string& key, const Fallback& fallback) const {
    return getStringWithPara(key, std::vector<std::string>(), fallback);
}

std::string Language::getStringWithPara(const std::string& key, const std::string& param,
                                        const Fallback& fallback) const {
    return getStringWithPara(key, std::vector{param}, fallback);
}

std::string Language::getStringWithPara(const std::string& key, std::int64_t param, const Fallback& fallback) const {
    return getStringWithPara(key, std::to_string(param), fallback);
}

std::string Language::getStringWithPara(const std::string& key, const std::vector<std::string>& params,
                                        const Fallback& fallback) const {
    std::string text = m_texts.find(key).value_or(Json()).asString().value_or("");
    // An empty text counts as missing. It is reported only when the caller gave no fallback, and a
    // fallback is returned as it is, without the parameters.
    if (text.empty()) {
        if (!fallback)
            reportProblem("missing text \"" + key + '"');
        return fallback.value_or("");
    }
    for (std::size_t number = 0; number < params.size(); ++number)
        findAndReplacePara(text, params[number], number);
    return text;
}

int Language::getIntByKey(const std::string& key, int fallback) const {
    const auto entry = m_texts.find(key);
    return entry ? integerOf(*entry) : fallback;
}

// Appends to `out`, so the size returned includes what the list held before.
std::size_t Language::getVectorByKey(const std::string& key, std::vector<std::string>& out) const {
    appendStrings(m_texts.find(key).value_or(Json()), out);
    return out.size();
}

// A size of 0 counts as not set.
int Language::getLabelSize(const std::string& key, int fallback) const {
    const int size = integerOf(m_labelSizes.find(key).value_or(Json()));
    return size != 0 ? size : fallback;
}

std::string Language::getLocalFont() const {
    return typography().font;
}

std::string Language::getAlphaBoldFont() const {
    return typography().hasOwnAlphaBold ? "fonts/Helvetica-Bold.ttf" : getLocalFont();
}

// Whole-number division rounds down: size 25 gives 12 for narrow letters.
int Language::getLocalFontSingleWordWidth(int fontSize) const {
    return typography().hasNarrowLetters ? fontSize / 2 : fontSize;
}

int Language::getLocalFontCapitalWordWidth(int fontSize) const {
    // Multiplies first to lose less in the division: 26 gives 78 / 4 = 19, where dividing first
    // would give 18.
    return typography().hasNarrowLetters ? fontSize * 3 / 4 : fontSize;
}

std::string Language::getCurrentPointDot() const {
    return typography().hasDecimalComma ? "," : ".";
}

// Must stay the opposite of getCurrentPointDot, or grouped numbers could not be told from
// decimals.
std::string Language::getCurrentSpliteDot() const {
    return typography().hasDecimalComma ? "." : ",";
}

// Replaces the first "{0}", "{1}" and so on up to "{9}". A parameter without a placeholder goes to
// the end of the text: "Level " with "5" becomes "Level 5".
void Language::findAndReplacePara(std::string& text, const std::string& param, std::size_t number) {
    const std::string placeholder = fmt::format("{{{}}}", number);
    const std::size_t position = number < 10 ? text.find(placeholder) : std::string::npos;
    if (position == std::string::npos)
        text += param;
    else
        text.replace(position, placeholder.size(), param);
}

void Language::converSpaceToBreak(std::string& text) {
    std::ranges::replace(text, ' ', '\n');
}

void Language::applyDirtyWord() {
    callApi("getdirtyword", "Client", "getdirtyword", {}, [this](const HttpResponseData& reply) {
        // A reply without a result leaves the earlier list in force.
        if (const Json words = reply.result()) {
            m_dirtyWords.clear();
            appendStrings(words, m_dirtyWords);
        }
    });
}

// Compares whole words between spaces, whatever their case. With "darn" on the list, "Darn it"
// becomes "*** it", while "darning" stays.
std::string Language::dealWithChatContent(const std::string& text) const {
    std::vector<std::string> words = str_split(text, " ");
    for (std::string& word : words)
        if (!word.empty() &&
            std::ranges::any_of(m_dirtyWords, [&](const std::string& dirty) { return equalIgnoringCase(word, dirty); }))
            word = "***";
    return fmt::to_string(fmt::join(words, " "));
}

std::string trFilled(const std::string& key, std::initializer_list<std::string> params) {
    return Language::instance().getStringWithPara(key, std::vector<std::string>(params));
}

std::vector<std::string> trList(const std::string& key) {
    // Starts empty, because getVectorByKey only adds to it.
    std::vector<std::string> texts;
    Language::instance().getVectorByKey(key, texts);
    return texts;
}

std::string localFont() {
    return Language::instance().getLocalFont();
}

std::string localBoldFont() {
    return Language::instance().getLocalBoldFont();
}

/*
 * Finds a system font for a character by walking lists that fontconfig has sorted by nearness. The
 * first call to faceFor loads the configuration and sorts a plain and a colour list, which stay
 * until the object goes. For each page of characters candidatesFor remembers which fonts are worth
 * testing, and faceFor takes the first of them that really draws the character. For bold it then
 * looks for a heavier face of the same family through boldOf, and falls back on marking the
 * regular one.
 */
#include "engine/text/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

namespace engine {
namespace {

/// The system's fonts, nearest to the family first: the colour ones alone where `colour`.
FcFontSet* sortedFonts(FcConfig* config, const char* family, bool colour) {
    FcPattern* const pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (colour)
        FcPatternAddBool(pattern, FC_COLOR, FcTrue);
    // FcFontSort expects both substitutions to have been made: they apply the configuration's
    // rules, such as what "sans-serif" stands for, and fill in defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps fonts that add no new characters. Trimming could drop the bold faces that
    // boldOf looks for, since they often cover the same characters as the regular ones.
    FcFontSet* const sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    return sorted;
}

bool flag(FcPattern* font, const char* name, bool absent) {
    FcBool value = absent;
    // Without the property the call leaves the value alone, so `absent` is what comes back.
    FcPatternGetBool(font, name, 0, &value);
    return value;
}

int integer(FcPattern* font, const char* name, int absent) {
    int value = absent;
    FcPatternGetInteger(font, name, 0, &value);
    return value;
}

bool draws(FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    // The character set still belongs to the pattern and must not be destroyed here. A font that
    // lists none draws nothing.
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

std::optional<SystemFace> faceOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return {};
    // The file name is copied into the string, so the face does not depend on the pattern's
    // lifetime.
    return SystemFace{.file = reinterpret_cast<const char*>(file),
                      .index = integer(font, FC_INDEX, 0),
                      .colour = flag(font, FC_COLOR, false),
                      .outlines = flag(font, FC_OUTLINE, true)};
}

/// The upright face of the family of `regular` whose weight is nearest to bold, among those that are at least
/// semi-bold and draw the character.
FcPattern* boldOf(FcFontSet* list, const std::vector<int>& candidates, FcPattern* regular, char32_t character) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(regular, FC_FAMILY, 0, &family) != FcResultMatch)
        return nullptr;
    FcPattern* nearest = nullptr;
    int nearestDistance = 0;
    for (const int index : candidates) {
        FcPattern* const font = list->fonts[index];
        FcChar8* itsFamily = nullptr;
        const int weight = integer(font, FC_WEIGHT, FC_WEIGHT_REGULAR);
        if (weight < FC_WEIGHT_DEMIBOLD || integer(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN ||
            !flag(font, FC_OUTLINE, true) || FcPatternGetString(font, FC_FAMILY, 0, &itsFamily) != FcResultMatch ||
            FcStrCmp(itsFamily, family) != 0 || !draws(font, character))
            continue;
        // In fontconfig's weights semi-bold is 180, bold 200 and black 210, so black, 10 away,
        // beats semi-bold, 20 away. On a tie the font earlier in the list stays.
        if (const int distance = std::abs(weight - FC_WEIGHT_BOLD); !nearest || distance < nearestDistance)
            std::tie(nearest, nearestDistance) = std::pair(font, distance);
    }
    return nearest;
}

} // namespace

struct SystemFonts::Lists {
    FcConfig* config = nullptr;
    FcFontSet* plain = nullptr;
    FcFontSet* colour = nullptr;
    /// For a page of 256 characters, in the plain list and the colour one, the places of the fonts that draw any of
    /// them: a character's search passes over the rest, which can be most of the list.
    std::map<std::pair<bool, char32_t>, std::vector<int>> candidates;

    // Being a candidate means drawing something on the page, not this very character, so callers
    // still have to ask draws. The places rise, which keeps the nearest font first. The reference
    // stays valid while other pages are added, as a map does not move its entries.
    const std::vector<int>& candidatesFor(char32_t character, bool inColour) {
        constexpr char32_t kPage = 256;
        // Character 1046 falls on page 4, which holds 1024 to 1279. Without a list the new entry
        // stays empty, and so the search finds nothing.
        const auto [found, isNew] = candidates.try_emplace({inColour, character / kPage});
        FcFontSet* const list = inColour ? colour : plain;
        if (!isNew || !list)
            return found->second;
        FcCharSet* const page = FcCharSetCreate();
        for (char32_t code = character / kPage * kPage; code < (character / kPage + 1) * kPage; ++code)
            FcCharSetAddChar(page, code);
        for (int index = 0; index < list->nfont; ++index) {
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(list->fonts[index], FC_CHARSET, 0, &characters) == FcResultMatch &&
                FcCharSetIntersectCount(characters, page) > 0)
                found->second.push_back(index);
        }
        FcCharSetDestroy(page);
        return found->second;
    }

    ~Lists() {
        for (FcFontSet* list : {plain, colour})
            if (list)
                FcFontSetDestroy(list);
        if (config)
            FcConfigDestroy(config);
    }
};

SystemFonts::SystemFonts() = default;

// Defined here because destroying the unique_ptr needs the whole of Lists, which the header only
// declares.
SystemFonts::~SystemFonts() = default;

std::optional<SystemFace> SystemFonts::faceFor(char32_t character, bool colour, bool bold) {
    if (!m_lists) {
        // Set even if no configuration loads, so a failure is not tried again with each character.
        m_lists = std::make_unique<Lists>();
        if ((m_lists->config = FcInitLoadConfigAndFonts())) {
            m_lists->plain = sortedFonts(m_lists->config, "sans-serif", false);
            m_lists->colour = sortedFonts(m_lists->config, "emoji", true);
        }
    }
    FcFontSet* const list = colour ? m_lists->colour : m_lists->plain;
    const std::vector<int>& candidates = m_lists->candidatesFor(character, colour);
    // A missing list has no candidates, so `list` is not touched when it is null.
    for (const int index : candidates) {
        FcPattern* const font = list->fonts[index];
        const bool itsColour = flag(font, FC_COLOR, false);
        // Faces of fixed sizes are scaled, which only pictures bear.
        if ((colour && !itsColour) || (!flag(font, FC_OUTLINE, true) && !itsColour) || !draws(font, character))
            continue;
        std::optional<SystemFace> found = faceOf(font);
        if (!found)
            continue;
        // Colour faces and those already semi-bold or heavier serve as they are.
        if (!bold || found->colour || integer(font, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD)
            return found;
        if (FcPattern* const itsBold = boldOf(list, candidates, font, character))
            if (std::optional<SystemFace> boldFace = faceOf(itsBold))
                return boldFace;
        // A face without colour got this far only by having outlines, so there is something to
        // thicken.
        found->emboldened = true;
        return found;
    }
    return {};
}

} // namespace engine

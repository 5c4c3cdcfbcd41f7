#include "engine/text/SystemFonts.h"

#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

/// The system's fonts, nearest to the family first: the colour ones alone where `colour`.
FcFontSet* sortedFonts(FcConfig* config, const char* family, bool colour) {
    FcPattern* const pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (colour)
        FcPatternAddBool(pattern, FC_COLOR, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* const sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    return sorted;
}

bool flag(FcPattern* font, const char* name, bool absent) {
    FcBool value = absent;
    FcPatternGetBool(font, name, 0, &value);
    return value;
}

} // namespace

struct SystemFonts::Lists {
    FcConfig* config = nullptr;
    FcFontSet* plain = nullptr;
    FcFontSet* colour = nullptr;

    ~Lists() {
        for (FcFontSet* list : {plain, colour})
            if (list)
                FcFontSetDestroy(list);
        if (config)
            FcConfigDestroy(config);
    }
};

SystemFonts::SystemFonts() = default;

SystemFonts::~SystemFonts() = default;

std::optional<SystemFace> SystemFonts::faceFor(char32_t character, bool colour) {
    if (!m_lists) {
        m_lists = std::make_unique<Lists>();
        if ((m_lists->config = FcInitLoadConfigAndFonts())) {
            m_lists->plain = sortedFonts(m_lists->config, "sans-serif", false);
            m_lists->colour = sortedFonts(m_lists->config, "emoji", true);
        }
    }
    FcFontSet* const list = colour ? m_lists->colour : m_lists->plain;
    for (int index = 0; list && index < list->nfont; ++index) {
        FcPattern* const font = list->fonts[index];
        FcCharSet* characters = nullptr;
        const SystemFace face{.colour = flag(font, FC_COLOR, false), .outlines = flag(font, FC_OUTLINE, true)};
        // Faces of fixed sizes are scaled, which only pictures bear.
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
            !FcCharSetHasChar(characters, character) || (colour && !face.colour) || (!face.outlines && !face.colour))
            continue;
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        SystemFace found = face;
        found.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(font, FC_INDEX, 0, &found.index);
        return found;
    }
    return {};
}

} // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A face among the system's fonts: a file, and the face's place in it.
struct SystemFace {
    std::string file;
    int index = 0;
    /// It draws its glyphs in colour.
    bool colour = false;
    /// It has outlines, and is drawn at any size; otherwise it has bitmaps of fixed sizes.
    bool outlines = true;
    /// Asked for bold, it is a regular face of a family that has no bold, to be drawn bold by thickening its outlines.
    bool emboldened = false;

    bool operator==(const SystemFace&) const = default;
};

/// The system's fonts, as fontconfig knows them, for the characters that the game's own fonts lack. Fontconfig is
/// asked the first time a character needs it, and each list once.
class SystemFonts {
public:
    SystemFonts();
    ~SystemFonts();
    SystemFonts(const SystemFonts&) = delete;
    SystemFonts& operator=(const SystemFonts&) = delete;

    /// The face nearest to a plain sans-serif one that draws the character; with `colour`, a colour face only, the
    /// nearest to the system's emoji. Nothing where none does, or where fontconfig has no configuration. With `bold`,
    /// the bold of that face's family, where it has one that draws the character; colour faces are never bold.
    std::optional<SystemFace> faceFor(char32_t character, bool colour, bool bold = false);

private:
    struct Lists;
    std::unique_ptr<Lists> m_lists;
};

} // namespace engine

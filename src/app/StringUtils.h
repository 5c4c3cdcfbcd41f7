#pragma once

#include "app/cipher/UrlCoding.h"
#include "engine/core/Json.h"

/// The number that the text starts with, or 0.
std::uint64_t convertStrToi64(std::string_view text);
int convertStrToInt(std::string_view text);
/// "1.2.3" is 10203. Anything without a dot inside is 0.
int converVersionStrToInt(std::string_view version);

/// Empty pieces count.
std::vector<std::string> str_split(std::string_view text, std::string_view separator);
void stringTrim(std::string& text);
/// Both append the texts of a JSON array, and skip its other items.
void appendStrings(const engine::Json& array, std::vector<std::string>& out);
void jsonStr2Vector(std::string_view json, std::vector<std::string>& out);

/// The characters, up to the first broken one.
std::vector<std::string> parseUTF8(std::string_view text);
/// The first `count` characters. A text that is not UTF-8 is returned whole.
std::string longStringFormatShortOfCNum(const std::string& text, int count);
/// Cut, and ended with "..", where its estimated width nears `maxWidth`; it reads in the direction of the whole. A
/// text that is not UTF-8 is returned whole.
std::string longStringFormatShort(const std::string& text, int fontSize, int maxWidth);
/// Shortened until it really fits in the local font. The estimate starts from `ratio` times the width.
std::string commUserNameToShort(const std::string& name, int fontSize, int maxWidth, float ratio = 1);

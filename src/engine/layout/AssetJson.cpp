/*
 * Reads typed values out of JSON, each with a fallback; the pair, size, rectangle and colour
 * readers build on the plain text and number readers.
 */
#include "engine/layout/AssetJson.h"

#include <cstdio>

namespace engine {

std::string textOf(const Json& json, std::string fallback) {
    return json.asString().value_or(std::move(fallback));
}

float numberOf(const Json& json, float fallback) {
    return json.asFloat().value_or(fallback);
}

bool flagOf(const Json& json, bool fallback) {
    return json.asBool().value_or(fallback);
}

// Each part falls back by itself: `[5]` gives x = 5 and keeps the fallback's y.
Vec2 pairOf(const Json& json, Vec2 fallback) {
    if (const auto both = json.asFloat())
        return {*both, *both};
    return {numberOf(json.at(0), fallback.x), numberOf(json.at(1), fallback.y)};
}

Size sizeOf(const Json& json, Size fallback) {
    const Vec2 pair = pairOf(json, fallback.at({1, 1}));
    return {pair.x, pair.y};
}

Rect rectOf(const Json& json) {
    return {numberOf(json.at(0)), numberOf(json.at(1)), numberOf(json.at(2)), numberOf(json.at(3))};
}

// "#ff8000" fills three parts and leaves alpha at 255. "#f80" fills just two, "f8" and "0", and so
// gives the fallback.
Color colorOf(const Json& json, Color fallback) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    return std::sscanf(textOf(json).c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) >= 3 ? Color(r, g, b, a) : fallback;
}

} // namespace engine

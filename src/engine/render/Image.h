#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha, not premultiplied), top row first. Any thread.
class Image {
public:
    /// Pictures come from other players too, so their size is bounded before they are unpacked.
    static constexpr int kLongestSide = 8192;
    static constexpr std::int64_t kMostPixels = 4096 * 4096;

    /// Transparent.
    Image(int width, int height);
    /// Nothing unless the bytes are a sound PNG or JPEG within the bounds.
    static std::optional<Image> decode(std::string_view bytes);
    /// Nothing when there are too few bytes for that size.
    static std::optional<Image> fromPixels(int width, int height, std::string_view rgba);
    /// Takes the surface over; nothing for null.
    static std::optional<Image> adopt(SDL_Surface* surface);

    int width() const;
    int height() const;
    std::uint8_t* pixels() const;
    Color at(int x, int y) const;
    /// Where the other picture, of the same size, first differs from this one, counting from the top left.
    std::optional<std::pair<int, int>> firstDifference(const Image& other) const;

    /// The given pixels (from the top left), resized.
    Image resized(const Rect& part, int width, int height) const;
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 90) const;

private:
    explicit Image(SDL_Surface* surface);

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_surface;
};

} // namespace engine

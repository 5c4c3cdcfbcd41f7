/*
 * Holds pictures as SDL surfaces with four bytes a pixel in the order R, G, B, A, and decodes,
 * compares, scales and encodes them. Encoded bytes enter through `decode`, which reads the size
 * from the header and refuses a bad one before the codec runs, then passes the codec's surface to
 * `adopt` for conversion. On the way out, `saved` gathers what the codec writes into a string.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>
#include <mutex>
#include <new>

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

// Sides are 64 bits wide, since a PNG header can declare up to 32 bits for each. The area is
// multiplied only after both sides have passed their limits.
struct Extent {
    std::int64_t width = 0;
    std::int64_t height = 0;

    bool isAllowed() const {
        return width > 0 && height > 0 && width <= Image::kLongestSide && height <= Image::kLongestSide &&
               width * height <= Image::kMostPixels;
    }
};

// Gives 0 when the bytes end too soon, which callers take as no marker or no size. The bytes 01 02
// give 258.
std::int64_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::int64_t value = 0;
    if (offset + count <= bytes.size())
        for (const unsigned char byte : bytes.substr(offset, count))
            value = value << 8 | byte;
    return value;
}

// Walks the segments after the two opening bytes until a frame header, which has its height at
// offset 5 and its width at 7. A segment's length counts its own two bytes but not the marker: one
// at 2 with length 16 leads to 20. Any marker that isn't handled ends the walk with an empty
// extent, which is refused.
Extent jpegExtent(std::string_view bytes) {
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
        const auto marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame)
            return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        const bool isPadding = marker == 0xFF;
        const bool hasLength = marker == 0xC4 || marker >= 0xDB;
        if (!hasLength)
            break;
        at += isPadding ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

Extent declaredExtent(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR")
        return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    return bytes.starts_with("\xFF\xD8") ? jpegExtent(bytes) : Extent{};
}

// The codecs would start themselves on first use, but not safely from two threads.
void startCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

template <class Save>
std::string saved(Save save) {
    startCodecs();
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // Seeking does nothing, so the bytes stay in the order they are written.
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // A failed save gives an empty string, even if part of it was written.
    return save(&sink) == 0 ? bytes : std::string();
}

} // namespace

Image::Image(SDL_Surface* surface) : m_surface(surface, SDL_FreeSurface) {
    if (!surface)
        throw std::bad_alloc();
}

// A side below 1 becomes 1, so `Image(0, 0)` still holds one pixel.
Image::Image(int width, int height)
    : Image(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32)) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (!declaredExtent(bytes).isAllowed())
        return std::nullopt;
    startCodecs();
    return adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

std::optional<Image> Image::fromPixels(int width, int height, std::string_view rgba) {
    const std::size_t length = std::size_t{kBytesPerPixel} * width * height;
    if (!Extent{width, height}.isAllowed() || rgba.size() < length)
        return std::nullopt;
    Image image(width, height);
    std::memcpy(image.pixels(), rgba.data(), length);
    return image;
}

// Takes ownership of the surface. Rows with padding are converted too, not just other formats. A
// null surface gives none, but a failed conversion throws `std::bad_alloc`.
std::optional<Image> Image::adopt(SDL_Surface* surface) {
    if (!surface)
        return std::nullopt;
    Image given(surface);
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->pitch == surface->w * kBytesPerPixel)
        return given;
    return Image(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

int Image::width() const {
    return m_surface->w;
}

int Image::height() const {
    return m_surface->h;
}

std::uint8_t* Image::pixels() const {
    return static_cast<std::uint8_t*>(m_surface->pixels);
}

Color Image::at(int x, int y) const {
    const std::uint8_t* pixel = pixels() + y * m_surface->pitch + x * kBytesPerPixel;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// The other image must be at least as large as this one, as only this one's size bounds the rows
// compared.
std::optional<std::pair<int, int>> Image::firstDifference(const Image& other) const {
    const auto rowBytes = static_cast<std::size_t>(width()) * kBytesPerPixel;
    for (int y = 0; y < height(); ++y)
        if (std::memcmp(pixels() + y * m_surface->pitch, other.pixels() + y * other.m_surface->pitch, rowBytes) != 0)
            for (int x = 0;; ++x)
                if (at(x, y) != other.at(x, y))
                    return std::pair(x, y);
    return std::nullopt;
}

// The part is clipped to the image first and then stretched over the whole result, whatever its
// proportions. If nothing is left of it, the result keeps its initial zeroed pixels.
Image Image::resized(const Rect& part, int width, int height) const {
    const Rect inside = part.intersection({0, 0, this->width(), this->height()});
    const SDL_Rect source{int(inside.x), int(inside.y), int(inside.width), int(inside.height)};
    Image result(width, height);
    if (!SDL_RectEmpty(&source))
        SDL_SoftStretchLinear(m_surface.get(), &source, result.m_surface.get(), nullptr);
    return result;
}

std::string Image::encodePng() const {
    return saved([&](SDL_RWops* sink) { return IMG_SavePNG_RW(m_surface.get(), sink, SDL_FALSE); });
}

std::string Image::encodeJpeg(int quality) const {
    return saved([&](SDL_RWops* sink) { return IMG_SaveJPG_RW(m_surface.get(), sink, SDL_FALSE, quality); });
}

} // namespace engine

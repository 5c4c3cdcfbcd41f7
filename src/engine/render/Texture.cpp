#include "engine/render/Texture.h"

namespace engine {
namespace {

std::uint64_t lastSerial = 0;

} // namespace

Texture::Texture(Image image, float density)
    : m_size(Size(image.width(), image.height()) / density), m_pixels(image.width(), image.height()),
      m_serial(++lastSerial), m_opaque(image.opaque()), m_image(std::move(image)) {}

} // namespace engine

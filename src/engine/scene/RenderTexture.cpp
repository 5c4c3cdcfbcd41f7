/*
 * Renders a subtree off screen into an image, which becomes the sprite's picture and stays in
 * m_captured for saving later.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/FileIo.h"
#include "engine/render/Display.h"

namespace engine {

bool RenderTexture::init(Size size) {
    setSize(size);
    return !size.isEmpty();
}

void RenderTexture::capture(Node& subject, Color background) {
    // Kept because setFrame gives the sprite the size of its new picture; the last line puts this
    // one back.
    const Size wanted = size();
    DrawList list;
    list.reset(wanted, display().pixelsPerPoint());
    subject.render(list, {});
    m_captured = display().drawToImage(list, background);

    const int width = m_captured->width();
    const int height = m_captured->height();
    setFrame(makeRef<Texture>(m_captured->resized({0, 0, width, height}, width, height), list.pixelsPerPoint()).get());
    setSize(wanted);
}

bool RenderTexture::save(const std::filesystem::path& path) const {
    // The match is exact, so ".JPG" and ".jpeg" give a PNG.
    return save(path, path.extension() == ".jpg" ? Format::Jpeg : Format::Png);
}

bool RenderTexture::save(const std::filesystem::path& path, Format format) const {
    // Before the first capture there is nothing to write.
    if (!m_captured)
        return false;
    const std::string bytes = format == Format::Jpeg ? m_captured->encodeJpeg() : m_captured->encodePng();
    return !bytes.empty() && writeFileAtomically(path, bytes);
}

} // namespace engine

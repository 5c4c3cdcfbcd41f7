/*
 * Draws lists of triangle batches with a single shader program, one area of the target after
 * another, and copies textures from one GL context to another. For an area, a plan first settles
 * at which batch to start and what to clear; the batches then run in list order, clipped by the
 * scissor and masked by the stencil. Blending expects premultiplied colours, so pictures are
 * converted as they are uploaded, which happens when they are first bound. Names of textures that
 * died wait in a list that the next draw empties, because they can be deleted only in their own
 * context.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

// Maps list points from 0 to `size` onto -1 to 1: at a height of 640, y = 160 becomes -0.5. The y
// axis is not flipped, so y = 0 is GL's bottom row, which agrees with the scissor rectangles from
// `toPixels`.
constexpr const char* kVertexShader = R"(
    uniform vec2 size;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    attribute float grey;
    varying vec2 vUv;
    varying vec4 vColor;
    varying float vGrey;
    void main() {
        gl_Position = vec4(position / size * 2.0 - 1.0, 0.0, 1.0);
        vUv = uv;
        vColor = color;
        vGrey = grey;
    })";

// The grey weights add up to 1, so the grey of a premultiplied colour is no larger than its alpha
// and needs no further scaling.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 vUv;
    varying vec4 vColor;
    varying float vGrey;
    void main() {
        vec4 color = texture2D(picture, vUv) * vColor;
        gl_FragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vGrey), color.a);
    })";

using Vertex = DrawList::Vertex;

// A row's place in this table is its attribute's location. The constructor binds the names by it
// and `setVertices` sets the pointers by it, so the two agree as long as both go through the
// table.
constexpr struct Attribute {
    const char* name;
    int components;
    GLenum type;
    std::size_t offset;
} kAttributes[] = {{"position", 2, GL_FLOAT, offsetof(Vertex, position)},
                   {"uv", 2, GL_FLOAT, offsetof(Vertex, uv)},
                   {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                   {"grey", 1, GL_FLOAT, offsetof(Vertex, grey)}};

/// What the driver said of the shader or program that it refused.
template <class Query, class Read>
std::string logOf(GLuint object, Query query, Read read) {
    GLint length = 0;
    query(object, GL_INFO_LOG_LENGTH, &length);
    // Holds at least one byte, so that there is a terminator to find even when the driver reports
    // a length of 0.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    read(object, length, nullptr, log.data());
    // The reported length counts the terminating null, which must not stay in the message.
    log.resize(std::strlen(log.c_str()));
    return log.empty() ? "it gave no reason" : log;
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // The log goes with the shader, so it is fetched before the deletion.
        const std::string log = logOf(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw std::runtime_error("the graphics driver refused the game's shaders: " + log);
    }
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; it goes when the program does.
    glDeleteShader(shader);
}

// Leaves the new texture bound. The minifying filter has to be set, since GL's default wants
// mipmaps and the texture would count as incomplete; clamping is what ES 2 asks for sizes that are
// not powers of two. With null pixels the storage is reserved but its contents are undefined.
GLuint makeTexture(int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

void premultiply(Image& image) {
    // SDL offers this for one format only; it has alpha in the same byte, and the colours' order makes no difference.
    const int pitch = image.width() * 4;
    SDL_PremultiplyAlpha(image.width(), image.height(), SDL_PIXELFORMAT_ARGB8888, image.pixels(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels(), pitch);
}

// A channel of 64 under alpha 128 becomes 64 * 255 / 128 = 127. Rounding while blending can leave
// a channel slightly above its alpha, hence the limit of 255, and pixels with alpha 0 are left
// alone, as there is nothing to divide by.
void undoPremultiplying(Image& image) {
    std::uint8_t* const end = image.pixels() + image.width() * image.height() * 4;
    for (std::uint8_t* pixel = image.pixels(); pixel != end; pixel += 4)
        for (int channel = 0; channel < 3 && pixel[3] > 0; ++channel)
            pixel[channel] = std::min(255, pixel[channel] * 255 / pixel[3]);
}

void setScissor(const Rect& pixels) {
    glScissor(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
              static_cast<GLsizei>(pixels.height));
}

// A batch affects only pixels whose stencil equals its depth. A mask added at depth 0 raises 0 to
// 1 where its triangles fall, and a draw at depth 1 then shows only there. Mask steps need the
// test enabled even at depth 0, because GL leaves the stencil unchanged while it is off.
void setMasking(const DrawList::Batch& batch) {
    using enum DrawList::Step;
    const bool draws = batch.step == Draw;
    (draws && batch.maskDepth == 0 ? glDisable : glEnable)(GL_STENCIL_TEST);
    glColorMask(draws, draws, draws, draws);
    glStencilFunc(GL_EQUAL, batch.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, draws ? GL_KEEP : batch.step == AddMask ? GL_INCR : GL_DECR);
}

void clear(const Rect& area, Color background, bool colour, bool stencil) {
    const GLbitfield buffers = (colour ? GL_COLOR_BUFFER_BIT : 0) | (stencil ? GL_STENCIL_BUFFER_BIT : 0);
    if (!buffers)
        return;
    setScissor(area);
    glDisable(GL_STENCIL_TEST);
    // A mask batch drawn last leaves colour writes off, and `glClear` obeys the colour mask, just
    // as it obeys the scissor.
    glColorMask(true, true, true, true);
    glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f, background.a / 255.f);
    glClear(buffers);
}

/// Whether the six vertices from `corners` are a quad as the list draws one, a fan (a, b, c), (a, c, d) of an upright
/// rectangle, in opaque paint, that holds all of `area`'s pixels, points being `scale` pixels large from `origin`.
bool coversArea(const Vertex* corners, Texture* texture, Vec2 scale, Vec2 origin, const Rect& area) {
    // In the fan's order a, b, c, a, c, d, the fourth corner is the last vertex; the vertices at 3
    // and 4 repeat a and c, which is checked next.
    const Vertex* const ends[] = {corners, corners + 1, corners + 2, corners + 5};
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position, d = corners[5].position;
    if (corners[3].position != a || corners[4].position != c ||
        std::any_of(corners, corners + 6, [](const Vertex& corner) { return corner.color.a != 255; }))
        return false;
    // Either side may come first, so quads turned by quarter turns or mirrored pass too.
    const bool upright = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                         (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
    // A pixel is drawn when its centre is inside, half a pixel in from the area's edges; this leaves room for rounding.
    constexpr float kRoom = 0.25f;
    // With the area starting at x = 10, a quad from 10.2 passes, since the first pixel's centre is
    // at 10.5; one from 10.3 does not.
    if (!upright || origin.x + std::min(a.x, c.x) * scale.x > area.x + kRoom ||
        origin.x + std::max(a.x, c.x) * scale.x < area.maxX() - kRoom ||
        origin.y + std::min(a.y, c.y) * scale.y > area.y + kRoom ||
        origin.y + std::max(a.y, c.y) * scale.y < area.maxY() - kRoom)
        return false;
    if (!texture)
        return true;
    // Only the part of the picture that lands on the area need be opaque. Its place in the picture follows the
    // quad's sides from `a` linearly.
    const Vec2 across = b - a, down = d - a;
    // How far along a side a point lies, by projection: for the side (100, 0), the point (25, 10)
    // gives 0.25. The clamp takes up the room allowed above, by which the area may stick out of
    // the quad.
    const auto share = [&](Vec2 from, Vec2 side) {
        return std::clamp((from.x * side.x + from.y * side.y) / (side.x * side.x + side.y * side.y), 0.f, 1.f);
    };
    std::optional<Rect> uv;
    for (const Vec2 corner :
         {area.origin(), Vec2(area.maxX(), area.y), Vec2(area.x, area.maxY()), Vec2(area.maxX(), area.maxY())}) {
        // The area's corner, taken from target pixels back to list points and measured from `a`.
        const Vec2 from(((corner.x - origin.x) / scale.x) - a.x, ((corner.y - origin.y) / scale.y) - a.y);
        const Vec2 at = ends[0]->uv + (ends[1]->uv - ends[0]->uv) * share(from, across) +
                        (ends[3]->uv - ends[0]->uv) * share(from, down);
        uv = uv ? uv->united({at, Size()}) : Rect(at, Size());
    }
    return texture->opaque(*uv);
}

/// What of the list an area needs, in the target's pixels.
struct AreaPlan {
    /// Nothing drawn before this batch can show there: it starts with a quad that hides the whole area.
    std::size_t firstBatch = 0;
    // Where `firstBatch` starts in the vertices; batches carry only their counts, so it is summed
    // up while planning.
    int firstVertex = 0;
    bool clearsColour = true;
    /// Masks are added there, and they start from an empty stencil.
    bool clearsStencil = false;
    /// Masks removed after the last batch that reads the stencil change nothing that shows.
    std::optional<std::size_t> lastStencilRead;
};

// Walks the whole list and lets a later covering quad replace an earlier one, so the last one
// found decides the start. The stencil is planned afterwards, and only from that batch on, as
// masks before it are not drawn.
AreaPlan planArea(const DrawList& list, const Rect& viewport, const Rect& area, const auto& touches) {
    using enum DrawList::Step;
    const Vec2 scale(viewport.width / list.size().width, viewport.height / list.size().height);
    AreaPlan plan;
    int first = 0;
    for (std::size_t index = 0; index < list.batches().size(); ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        // A masked batch, or one whose clip cuts into the area, could leave some of its pixels
        // showing what lies below.
        const bool mayHide = batch.step == Draw && batch.maskDepth == 0 && touches(index) &&
                             toPixels(batch.clip, list.size(), viewport).intersection(area) == area;
        // Goes on by one triangle, not by six vertices, because a quad may follow an odd number of
        // triangles in its batch.
        for (int vertex = 0; mayHide && vertex + 6 <= batch.vertexCount; vertex += 3)
            if (coversArea(list.vertices().data() + first + vertex, batch.texture, scale, viewport.origin(), area)) {
                // Drawing starts with the whole batch, not with the quad: if the first batch has 6
                // vertices and the second one covers, `firstVertex` is 6 wherever in the batch the
                // quad lies.
                plan = {.firstBatch = index, .firstVertex = first, .clearsColour = false};
                break;
            }
        first += batch.vertexCount;
    }
    // Each mask's batches lie within the mask's own, so where no mask is added the stencil is never read.
    for (std::size_t index = plan.firstBatch; index < list.batches().size(); ++index) {
        const DrawList::Batch& batch = list.batches()[index];
        // Masked draws and added masks both test the stencil. Removing a mask matters only to a
        // later one of these, so it does not count as a read.
        if (!touches(index) || (batch.step == Draw && batch.maskDepth == 0) || batch.step == RemoveMask)
            continue;
        plan.clearsStencil |= batch.step == AddMask;
        plan.lastStencilRead = index;
    }
    return plan;
}

} // namespace

Rect toPixels(const Rect& points, Size listSize, const Rect& viewport) {
    const auto x = [&](float at) { return std::lround(viewport.x + at * viewport.width / listSize.width); };
    const auto y = [&](float at) { return std::lround(viewport.y + at * viewport.height / listSize.height); };
    return {x(points.x), y(points.y), x(points.maxX()) - x(points.x), y(points.maxY()) - y(points.y)};
}

// Leaves the new framebuffer bound, as the attachments apply to whichever is bound. Its pixels are
// undefined until something clears or draws them.
Framebuffer::Framebuffer(int width, int height)
    : m_width(width), m_height(height), m_texture(makeTexture(width, height, nullptr)) {
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &m_framebuffer);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
}

Framebuffer::~Framebuffer() {
    // Whatever was bound before, the window is the target afterwards.
    bindWindow();
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencil);
    glDeleteTextures(1, &m_texture);
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void Framebuffer::bindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool Framebuffer::windowHas(Size pixels) {
    bindWindow();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glColorMask(true, true, true, true);
    glClear(GL_COLOR_BUFFER_BIT);
    // Reading a pixel outside the buffer leaves what was there; two marks tell that from a pixel of the mark's colour.
    const auto exists = [](int x, int y) {
        return std::ranges::any_of(std::array<std::uint8_t, 2>{0x00, 0xFF}, [&](std::uint8_t mark) {
            std::array<std::uint8_t, 4> pixel;
            pixel.fill(mark);
            glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
            return std::ranges::any_of(pixel, [&](std::uint8_t channel) { return channel != mark; });
        });
    };
    const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
    // For 1136x640, the pixel (1135, 639) must exist while (1136, 639) and (1135, 640) must not,
    // so a buffer that is too large fails as well as one too small.
    return exists(width - 1, height - 1) && !exists(width, height - 1) && !exists(width - 1, height);
}

Image Framebuffer::read() const {
    Image image(m_width, m_height);
    bind();
    for (int row = 0; row < m_height; ++row) // GL counts rows from the bottom
        glReadPixels(0, m_height - 1 - row, m_width, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels() + row * m_width * 4);
    return image;
}

Renderer::Renderer(Slot slot)
    : m_slot(slot), m_program(glCreateProgram()),
      m_white(makeRef<Texture>(*Image::fromPixels(1, 1, "\xFF\xFF\xFF\xFF"))) {
    attachShader(m_program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(m_program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Bound locations take effect at linking, so this has to come before it.
    for (GLuint index = 0; index < std::size(kAttributes); ++index) {
        glBindAttribLocation(m_program, index, kAttributes[index].name);
        glEnableVertexAttribArray(index);
    }
    glLinkProgram(m_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("the graphics driver refused the game's shaders: " +
                                 logOf(m_program, glGetProgramiv, glGetProgramInfoLog));
    // The program, the enabled attributes and the blending are set here once, and `draw` relies on
    // finding them unchanged.
    glUseProgram(m_program);
    m_sizeUniform = glGetUniformLocation(m_program, "size");
    glEnable(GL_BLEND);
    // The source is added as it is: white at half alpha, stored as 128, over 100 gives 128 + 100 *
    // 127 / 255, about 178.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::draw(const DrawList& list, const Rect& viewport, Color background, std::span<const Rect> areas,
                    std::span<const Rect> bounds) {
    // Done first, since this renderer's context must be current for drawing anyway.
    glDeleteTextures(static_cast<GLsizei>(m_deadTextures->size()), m_deadTextures->data());
    m_deadTextures->clear();

    glEnable(GL_SCISSOR_TEST);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    setVertices(list);
    for (const Rect& area : areas) {
        // `bounds` runs parallel to the batches; without it, every batch counts as touching.
        const auto touches = [&](std::size_t index) {
            return bounds.empty() || !bounds[index].intersection(area).size().isEmpty();
        };
        const AreaPlan plan = planArea(list, viewport, area, touches);
        clear(area, background, plan.clearsColour, plan.clearsStencil);
        int first = plan.firstVertex;
        for (std::size_t index = plan.firstBatch; index < list.batches().size(); ++index) {
            const DrawList::Batch& batch = list.batches()[index];
            const Rect clip = toPixels(batch.clip, list.size(), viewport).intersection(area);
            // Masks that stay in the stencil this way do not disturb later areas or frames, as an
            // area that adds masks has its stencil cleared first.
            const bool needed =
                batch.step != DrawList::Step::RemoveMask || (plan.lastStencilRead && index < *plan.lastStencilRead);
            if (needed && touches(index) && !clip.size().isEmpty()) {
                bind(batch.texture ? batch.texture : m_white.get());
                setScissor(clip);
                setMasking(batch);
                glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
            }
            // Skipped batches count too, because the batches' vertices lie end to end.
            first += batch.vertexCount;
        }
    }
}

Image Renderer::drawToImage(const DrawList& list, Color background) {
    // The target's constructor binds it, so `draw` lands there; when it is destroyed on return,
    // the window is bound.
    const Size pixels = list.size() * list.pixelsPerPoint();
    const Framebuffer target(std::lround(pixels.width), std::lround(pixels.height));
    const Rect whole(0, 0, target.width(), target.height());
    draw(list, whole, background, {&whole, 1});
    Image image = target.read();
    // Over an opaque background the alpha stays 255 throughout, and there is nothing to undo.
    if (background.a < 255)
        undoPremultiplying(image);
    return image;
}

void Renderer::bind(Texture* texture) {
    std::optional<Texture::Uploaded>& uploaded = texture->m_uploaded[m_slot];
    // Takes the pixels out of the texture, so they are converted and uploaded once and their
    // memory is freed after this block.
    if (auto image = std::exchange(texture->m_image, std::nullopt)) {
        premultiply(*image);
        uploaded.emplace(makeTexture(image->width(), image->height(), image->pixels()), m_deadTextures);
    }
    // If the other renderer took the pixels first, this slot is filled only by `copyMissing`,
    // which must then have run before.
    glBindTexture(GL_TEXTURE_2D, uploaded->name());
}

bool Renderer::copyMissing(Renderer& other, std::span<Texture* const> textures, const std::function<bool()>& toOther,
                           const std::function<void()>& back) {
    // Large enough that a texture goes across in a few bands, each of which makes both contexts current once.
    constexpr int kBandBytes = 1 << 20;
    std::vector<std::uint8_t> band;
    GLuint framebuffer = 0;
    bool copied = true;
    for (Texture* const texture : textures) {
        // This also passes over a texture that is listed twice.
        if (texture->m_uploaded[other.m_slot])
            continue;
        if (!framebuffer)
            glGenFramebuffers(1, &framebuffer);
        bind(texture);
        const auto [width, height] = texture->m_pixels;
        // A picture 2048 pixels wide has 8192 bytes to a row and so goes in bands of 128 rows. A
        // row longer than the band still goes whole.
        const int rowsInBand = std::max(1, kBandBytes / std::max(width * 4, 1));
        band.resize(static_cast<std::size_t>(width) * 4 * std::min(rowsInBand, height));
        GLuint made = 0;
        for (int row = 0; row < height && copied; row += rowsInBand) {
            const int rows = std::min(rowsInBand, height - row);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   texture->m_uploaded[m_slot]->name(), 0);
            // Rows as uploaded, so that they go up again as they are.
            glReadPixels(0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
            // On failure `back` is not called, so `toOther` has to leave this context current when
            // it returns false.
            if (!(copied = toOther()))
                break;
            // Made only once the other context is current, since the name has to belong to that
            // one.
            if (!made)
                made = makeTexture(width, height, nullptr);
            glBindTexture(GL_TEXTURE_2D, made);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
            back();
        }
        if (!copied) {
            // Half copied: deleted as the other context next draws.
            if (made)
                other.m_deadTextures->push_back(made);
            break;
        }
        // The name comes with the other renderer's list of dead textures, so that it is deleted in
        // the context that owns it.
        texture->m_uploaded[other.m_slot].emplace(made, other.m_deadTextures);
    }
    if (framebuffer) {
        Framebuffer::bindWindow();
        glDeleteFramebuffers(1, &framebuffer);
    }
    return copied;
}

// The pointers lead into the list's own memory, so the list must stay unchanged until its last
// batch is drawn. Colour bytes are normalized, 255 reaching the shader as 1.0; floats go as they
// are.
void Renderer::setVertices(const DrawList& list) {
    glUniform2f(m_sizeUniform, list.size().width, list.size().height);
    const auto* bytes = reinterpret_cast<const std::byte*>(list.vertices().data());
    for (GLuint index = 0; index < std::size(kAttributes); ++index) {
        const Attribute& attribute = kAttributes[index];
        glVertexAttribPointer(index, attribute.components, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                              bytes + attribute.offset);
    }
}

} // namespace engine

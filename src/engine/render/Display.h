#pragma once

#include "engine/core/Shared.h"
#include "engine/render/Canvas.h"

#include <functional>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

class SmallFrameContext;

/// The surface that the game is shown on: its size in points and in pixels, and the window, once there is one. Tests
/// open none, and get a hidden one only if they ask for a picture.
class Display {
public:
    static constexpr float kHeight = 640;

    /// How the window shows parts of its back buffer, leaving the buffer as it is, how large the display server has
    /// the window now, and how to wait until the display server has shown what was asked.
    struct Parts {
        std::function<void(const Rect&)> show;
        std::function<Size()> windowSize;
        std::function<void()> finish;
    };

    /// The frames shown so far: drawn in the window's context, and in the one beside it for small frames.
    struct FramesShown {
        int inWindowContext = 0;
        int inSmallFrameContext = 0;
    };

    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Fixes the shape: `kHeight` points high, and as wide as these pixels make it.
    void setFrameSize(Size pixels);
    /// The pixels that the game is drawn on now, without the bars around them.
    Size frameSize() const { return m_viewport.size(); }
    /// In points.
    Size size() const { return m_size; }
    float pixelsPerPoint() const { return m_viewport.height / m_size.height; }

    /// Opens the window at the frame size. Throws when there is no display.
    void openWindow(const std::string& title);
    /// Call when the window was resized or needs painting again.
    void windowChanged();
    /// The next frame is drawn whole, even where it equals the last one.
    void repaintAll() { m_needsPainting = true; }
    /// From the mouse's coordinates to points.
    Vec2 toPoints(int x, int y) const;

    /// Shows the list, unless the window shows just that already. Where the driver can show part of the window, only
    /// what differs from the last list is drawn and shown again. Swaps the list for one to fill next time. Returns
    /// whether the window came to show anything new.
    bool present(DrawList& list);
    /// Draws the list whole, off screen.
    Image drawToImage(const DrawList& list, Color background);
    /// What draws into the window, or into a hidden one that this opens when there is none.
    Renderer& renderer();
    /// The threads that a software driver rasterizes with in the window's context, such as "15".
    const std::string& rasterizerThreads() const { return m_rasterizerThreads; }
    /// Whether small frames are drawn in a context of their own.
    bool drawsSmallFramesApart() const { return m_smallFrames != nullptr; }
    FramesShown framesShown() const { return m_framesShown; }
    /// What the display server shows in the window now, from the top left.
    Image readWindow();

private:
    struct CloseWindow {
        void operator()(SDL_Window* window) const;
    };
    struct EndContext {
        void operator()(void* context) const;
    };

    void createWindow(const std::string& title, std::uint32_t flags);
    /// Shows the planned damage through the small frames' context, if it is small enough and that context can.
    bool presentSmall(const std::vector<Rect>& damage);
    /// Makes the window's context current, where small frames left theirs so.
    void useWindowContext();
    /// Waits until the other context's frames are shown, before this one's land over them.
    void showingBy(bool smallFrames);

    Size m_size;
    Rect m_viewport;
    float m_pixelsPerMouseUnit = 1;
    Size m_windowPixels;
    // In this order, so that the renderer goes before its context, and the context before its window.
    std::unique_ptr<SDL_Window, CloseWindow> m_window;
    std::unique_ptr<void, EndContext> m_context;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<SmallFrameContext> m_smallFrames;
    /// Whether the small frames' context showed the last frame.
    bool m_smallFramesShownLast = false;
    FramesShown m_framesShown;
    /// None where the window can only be shown whole, which leaves its back buffer undefined.
    std::optional<Parts> m_parts;
    /// The window's back buffer, where it keeps the last frame.
    std::optional<Canvas> m_canvas;
    /// Whether the driver's back buffer has the size of the window, so that parts of it can be shown.
    bool m_backBufferFits = false;
    int m_swapsSinceChange = 0;
    DrawList m_shown;
    bool m_needsPainting = true;
    std::string m_rasterizerThreads;
};

inline Display& display() {
    return shared<Display>();
}

/// Shows the text in a box of its own, for a failure that leaves no window to say it in, and returns once the player
/// has closed it. Without a display it shows nothing.
void showFailureBox(const std::string& title, const std::string& text);

/// The screen's size in points.
inline Size visibleSize() {
    return display().size();
}

} // namespace engine

#include "engine/render/Glx.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <thread>

// The libraries are loaded, not linked: SDL loads libGL itself where it drives the context through GLX, and the game
// runs without either elsewhere.
namespace engine {
namespace {

// Not in every version of the headers.
constexpr int kContextMajorVersion = 0x2091, kContextMinorVersion = 0x2092, kContextProfileMask = 0x9126,
              kEs2ProfileBit = 0x0004;
constexpr std::string_view kCopyExtension = "GLX_MESA_copy_sub_buffer";
constexpr std::string_view kSoftwareRenderer = "llvmpipe";

/// The functions of X11 and GLX that the game calls, each typed as its header declares it.
struct Library {
    template <auto& function>
    using Of = std::remove_reference_t<decltype(function)>*;

    Of<XOpenDisplay> openDisplay;
    Of<XCloseDisplay> closeDisplay;
    Of<XSync> sync;
    Of<XFlush> flush;
    Of<XFree> free;
    Of<XGetImage> getImage;
    Of<XGetWindowAttributes> windowAttributes;
    Of<glXGetCurrentContext> currentContext;
    Of<glXGetCurrentDisplay> currentDisplay;
    Of<glXGetCurrentDrawable> currentDrawable;
    Of<glXQueryContext> queryContext;
    Of<glXQueryDrawable> queryDrawable;
    Of<glXQueryExtensionsString> queryExtensions;
    Of<glXGetProcAddressARB> procAddress;
    Of<glXGetFBConfigs> configs;
    Of<glXGetFBConfigAttrib> configAttribute;
    Of<glXCreateWindow> createWindow;
    Of<glXDestroyWindow> destroyWindow;
    Of<glXMakeContextCurrent> makeCurrent;
    Of<glXDestroyContext> destroyContext;
    Of<glXMakeCurrent> makeWindowCurrent;
    void (*copySubBuffer)(::Display*, GLXDrawable, int, int, int, int) = nullptr;
    GLXContext (*createContext)(::Display*, GLXFBConfig, GLXContext, Bool, const int*) = nullptr;
    const unsigned char* (*glString)(unsigned) = nullptr;
};

/// Null where either library, or one of its functions, is missing.
const Library* library() {
    static const std::optional<Library> loaded = []() -> std::optional<Library> {
        void* const x11 = dlopen("libX11.so.6", RTLD_NOW);
        void* const gl = dlopen("libGL.so.1", RTLD_NOW);
        if (!x11 || !gl)
            return {};
        Library found;
        bool complete = true;
        const auto find = [&]<class Function>(void* from, Function*& function, const char* name) {
            function = reinterpret_cast<Function*>(dlsym(from, name));
            complete = complete && function;
        };
        find(x11, found.openDisplay, "XOpenDisplay");
        find(x11, found.closeDisplay, "XCloseDisplay");
        find(x11, found.sync, "XSync");
        find(x11, found.flush, "XFlush");
        find(x11, found.free, "XFree");
        find(x11, found.getImage, "XGetImage");
        find(x11, found.windowAttributes, "XGetWindowAttributes");
        find(gl, found.currentContext, "glXGetCurrentContext");
        find(gl, found.currentDisplay, "glXGetCurrentDisplay");
        find(gl, found.currentDrawable, "glXGetCurrentDrawable");
        find(gl, found.queryContext, "glXQueryContext");
        find(gl, found.queryDrawable, "glXQueryDrawable");
        find(gl, found.queryExtensions, "glXQueryExtensionsString");
        find(gl, found.procAddress, "glXGetProcAddressARB");
        find(gl, found.configs, "glXGetFBConfigs");
        find(gl, found.configAttribute, "glXGetFBConfigAttrib");
        find(gl, found.createWindow, "glXCreateWindow");
        find(gl, found.destroyWindow, "glXDestroyWindow");
        find(gl, found.makeCurrent, "glXMakeContextCurrent");
        find(gl, found.destroyContext, "glXDestroyContext");
        find(gl, found.makeWindowCurrent, "glXMakeCurrent");
        find(gl, found.glString, "glGetString");
        if (!complete)
            return {};
        const auto extension = [&](const char* name) {
            return found.procAddress(reinterpret_cast<const unsigned char*>(name));
        };
        found.copySubBuffer = reinterpret_cast<decltype(found.copySubBuffer)>(extension("glXCopySubBufferMESA"));
        found.createContext = reinterpret_cast<decltype(found.createContext)>(extension("glXCreateContextAttribsARB"));
        return found;
    }();
    return loaded ? &*loaded : nullptr;
}

/// Opening and closing a connection to the display, which the loss guard needs where libGL has no GLX too.
struct Connections {
    Library::Of<XOpenDisplay> open;
    Library::Of<XCloseDisplay> close;
};

/// Null where libX11 is missing.
const Connections* connections() {
    static const std::optional<Connections> loaded = []() -> std::optional<Connections> {
        void* const x11 = dlopen("libX11.so.6", RTLD_NOW);
        if (!x11)
            return {};
        const Connections found{reinterpret_cast<Library::Of<XOpenDisplay>>(dlsym(x11, "XOpenDisplay")),
                                reinterpret_cast<Library::Of<XCloseDisplay>>(dlsym(x11, "XCloseDisplay"))};
        if (!found.open || !found.close)
            return {};
        return found;
    }();
    return loaded ? &*loaded : nullptr;
}

/// The number of the display that the name gives on this computer: ":0", "unix:0.1". None for a display elsewhere.
std::optional<int> localDisplayNumber(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos || (colon != 0 && name.substr(0, colon) != "unix"))
        return {};
    const std::string_view number = name.substr(colon + 1, name.find('.', colon) - colon - 1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return {};
    return value;
}

/// Whether a stream socket connects to this address of the local kind, an abstract one where it begins with a nul.
bool connects(std::string_view address) {
    sockaddr_un to{};
    to.sun_family = AF_UNIX;
    if (address.size() >= sizeof to.sun_path)
        return false;
    std::memcpy(to.sun_path, address.data(), address.size());
    const int endpoint = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (endpoint < 0)
        return false;
    const bool connected = connect(endpoint, reinterpret_cast<const sockaddr*>(&to),
                                   static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size())) == 0;
    close(endpoint);
    return connected;
}

bool offers(const Library& glx, ::Display* display, int screen, std::string_view extension) {
    const char* const all = glx.queryExtensions(display, screen);
    return all && fmt::format(" {} ", all).find(fmt::format(" {} ", extension)) != std::string::npos;
}

/// The threads that this process runs now, this one among them.
int threadsRunning() {
    DIR* const tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int threads = 0;
    while (const dirent* entry = readdir(tasks))
        threads += entry->d_name[0] != '.';
    closedir(tasks);
    return threads;
}

/// The connection whose driver starts no rasterizer threads, from `prepareSmallFrames` until a window takes it.
::Display* g_quietDisplay = nullptr;
/// Whether the variable stayed, since a thread started with the screen.
bool g_threadsLeftAtNone = false;

/// The window's context, as SDL made it current.
struct WindowContext {
    ::Display* display;
    GLXDrawable drawable;
    GLXContext context;
    int screen;
};

/// The socket that a guard watches, -1 while none does, and the action on a fault that it replaced.
int g_watchedSocket = -1;
struct sigaction g_faultActionBefore;

/// Whether the display server closed its end. A server that goes closes all its connections at once, but perhaps just
/// after the one whose reply the driver missed; so this waits a little for it.
bool closedByServer(int socket) {
    constexpr int kMostWaitMs = 500;
    pollfd watched{.fd = socket, .events = POLLRDHUP, .revents = 0};
    return poll(&watched, 1, kMostWaitMs) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void onFault(int signal) {
    if (g_watchedSocket >= 0 && closedByServer(g_watchedSocket)) {
        constexpr std::string_view kLine = "tamo: the display went away\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, kLine.data(), kLine.size());
        _exit(1);
    }
    // The display is there: the fault comes again as the instruction is retried, and takes its course.
    sigaction(signal, &g_faultActionBefore, nullptr);
}

std::optional<WindowContext> currentWindowContext(const Library& glx) {
    WindowContext current{glx.currentDisplay(), glx.currentDrawable(), glx.currentContext(), 0};
    if (!current.display || !current.context || !current.drawable ||
        glx.queryContext(current.display, current.context, GLX_SCREEN, &current.screen) != Success)
        return {};
    return current;
}

} // namespace

std::string rasterizerThreadsInForce(const char* usersSetting, int processors) {
    if (usersSetting)
        return fmt::format("{} (the user's)", usersSetting);
    return std::to_string(processors > 1 ? processors : 0);
}

std::string rasterizerThreadsInForce() {
    if (g_threadsLeftAtNone)
        return "0";
    return rasterizerThreadsInForce(std::getenv(kRasterizerThreadsVariable),
                                    static_cast<int>(std::thread::hardware_concurrency()));
}

std::optional<Display::Parts> findParts() {
    const Library* const glx = library();
    if (!glx || !glx->copySubBuffer)
        return {};
    const std::optional<WindowContext> current = currentWindowContext(*glx);
    if (!current || !offers(*glx, current->display, current->screen, kCopyExtension))
        return {};
    return Display::Parts{
        .show =
            [glx, current = *current](const Rect& pixels) {
                glx->copySubBuffer(current.display, current.drawable, static_cast<int>(pixels.x),
                                   static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                                   static_cast<int>(pixels.height));
            },
        .windowSize =
            [glx, current = *current] {
                unsigned width = 0, height = 0;
                glx->queryDrawable(current.display, current.drawable, GLX_WIDTH, &width);
                glx->queryDrawable(current.display, current.drawable, GLX_HEIGHT, &height);
                return Size(width, height);
            },
        .finish = [glx, display = current->display] { glx->sync(display, False); },
    };
}

DisplayLossGuard::DisplayLossGuard() {
    const char* const name = std::getenv("DISPLAY");
    const Connections* const x11 = name && *name ? connections() : nullptr;
    if (x11 && (m_own = x11->open(name)))
        watch(ConnectionNumber(m_own));
}

DisplayLossGuard::DisplayLossGuard(int socket) {
    watch(socket);
}

DisplayLossGuard::~DisplayLossGuard() {
    if (m_installed) {
        sigaction(SIGSEGV, &g_faultActionBefore, nullptr);
        g_watchedSocket = -1;
    }
    if (m_own)
        connections()->close(m_own);
}

void DisplayLossGuard::watch(int socket) {
    if (g_watchedSocket >= 0)
        return;
    struct sigaction ours {};
    ours.sa_handler = onFault;
    sigemptyset(&ours.sa_mask);
    if (sigaction(SIGSEGV, &ours, &g_faultActionBefore) != 0)
        return;
    g_watchedSocket = socket;
    m_installed = true;
}

bool DisplayLossGuard::watching() {
    return g_watchedSocket >= 0;
}

bool displayWentAway(std::string_view name) {
    const std::optional<int> number = localDisplayNumber(name);
    if (!number)
        return false;
    // Where the display server listens on this computer, as Xlib looks for it.
    const std::string path = fmt::format("/tmp/.X11-unix/X{}", *number);
    return !connects(std::string(1, '\0') + path) && !connects(path);
}

void prepareSmallFrames() {
    const char* const name = std::getenv("DISPLAY");
    if (g_quietDisplay || !name || !*name || std::getenv(kRasterizerThreadsVariable) || threadsRunning() != 1)
        return;
    const Library* const glx = library();
    if (!glx || !glx->createContext || !glx->copySubBuffer)
        return;
    ::Display* const display = glx->openDisplay(name);
    if (!display)
        return;
    // The driver's screen starts with the connection's first GLX call, and reads the variable then. Loading the
    // libraries and starting the screen start no thread, but that is checked before the variable goes again.
    setenv(kRasterizerThreadsVariable, "0", 1);
    {
        const DisplayLossGuard guard(ConnectionNumber(display));
        int count = 0;
        if (GLXFBConfig* const configs = glx->configs(display, DefaultScreen(display), &count))
            glx->free(configs);
    }
    if (threadsRunning() != 1) {
        // Left as it is, for the window's context too, rather than changed under another thread.
        g_threadsLeftAtNone = true;
        glx->closeDisplay(display);
        return;
    }
    unsetenv(kRasterizerThreadsVariable);
    g_quietDisplay = display;
}

struct SmallFrameContext::Connection {
    const Library& glx;
    ::Display* display;
    GLXFBConfig config;
    GLXContext context = nullptr;
    GLXWindow window = 0;
    WindowContext windowContext;
    /// The window's size when its GLX window was made.
    Size madeFor;

    ~Connection() {
        if (window)
            glx.destroyWindow(display, window);
        if (context)
            glx.destroyContext(display, context);
        glx.closeDisplay(display);
    }

    bool makeCurrent() { return glx.makeCurrent(display, window, window, context); }
    void makeWindowContextCurrent() {
        glx.makeWindowCurrent(windowContext.display, windowContext.drawable, windowContext.context);
    }
};

std::unique_ptr<SmallFrameContext> SmallFrameContext::forCurrentWindow() {
    ::Display* const display = std::exchange(g_quietDisplay, nullptr);
    const Library* const glx = library();
    if (!display || !glx)
        return {};
    const auto closeConnection = [&] {
        glx->closeDisplay(display);
        return nullptr;
    };
    const std::optional<WindowContext> window = currentWindowContext(*glx);
    const auto* const renderer = reinterpret_cast<const char*>(glx->glString(GL_RENDERER));
    int configId = 0;
    if (!window || !renderer || !std::string_view(renderer).starts_with(kSoftwareRenderer) ||
        !offers(*glx, window->display, window->screen, kCopyExtension) ||
        !offers(*glx, display, window->screen, kCopyExtension) ||
        glx->queryContext(window->display, window->context, GLX_FBCONFIG_ID, &configId) != Success)
        return closeConnection();

    // The window's own configuration, which the display server numbers alike for every connection.
    GLXFBConfig config = nullptr;
    int count = 0;
    GLXFBConfig* const configs = glx->configs(display, window->screen, &count);
    for (int index = 0; index < count && !config; ++index) {
        int id = 0;
        if (glx->configAttribute(display, configs[index], GLX_FBCONFIG_ID, &id) == Success && id == configId)
            config = configs[index];
    }
    if (configs)
        glx->free(configs);
    if (!config)
        return closeConnection();

    std::unique_ptr<Connection> connection(
        new Connection{.glx = *glx, .display = display, .config = config, .windowContext = *window});
    const int attributes[] = {
        kContextMajorVersion, 2, kContextMinorVersion, 0, kContextProfileMask, kEs2ProfileBit, None,
    };
    connection->context = glx->createContext(display, config, nullptr, True, attributes);
    if (!connection->context)
        return {};
    connection->window = glx->createWindow(display, config, window->drawable, nullptr);
    if (!connection->window)
        return {};
    std::unique_ptr<SmallFrameContext> small(new SmallFrameContext(std::move(connection)));
    if (small->m_connection->makeCurrent()) {
        const auto* const ours = reinterpret_cast<const char*>(glx->glString(GL_RENDERER));
        try {
            if (ours && std::string_view(ours).starts_with(kSoftwareRenderer))
                small->m_renderer = std::make_unique<Renderer>(Renderer::kSmallFrames);
        } catch (const std::runtime_error&) {
            // The window's context draws every frame then.
        }
    }
    small->m_connection->makeWindowContextCurrent();
    if (!small->m_renderer)
        return {};
    return small;
}

SmallFrameContext::SmallFrameContext(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

SmallFrameContext::~SmallFrameContext() {
    end();
}

bool SmallFrameContext::begin(Size windowPixels) {
    Connection& connection = *m_connection;
    if (m_current && connection.madeFor == windowPixels)
        return true;
    end();
    if (connection.madeFor != windowPixels) {
        // A GLX window learns the window's size as it is made.
        connection.glx.destroyWindow(connection.display, connection.window);
        connection.window = connection.glx.createWindow(connection.display, connection.config,
                                                        connection.windowContext.drawable, nullptr);
        connection.madeFor = windowPixels;
    }
    // Made current, the driver may read the window's size again, and the display server may have one that the game
    // has not heard of yet. While the context stays current its back buffer keeps the size that it has.
    unsigned width = 0, height = 0;
    connection.glx.queryDrawable(connection.display, connection.window, GLX_WIDTH, &width);
    connection.glx.queryDrawable(connection.display, connection.window, GLX_HEIGHT, &height);
    if (Size(width, height) != windowPixels || !connection.makeCurrent()) {
        connection.madeFor = {};
        connection.makeWindowContextCurrent();
        return false;
    }
    m_current = true;
    return true;
}

void SmallFrameContext::show(const Rect& pixels) {
    m_connection->glx.copySubBuffer(m_connection->display, m_connection->window, static_cast<int>(pixels.x),
                                    static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                                    static_cast<int>(pixels.height));
}

void SmallFrameContext::send() {
    m_connection->glx.flush(m_connection->display);
}

void SmallFrameContext::end() {
    if (!std::exchange(m_current, false))
        return;
    send();
    m_connection->makeWindowContextCurrent();
}

void SmallFrameContext::finish() {
    m_connection->glx.sync(m_connection->display, False);
}

Image readWindow() {
    const Library* const glx = library();
    const std::optional<WindowContext> current = glx ? currentWindowContext(*glx) : std::nullopt;
    XWindowAttributes attributes{};
    if (!current || !glx->windowAttributes(current->display, current->drawable, &attributes))
        return Image(0, 0);
    XImage* const shown = glx->getImage(current->display, current->drawable, 0, 0, attributes.width, attributes.height,
                                        AllPlanes, ZPixmap);
    if (!shown)
        return Image(0, 0);
    Image image(attributes.width, attributes.height);
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    std::uint8_t* out = image.pixels();
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x, out += 4) {
            const unsigned long pixel = XGetPixel(shown, x, y);
            out[0] = channel(pixel, shown->red_mask);
            out[1] = channel(pixel, shown->green_mask);
            out[2] = channel(pixel, shown->blue_mask);
            out[3] = 255;
        }
    XDestroyImage(shown);
    return image;
}

} // namespace engine

#include "engine/render/Glx.h"

#include "support/VirtualScreen.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

using namespace engine;

namespace {

TEST(RasterizerThreads, AreTheDriversOwnUnlessTheUserChose) {
    struct Case {
        const char* usersSetting;
        int processors;
        std::string inForce;
    };
    const Case cases[] = {
        {nullptr, 15, "15"},
        {nullptr, 8, "8"},
        {nullptr, 1, "0"},
        {"2", 15, "2 (the user's)"},
        {"0", 15, "0 (the user's)"},
        {"", 15, " (the user's)"},
        {"many", 15, "many (the user's)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rasterizerThreadsInForce(c.usersSetting, c.processors), c.inForce)
            << (c.usersSetting ? c.usersSetting : "unset") << " with " << c.processors << " processors";
}

/// How a process that runs `body` ends: its status and what it wrote on standard error.
struct Ending {
    int status;
    std::string said;
};

Ending endingOf(const std::function<void()>& body) {
    int output[2];
    EXPECT_EQ(pipe(output), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        body();
        _exit(0);
    }
    close(output[1]);
    Ending ending{};
    char buffer[512];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        ending.said.append(buffer, static_cast<std::size_t>(got));
    close(output[0]);
    waitpid(child, &ending.status, 0);
    return ending;
}

/// A store to an address that no process maps, as the driver's read of a reply that never came.
void fault() {
    constexpr std::uintptr_t kUnmapped = 64;
    *reinterpret_cast<volatile int*>(kUnmapped) = 1;
}

// The display server holds the other end of the socket. Mesa's GLX faults as it starts on a connection whose server
// went away a moment before; that ends the process as the display's loss does, while a fault of any other cause, or
// one after the guard's end, takes its course.
TEST(DisplayLossGuard, EndsAFaultAfterTheDisplayWentAsItsLossDoes) {
    enum class Server { Stays, WentBefore, GoesJustAfter };
    struct Case {
        const char* what;
        Server server;
        bool guardEndedFirst;
        bool endsAsALostDisplay;
    };
    const Case cases[] = {
        {"the display went away, then the fault came", Server::WentBefore, false, true},
        {"the fault came, and the display went just after", Server::GoesJustAfter, false, true},
        {"the display is there", Server::Stays, false, false},
        {"the display went away after the guard's end", Server::WentBefore, true, false},
    };
    for (const Case& c : cases) {
        const Ending ending = endingOf([&] {
            int ends[2];
            socketpair(AF_UNIX, SOCK_STREAM, 0, ends);
            std::optional<DisplayLossGuard> guard(std::in_place, ends[0]);
            if (c.server == Server::WentBefore)
                close(ends[1]);
            if (c.server == Server::GoesJustAfter)
                std::thread([server = ends[1]] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    close(server);
                }).detach();
            if (c.guardEndedFirst)
                guard.reset();
            fault();
        });
        const bool endedAsALostDisplay = WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 1 &&
                                         ending.said == "tamo: the display went away\n";
        EXPECT_EQ(endedAsALostDisplay, c.endsAsALostDisplay) << c.what << ": " << ending.said;
        // Otherwise killed by the fault, or, under the address sanitizer, ended by its report of it.
        if (!c.endsAsALostDisplay) {
            EXPECT_TRUE(WIFSIGNALED(ending.status) || ending.said.find("SEGV") != std::string::npos)
                << c.what << ": " << ending.said;
        }
    }
}

/// Connects to the display that DISPLAY names until it takes no more, and keeps the connections.
void takeEveryConnection() {
    void* const x11 = dlopen("libX11.so.6", RTLD_NOW);
    ASSERT_TRUE(x11);
    const auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    for (int connections = 0; open(nullptr); ++connections)
        ASSERT_LT(connections, 4096) << "the display takes every connection";
}

// The guard can't watch where the display takes no more connections; the window is made unguarded then, as it is
// where faults can't be caught or libGL has no GLX. Only a display that is gone ends the start with the words of its
// loss.
TEST(DisplayLossGuard, AStartThatItCantWatchGoesOnUnlessTheDisplayWentAway) {
    // The fewest that the virtual screen takes.
    constexpr int kMostClients = 64;
    struct Case {
        const char* what;
        bool serverEnds;
        const char* says;
    };
    const Case cases[] = {
        {"the display takes no more connections", false, "a window opened unguarded"},
        {"the display went away", true, "the display went away"},
    };
    // Of a display elsewhere, or a name that it can't read, it can't tell; that counts as there.
    for (const char* name : {"remote.example:0", "remote.example:0.0", ":0x", "", ":"})
        EXPECT_FALSE(displayWentAway(name)) << name;
    for (const char* name : {":65000", "unix:65000.0"})
        EXPECT_TRUE(displayWentAway(name)) << name << ": no server listens there";
    for (const Case& c : cases) {
        std::optional<VirtualScreen> screen;
        try {
            screen.emplace(Size(1136, 640), kMostClients);
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
        const Ending ending = endingOf([&] {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                return fmt::print(stderr, "no video: {}\n", SDL_GetError());
            if (c.serverEnds) {
                kill(screen->server(), SIGKILL);
                for (int tries = 0; tries < 200 && !displayWentAway(std::getenv("DISPLAY")); ++tries)
                    SDL_Delay(10);
            } else {
                takeEveryConnection();
            }
            if (std::optional<DisplayLossGuard> guard(std::in_place); DisplayLossGuard::watching())
                return fmt::print(stderr, "the guard watches\n");
            try {
                display().openWindow("unguarded");
                if (SDL_GL_GetCurrentWindow())
                    fmt::print(stderr, "a window opened unguarded\n");
            } catch (const std::runtime_error& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
        });
        EXPECT_NE(ending.said.find(c.says), std::string::npos) << c.what << ": " << ending.said;
        EXPECT_EQ(ending.said.find(c.serverEnds ? "opened" : "went away"), std::string::npos) << c.what;
    }
}

} // namespace

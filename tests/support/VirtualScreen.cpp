/*
 * Finds a display for real windows, either the one in DISPLAY or an Xvfb child process. `start`
 * forks, and the child reports the display number it chose through a pipe. The parent waits for
 * that line and then sets DISPLAY, so windows must be opened after construction. The destructor
 * undoes both, but only for a server started here.
 */
#include "support/VirtualScreen.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace engine;

VirtualScreen::VirtualScreen(Size windowPixels) {
    // An empty DISPLAY counts as none.
    if (const char* named = std::getenv("DISPLAY"); named && *named) {
        m_name = named;
        return;
    }
    start(windowPixels, 0);
}

VirtualScreen::VirtualScreen(Size windowPixels, int mostClients) {
    start(windowPixels, mostClients);
}

void VirtualScreen::start(Size windowPixels, int mostClients) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("can't start a virtual screen");
    m_server = fork();
    if (m_server == 0) {
        close(pipe[0]);
        std::freopen("/dev/null", "w", stderr);
        const std::string written = std::to_string(pipe[1]);
        // At least 1280 by 800: a window of 1000 by 900 gets 1280x900x24.
        const std::string size = fmt::format("{}x{}x24", std::max(1280, static_cast<int>(windowPixels.width)),
                                             std::max(800, static_cast<int>(windowPixels.height)));
        const std::string clients = std::to_string(mostClients);
        std::vector<const char*> arguments{"Xvfb", "-displayfd", written.c_str(), "-screen",
                                           "0",    size.c_str(), "-nolisten",     "tcp"};
        if (mostClients > 0)
            arguments.insert(arguments.end(), {"-maxclients", clients.c_str()});
        arguments.push_back(nullptr);
        execvp("Xvfb", const_cast<char* const*>(arguments.data()));
        // Reached only if Xvfb can't be run; the pipe then closes without a number, and the parent
        // throws.
        _exit(127);
    }
    // With this end left open, the read below would never see the end of the pipe if the child
    // died.
    close(pipe[1]);
    std::string number;
    for (char digit = 0; read(pipe[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(pipe[0]);
    if (m_server < 0 || number.empty())
        throw std::runtime_error("there is no display, and no virtual screen (Xvfb) would start");
    setenv("DISPLAY", (':' + number).c_str(), 1);
    m_name = ':' + number + " (virtual)";
}

VirtualScreen::~VirtualScreen() {
    if (m_server <= 0)
        return;
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
    unsetenv("DISPLAY");
}

#pragma once

namespace engine {

/// What the engine asks of the game.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the screen's size is known. Starts the first scene; false ends the program.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

/// Launches the application in the open window, and feeds it input and frames until it ends or the window is closed.
/// False when the launch failed.
bool runMainLoop(Application& application);

} // namespace engine

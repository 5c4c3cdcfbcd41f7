#pragma once

#include "platform/Script.h"
#include "server/LocalServer.h"
#include "support/Stage.h"

/// The real application on a stage, launched and with its resources loaded, and the real local server for it on
/// loopback. One clock steps both, and before each frame they have said all that they have to say.
class Harness : public Stage {
public:
    explicit Harness(engine::Size pixels = {1136, 640}, std::uint64_t seed = 1);
    ~Harness() override;

    /// Replaces all scenes with bare felt, for showing a dialog or a widget by itself.
    engine::Scene* showFelt();

    /// Taps the guest button, and returns once the lobby is idle and the data center has the session.
    void logIn();
    /// Returns once the lobby shows and its buttons respond.
    void waitForLobby(float seconds = 10);
    /// Taps the guest button as a new player and claims the first of the welcome gifts. Returns once the guide over
    /// them waits for the touch that closes them, after which the lobby's tutorial starts.
    void claimFirstGift();

    /// Waits until the topmost dialog has opened, taps the text on it, and lets it close.
    void answerDialog(const std::string& buttonText);

    /// What the platform answers, and what it was asked. A restart of the client renews it.
    platform::Script& script() const { return *m_script; }
    /// Ends the client and launches it again with the same settings, while the server goes on.
    void restartClient();
    /// Minimises the game for that long.
    void stayInBackground(int seconds);

    server::LocalServer& server() const { return *m_server; }
    /// Runs `task(server::World&)` on the server's thread, and returns its result.
    template <class Task>
    auto onServer(Task task) const {
        return m_server->with(std::move(task));
    }
    /// The same for `task(server::World&, server::Player&)`, on the player who is logged in.
    template <class Task>
    auto onPlayer(Task task) const {
        return onServer([&, id = playerId()](server::World& world) { return task(world, *world.players.find(id)); });
    }
    /// The logged-in player's chips, as the server has them.
    std::int64_t serverChips() const;
    /// The logged-in player's chips, as the client last heard them.
    static std::int64_t clientChips();
    /// Changes the player's chips on the server, and waits until the client has heard.
    void setChips(std::int64_t chips);
    /// Spoils an API call ("Module.action") or a socket command, and counts how often one has been made.
    void spoil(const auto& call, const server::Fault& fault, int times = server::Faults::kAlways) const {
        onServer([&](server::World& world) { world.faults.set(call, fault, times); });
    }
    void mendServer() const {
        onServer([](server::World& world) { world.faults.clear(); });
    }
    std::size_t callCount(const auto& call) const {
        return onServer([&](server::World& world) { return world.faults.count(call); });
    }
    void stopServer() { m_server.reset(); }
    /// On the same ports as before, with no players.
    void startServer();

protected:
    void settle() override;
    void advanceTime(float seconds) override;

private:
    static std::int32_t playerId();
    void launch();
    bool isStalled() const;

    engine::TemporaryFolder m_configFolder;
    server::Options m_serverOptions;
    std::unique_ptr<server::LocalServer> m_server;
    platform::Script* m_script = nullptr;
};

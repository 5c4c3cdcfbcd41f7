#pragma once

#include "engine/scene/Layer.h"

namespace platform {

/// The desktop's question to the player, over the whole game, drawn as the game's dialogs are from pictures of its
/// own.
class Prompt : public engine::ColorLayer {
public:
    /// Gets the index of the choice, or nothing when the player cancelled or the scene went away.
    using Callback = std::function<void(std::optional<std::size_t>)>;

    static constexpr char kName[] = "platform_prompt";
    static constexpr char kCloseName[] = "platform_prompt_close";

    /// "Cancel" is added to the choices. Each button is named by its text. Calls back once, later.
    static void show(const std::string& title, const std::string& text, const std::vector<std::string>& choices,
                     Callback callback);

    bool init(const std::string& title, const std::string& text, const std::vector<std::string>& choices,
              Callback callback);
    ~Prompt() override;

    bool onTouchBegan(const engine::Touch&) override { return true; }
    bool onWheel(float) override { return true; }
    void onKeyPressed(engine::KeyEvent& event) override;
    void onKeyReleased(engine::KeyEvent& event) override;

protected:
    void onExit() override;

private:
    void addTitle(engine::Node& panel, const std::string& title);
    void addCloseButton(engine::Node& panel);
    engine::Node* makeButtons(const std::vector<std::string>& choices);
    engine::Node* makeButton(const std::string& text, std::optional<std::size_t> choice, engine::Size size);
    void close(std::optional<std::size_t> choice);
    void answer(std::optional<std::size_t> choice);

    Callback m_callback;
};

} // namespace platform

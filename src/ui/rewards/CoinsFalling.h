#pragma once

#include "engine/armature/Armature.h"
#include "engine/text/Label.h"
#include "ui/widgets/ModelLayer.h"

/// A rain of gold coins over a one-line tip, which swallows every touch. Add it to the scene, then `show`; it removes
/// itself at the end.
class CoinsFalling : public ModelColorLayer {
public:
    /// The one instance, made on first use.
    static CoinsFalling* create();
    static void destroy();

    bool init();

    /// Both are ignored while it rains.
    void show(std::uint64_t amount, float seconds);
    void show(const std::string& text, float seconds);
    /// Forgotten when the layer leaves the stage.
    void setAnimationEndCallback(std::function<void()> callback) { m_onEnd = std::move(callback); }

protected:
    void onExit() override;

private:
    void createElements();
    void rain(const std::string& text, float seconds, const std::function<float()>& fallSeconds);
    void drop(engine::Armature& coin, float seconds) const;
    void showTip(const std::string& text, float seconds);
    void finish();

    std::vector<engine::Armature*> m_coins;
    engine::Node* m_tipPanel = nullptr;
    engine::Label* m_tip = nullptr;
    bool m_isRaining = false;
    std::function<void()> m_onEnd;
};

#pragma once

#include "data/records/UserInfo.h"
#include "engine/scene/Layer.h"

class NumberRollerView;

inline constexpr engine::Event<> kRoundOverEvent{"ROUND_OVER_EVENT"};

/// Announces a round's two winners and counts a number up; then raises `kRoundOverEvent` and closes itself.
class WinBaseView : public engine::Layer {
public:
    bool init(const UserInfo& first, const UserInfo& second);

    /// Adds the view to the running scene.
    virtual void show(int to, int from);
    virtual void destroy();

protected:
    static constexpr engine::Size kPanel{493, 190};

    virtual void playShowAudio();

    engine::Node* m_panel = nullptr;
    NumberRollerView* m_roller = nullptr;

private:
    void addPlayer(const UserInfo& player, float y);
};

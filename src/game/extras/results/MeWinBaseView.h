#pragma once

#include "game/extras/results/WinBaseView.h"

/// The winners' panel when the player is one of them: with a badge, a turning light and sparks.
class MeWinBaseView : public WinBaseView {
public:
    bool init(const UserInfo& first, const UserInfo& second);

    void show(int to, int from) override;
    void destroy() override;

protected:
    void playShowAudio() override;

    engine::Node* m_badge = nullptr;
    engine::Node* m_particles = nullptr;

private:
    engine::Node* m_rayFan = nullptr;
    engine::Node* m_sparkle = nullptr;
};

/// The same, and then a multiplier strikes and the number counts on.
class MeDoubleWinView : public MeWinBaseView {
public:
    bool init(const UserInfo& first, const UserInfo& second);

    using MeWinBaseView::show;
    void show(int to, int from, int multiplier);

private:
    void dropMark();
    void shakeFromImpact();

    engine::Node* m_mark = nullptr;
};

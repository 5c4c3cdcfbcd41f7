#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Button;
}

/// The lobby's three offers: the bonus tag on the store button, the bankruptcy offer's icon with its count-down, and
/// the first-pay icon. It lives in the lobby view, and its timers rest while that is off stage.
class HallOffers {
public:
    /// The view must have its layout.
    explicit HallOffers(engine::Node& view);

    /// Before the lobby's top row is laid out.
    void onEnter();
    void onExit();

private:
    static void requestHallDiscountNum();
    void setHallStoreDiscountData(int percent);
    void startBobbing();

    void requestBankruptcyData();
    void makeBankRuptDiscountIcon();
    void removeBankRuptDiscountIcon();
    void openBankruptSchedule(int seconds);
    void showSecondsLeft(int seconds);

    void makeFirstPayIcon();
    void removeFirstPayIcon();

    /// Adds a round icon to the end of the top row, with the caption on a plate.
    engine::Button* addIcon(const std::string& name, const std::string& picture, engine::Node* caption,
                            std::function<void()> onClick);

    engine::Node& m_view;
    engine::Node& m_topPanel;
    engine::Node& m_tag;
    const engine::Vec2 m_tagPlace;
    const engine::Vec2 m_rowStart;
    int m_secondsLeft = 0;
};

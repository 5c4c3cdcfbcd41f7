#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"

enum class OPERATOR_BTN { Eat = 100, Dig, Use, Kelvo, Discard, Knock, Rush };

/// What the views ask of the bar, beside the server's `ActionFlag` bits.
namespace BarFlag {
inline constexpr int kYesBright = 0x10000;
inline constexpr int kRestore = 0x20000;
inline constexpr int kHideAll = 0x40000;
inline constexpr int kYesGrey = 0x80000;
inline constexpr int kRushChange = 0x100000;
inline constexpr int kSeveralRushOffers = 0x200000;
} // namespace BarFlag

/// The classic mode's row of action buttons. A press only raises an event; the view decides what it means.
class OperatorManager : public engine::Layer {
public:
    /// Carries the button, whose brightness tells an offered action from a greyed one.
    using Choice = engine::Event<engine::Widget*>;
    static constexpr Choice kEatChoose{"EVENT_CUSTORM_EAT_CHOOSE"};
    static constexpr Choice kDigChoose{"EVENT_CUSTORM_DIG_CHOOSE"};
    static constexpr Choice kYesChoose{"EVENT_CUSTORM_YES_CHOOSE"};
    static constexpr Choice kNoChoose{"EVENT_CUSTORM_NO_CHOOSE"};
    static constexpr Choice kPostChoose{"EVENT_CUSTORM_POST_CHOOSE"};
    static constexpr Choice kDiscardChoose{"EVENT_CUSTORM_DISCARD_CHOOSE"};
    static constexpr Choice kKnockChoose{"EVENT_CUSTORM_KNOCK_CHOOSE"};
    static constexpr Choice kRushShow{"EVENT_CUSTORM_RUSH_SHOW"};
    static constexpr Choice kRushHide{"EVENT_CUSTORM_RUSH_HIDE"};
    static constexpr Choice kRushChange{"EVENT_CUSTORM_RUSH_CHANGE"};
    static constexpr Choice kRushChoose{"EVENT_CUSTORM_RUSH_CHOOSE"};

    bool init();

    /// Takes `ActionFlag` and `BarFlag` bits.
    void showButtons(int flags);
    void showWaiting();
    /// Null for an id that has no button.
    engine::Node* getOperatorButton(OPERATOR_BTN id) const;

private:
    void showOnly(std::string_view group);
    void setOffered(const std::string& action, bool offered);

    int m_lastActionable = 0;
};

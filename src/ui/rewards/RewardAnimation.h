#pragma once

#include "ui/widgets/ModelLayer.h"

/// Presents rewarded items in a row between laurels, over a dimmed screen, until the player confirms. The caller adds
/// it to the scene.
class RewardAnimation : public ModelColorLayer {
public:
    /// Numbered as the server numbers them.
    enum class Kind { Unset = -1, Chips = 1, Prop, Gift, RechargeCard, Goods, Card10K, Card25K, Card50K, Card100K };

    struct REWARD_ITEM_DATA {
        Kind kind = Kind::Unset;
        /// Of the prop or the gift.
        int id = -1;
        std::string imageUrl;
        std::string cardNumber;
        /// The caption.
        std::string text;
    };

    bool init(const std::vector<REWARD_ITEM_DATA>& items);

    /// Runs when the player confirms. Forgotten when the layer leaves the stage.
    void setCloseCallback(std::function<void()> callback) { m_onClose = std::move(callback); }

protected:
    void onExit() override;

private:
    void createElements(const std::vector<REWARD_ITEM_DATA>& items);
    void addOrnament(const std::string& movement, engine::Vec2 offset);
    void addItem(const REWARD_ITEM_DATA& item, float offset);
    void addCaption(engine::Node& frame, const std::string& text);
    void addConfirmButton();

    std::function<void()> m_onClose;
};

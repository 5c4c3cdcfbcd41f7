#pragma once

#include "game/widgets/Card.h"

/// A small card of a meld on the table. It grows while selected.
class CheckedCard : public Card {
public:
    static constexpr engine::Size kSize{40, 50};

    using Card::init;
    bool init(POKERCOLOR color, POKERPOINT point) override;

    void showLight() override { m_light->setVisible(true); }
    void hideLight() override { m_light->setVisible(false); }
    /// Frames the card in the colour of a table position.
    void setCardColor(std::int8_t kind);

protected:
    void onSelectionChanged() override;

private:
    engine::Sprite* hiddenMark(const std::string& name, const std::string& picture, int z);

    engine::Sprite* m_colorTag = nullptr;
    engine::Sprite* m_light = nullptr;
};

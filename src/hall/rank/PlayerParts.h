#pragma once

#include "data/records/SocialRecords.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

// The pieces from which the ranks, the friend list and the cards show a player.

inline constexpr float kPlayerRowHeight = 106;
inline constexpr engine::Color kPlayerNameInk{54, 52, 49};
inline constexpr engine::Color kAmountInk{215, 81, 23};

enum class PLAYER_STATE { Offline, Online, Playing };

/// The nearest state to whatever the server has sent.
PLAYER_STATE stateOf(const ListedPlayer& player);
std::string textOf(PLAYER_STATE state);

/// The server knows more than two values.
std::string sexIconOf(int sex);

/// A square head picture, anchored at its centre.
class PlayerHead : public engine::Node {
public:
    bool init(float side);
    /// Puts a hollow nine-slice around it, that much larger than the picture.
    void addFrame(const std::string& picture, const engine::Rect& insets, float extra);
    void show(const ListedPlayer& player);
};

/// An icon with a text to its right, and just as large as the two.
class IconText : public engine::Node {
public:
    bool init(const std::string& icon, engine::Label* label, float gap = 10);
    void setIcon(const std::string& picture);
    void setText(std::string text);

private:
    void arrange();

    engine::Sprite* m_icon = nullptr;
    engine::Label* m_label = nullptr;
    float m_gap = 0;
};

/// An icon with a number, which is still to be set.
IconText* makeAmount(const std::string& icon, float fontSize, engine::Color color = kAmountInk, float gap = 10);

#pragma once

#include "data/records/JsonInterface.h"

/// A kind of card that the player owns and spends.
struct PropData : JsonInterface {
    /// Its count is the seconds that it has left.
    static constexpr std::int32_t kTimeCard = 3;
    static constexpr std::int32_t kCountedCard = 4;
    static constexpr std::int32_t kRandomChipCard = 5;
    static constexpr std::int32_t kVipCard = 6;
    static constexpr std::int32_t kBearFaceCard = 8;
    static constexpr std::int32_t kInteractCard = 9;

    std::int32_t cardId = 0;
    std::int64_t price = 0;
    std::int32_t buyDiscount = 0;
    bool canBeSold = false;
    std::int32_t sellDiscount = 0;
    /// Seconds.
    std::int32_t durationOnUse = 0;
    std::int32_t imageId = 0;
    bool visible = false;
    std::int32_t count = 0;
    std::int32_t cardType = 0;
    std::int32_t vipLevel = 0;
    std::string name;
    std::string description;

    bool decode(const engine::Json& json) override;
};

/// The answer to using prop cards. Each member is a decimal text, absent when the server leaves it out.
struct PropUseReply : JsonInterface {
    /// The chips that a random-chip card gave.
    std::optional<std::string> chips;
    /// How many of the cards are left.
    std::optional<std::string> cardsLeft;

    bool decode(const engine::Json& json) override;
};

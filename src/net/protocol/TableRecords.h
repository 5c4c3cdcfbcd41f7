#pragma once

#include "net/protocol/FieldCoding.h"

/// The bits of an event's action flags: what the server lets the player do next.
namespace ActionFlag {
inline constexpr std::uint8_t kDig = 0x1;
inline constexpr std::uint8_t kEat = 0x2;
inline constexpr std::uint8_t kUse = 0x4;
inline constexpr std::uint8_t kDiscard = 0x8;
inline constexpr std::uint8_t kKnock = 0x10;
} // namespace ActionFlag

/// What a message relayed between players holds.
enum class TransmitKind : std::uint16_t { AdvancedEmoticon = 1, AddFriend, GiftChange };

/// In a chat message of this kind the text is the key of a ready-made phrase; in any other it is free text.
inline constexpr std::int8_t kChatPhrase = 1;

/// A change of one seat's score.
struct PostScoreAccount {
    std::int8_t seat = 0;
    std::int16_t value = 0;
    std::int16_t newScore = 0;
    std::uint16_t specialFlags = 0; // the animation to play at that seat

    static void fields(auto& m, auto& io) { io(m.seat, m.value, m.newScore, m.specialFlags); }
};

/// An offer to knock at once.
struct RushKnockInfo {
    std::int8_t value = 0;
    PokerCard card;
    PostCombinations melds;

    bool operator==(const RushKnockInfo&) const = default;
    /// Whether both knock with the same card and have the same melds that are neither run nor set.
    bool is_same_knock_mode(const RushKnockInfo& other) const;

    static void fields(auto& m, auto& io) { io(m.value, m.card, m.melds); }
};

/// One player's result of a round.
struct GameAccountInfo {
    std::int8_t seat = 0;
    std::int8_t rank = 0;
    std::int16_t roundScore = 0;
    std::int64_t chips = 0;       // won or lost
    std::int16_t firstScore = 0;  // of firstCards
    std::int16_t secondScore = 0; // of secondCards
    std::int16_t extraScore = 0;
    std::uint16_t value = 0;
    PokerCards firstCards;
    PokerCards secondCards;
    std::map<std::uint16_t, std::int16_t> scoreItems; // by score flag

    static void fields(auto& m, auto& io) {
        io(m.seat, m.rank, m.roundScore, m.chips, m.firstScore, m.secondScore, m.extraScore, m.value, m.firstCards,
           m.secondCards, m.scoreItems);
    }
};

struct GameSilentAccountInfo : GameAccountInfo {
    PokerCard specialCard;

    static void fields(auto& m, auto& io) {
        GameAccountInfo::fields(m, io);
        io(m.specialCard);
    }
};

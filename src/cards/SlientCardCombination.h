#pragma once

#include "cards/PostCombination.h"

#include <map>

/// The client's own reading of a hand: how it splits into melds and whether it can knock. An object of the class is the
/// record in which a search reports. Among equally good arrangements the first in candidate order wins.
struct SlientCardCombination {
    enum class KnockType { None, EatNumber, EatFace, EatAce, OneLeft, NothingLeft, Dragon = 7 };

    /// The keys of `score_map`; those of the bonuses are the bits of `score_flags` too.
    static constexpr std::uint16_t kCardScore = 0x1;
    static constexpr std::uint16_t kLeftScore = 0x2;
    static constexpr std::uint16_t kEatNumberBonus = 0x4;
    static constexpr std::uint16_t kEatFaceBonus = 0x8;
    static constexpr std::uint16_t kEatAceBonus = 0x10;
    static constexpr std::uint16_t kOneLeftBonus = 0x20;

    KnockType knock_type = KnockType::None;
    bool eat = false;
    std::int16_t total_score = 0;
    std::int16_t card_score = 0;
    std::int16_t left_score = 0;
    std::int16_t bonus_score = 0;
    std::uint16_t score_flags = 0;
    /// After a knock search the whole hand; in a best arrangement the melded cards.
    PokerCards pokers;
    PokerCards left_pokers;
    std::map<std::uint16_t, std::int16_t> score_map;

    /// The melds to show for a hand.
    static PostCombinations search_hand_cards_all_comb(const PokerCards& hand);
    /// Puts the melded cards first and sorts the rest.
    static void get_sorted_combination_hand_pokers(PokerCards& hand);
    /// Appends every card whose discard leaves a knocking hand; false when there is none.
    static bool get_all_combination_discard(const PokerCards& hand, PokerCards& discards);
    /// When the hand knocks, fills `result` and appends the melds, with the laid-off cards in them.
    static bool search_knock_combination(const PokerCards& hand, bool eat, SlientCardCombination& result,
                                         PostCombinations& melds);
    /// The arrangement with the highest score of melded cards less that of the others.
    static SlientCardCombination search_max_score_combination(const PokerCards& hand);

    /// Appends every candidate meld: the runs, then the sets.
    static void search_comb_hand_card(const PokerCards& cards, PostCombinations& melds);
    static void search_straight_flush(const PokerCards& cards, PostCombinations& melds);
    static void search_three_of_kind(const PokerCards& cards, PostCombinations& melds);

    /// Whether the cards form one unbroken straight of one suit.
    static bool is_dragon(const PokerCards& cards);
    /// Lays the card off on the meld if it fits.
    static bool is_insert_combination(PokerCard card, PostCombination& meld);
    static int get_score_by_card(const PokerCard& card);
};

/*
 * Plays the mode in which melds stay in the hand. A turn digs or picks the newest pool card, then
 * discards or knocks, and m_picked bars a picked card from leaving in the same turn. knockDiscards
 * lists the cards that can be knocked with, and actionFlags, apply and bestMove all go by it. At
 * the end account splits each hand into melded and left cards and takes the scores from the meld
 * search.
 */
#include "server/rules/NewWaysRound.h"

#include "cards/SlientCardCombination.h"
#include "server/rules/CardLists.h"

namespace server {
namespace {

PokerCards knockDismeldedCards(const PokerCards& hand, const PokerCards& picked) {
    PokerCards discards;
    SlientCardCombination::get_all_combination_discard(hand, discards);
    return without(discards, picked);
}

/// The search's record, with the hand split into melded cards and the rest as in a best arrangement.
SlientCardCombination knockOf(const PokerCards& hand, bool afterPick) {
    SlientCardCombination found;
    PostCombinations melds;
    SlientCardCombination::search_knock_combination(hand, afterPick, found, melds);
    found.pokers = meldedCards(melds);
    found.left_pokers = without(hand, found.pokers);
    return found;
}

} // namespace

std::uint8_t NewWaysRound::actionFlags() const {
    // A pick is announced with the eat flag and is on offer in every turn.
    if (!m_hasDrawn)
        return ActionFlag::kDig | ActionFlag::kEat;
    return ActionFlag::kDiscard | (knockDiscards().empty() ? 0 : ActionFlag::kKnock);
}

PokerCards NewWaysRound::knockDiscards() const {
    return knockDismeldedCards(held(), m_picked);
}

std::optional<Move> NewWaysRound::apply(const Move& move) {
    using enum Move::Kind;
    switch (move.kind) {
    case Dig:
        m_picked.clear();
        return dig();
    case Pick:
        return pick();
    case Discard:
        if (!contains(without(held(), m_picked), move.card))
            return std::nullopt;
        // An ordinary discard after TryKnock withdraws the announced knock.
        m_knocking = false;
        return discard(move);
    case TryKnock:
        if (knockDiscards().empty())
            return std::nullopt;
        // Announcing moves no card and keeps the turn; it changes what isKnocking and stepSeconds
        // report until the card is named.
        m_knocking = true;
        return Move{TryKnock};
    case Knock:
        return contains(knockDiscards(), move.card) ? discard(move) : std::nullopt;
    default:
        return std::nullopt;
    }
}

Move NewWaysRound::pick() {
    // Needs a card in the pool. A pick takes only one, and the discard that ends the turn puts one
    // back.
    const PokerCard card = m_pool.back();
    m_pool.pop_back();
    m_hands[turn()].cards.push_back(card);
    m_picked = {card};
    m_hasDrawn = true;
    return {Move::Kind::Pick, card};
}

GameSilentAccountInfo NewWaysRound::account(int seat, std::optional<int> knocker) const {
    const PokerCards& cards = hand(seat).cards;
    // The knocking card has already left the hand here. Only the knocker is judged by the knock
    // search, which also depends on whether the turn began with a pick.
    const SlientCardCombination found = seat == knocker ? knockOf(cards, !m_picked.empty())
                                                        : SlientCardCombination::search_max_score_combination(cards);
    GameSilentAccountInfo account;
    account.firstCards = found.pokers;
    account.firstScore = found.card_score;
    account.secondCards = found.left_pokers;
    account.secondScore = found.left_score;
    account.extraScore = found.bonus_score;
    account.value = found.score_flags;
    account.scoreItems = found.score_map;
    if (found.bonus_score > 0 && !found.left_pokers.empty())
        account.specialCard = found.left_pokers.front();
    return account;
}

bool NewWaysRound::isWorthPicking() const {
    const PokerCards top{m_pool.back()};
    // Tries the pick without playing it. It pays if it allows a knock, or if the hand melds more
    // after giving up its least useful old card: from 20 points, 27 is worth it and 20 is not.
    const PokerCards hand = joined(held(), top);
    // Only a strict gain counts, or two players could hand cards to each other for ever.
    return !knockDismeldedCards(hand, top).empty() ||
           meldableScore(without(hand, {leastUseful(hand, held())})) > meldableScore(held());
}

Move NewWaysRound::bestMove() const {
    using enum Move::Kind;
    if (!m_hasDrawn)
        return {isWorthPicking() ? Pick : Dig};
    const PokerCards discards = knockDiscards();
    // The picked card is no candidate, since apply would refuse it.
    if (discards.empty())
        return {Discard, leastUseful(held(), without(held(), m_picked))};
    // A bot knocks in two calls: the first announces, the next names the card.
    if (!m_knocking)
        return {TryKnock};
    return {Knock, std::ranges::max(discards, {}, [&](const PokerCard& card) {
                // Each possible knock is scored on the hand as it would be after the card has
                // gone.
                return knockOf(without(held(), {card}), !m_picked.empty()).total_score;
            })};
}

} // namespace server

/*
 * Plays the mode in which melds are laid on the table. A turn draws by digging or eating, may then
 * post melds, and ends with a discard or a knock. offers() is the one list of legal melds:
 * actionFlags reports from it, apply accepts a meld only if it is there, and bestMove chooses from
 * it. lay carries out an eat or a post, while m_eaten and m_discarders remember what account needs
 * to score a knock.
 */
#include "server/rules/ClassicRound.h"

#include "cards/SlientCardCombination.h"
#include "server/rules/CardLists.h"

namespace server {
namespace {

/// The most that a message can count.
constexpr std::size_t kMostOffers = 255;

/// What a knock is worth for one class of cards, and the flags under which the report shows it.
struct KnockItems {
    std::int16_t bonus;
    std::uint16_t knockFlag;
    std::uint16_t knockAfterEatFlag;
    std::int16_t penalty;
    std::uint16_t penaltyFlag;
};

KnockItems itemsFor(const PokerCard& card) {
    // The ace has to be tested first, because it would also pass the test for kJack and above.
    if (card.point == kAce)
        return {150, 0x800, 0x40, -250, 0x8};
    if (card.point >= kJack)
        return {100, 0x1000, 0x20, -100, 0x4};
    return {50, 0x2000, 0x10, -50, 0x2};
}

// Cards outside the list lose their flags, so an empty list clears the whole meld.
PostCombination marked(PostCombination meld, const PokerCards& cards, std::uint8_t mark) {
    for (PokerCard& card : meld.pokers)
        card.flags = contains(cards, card) ? mark : 0;
    return meld;
}

bool sharesCard(const PokerCards& a, const PokerCards& b) {
    return std::ranges::find_first_of(a, b) != a.end();
}

// Sorts its own copy by point, because the stored row keeps the order in which its cards were
// laid.
bool extends(PostCombination row, const PokerCard& card) {
    std::ranges::sort(row.pokers, inPointOrder);
    return SlientCardCombination::is_insert_combination(card, row);
}

/// The score that the cards would end on if every meld among them were laid.
int prospect(const PokerCards& cards) {
    // Meldable cards count for the hand and the others against it: of 50 points with 30 meldable,
    // 30 - 20 = 2 * 30 - 50 = 10.
    return 2 * meldableScore(cards) - scoreOf(cards);
}

} // namespace

std::uint8_t ClassicRound::actionFlags() const {
    if (!m_hasDrawn)
        return ActionFlag::kDig | (offers().empty() ? 0 : ActionFlag::kEat);
    if (held().size() == 1)
        return ActionFlag::kKnock;
    return ActionFlag::kDiscard | (offers().empty() ? 0 : ActionFlag::kUse);
}

PostCombinations ClassicRound::offers() const {
    PostCombinations melds = m_hasDrawn ? postOffers() : eatOffers();
    // A turn ends with a card to discard or knock with, so a meld that would empty the hand is not
    // offered.
    std::erase_if(melds, [&](const PostCombination& meld) { return heldAfter(meld).empty(); });
    melds.resize(std::min(melds.size(), kMostOffers));
    return melds;
}

PostCombinations ClassicRound::eatOffers() const {
    PostCombinations candidates, melds;
    SlientCardCombination::search_comb_hand_card(joined(held(), m_pool), candidates);
    // A meld from the hand alone is a matter for posting, and one from the pool alone uses no held
    // card; neither is an eat.
    for (const PostCombination& meld : candidates)
        if (sharesCard(meld.pokers, held()) && sharesCard(meld.pokers, m_pool))
            melds.push_back(marked(meld, m_pool, PokerCard::kFromPool));
    return melds;
}

PostCombinations ClassicRound::postOffers() const {
    PostCombinations melds;
    SlientCardCombination::search_comb_hand_card(held(), melds);
    // Only the mover's own rows can grow. The row's id goes along, so that lay extends this row
    // instead of starting a new one.
    for (const PostCombination& row : hand(turn()).melds)
        for (const PokerCard& card : held())
            if (extends(row, card))
                melds.push_back({row.id, row.type, joined(row.pokers, {card})});
    for (PostCombination& meld : melds)
        meld = marked(meld, held(), PokerCard::kFromHand);
    return melds;
}

PokerCards ClassicRound::liftedBy(const PostCombination& meld) const {
    // If a meld uses the second and fourth of five pool cards, the second to the fifth leave the
    // pool, and heldAfter puts the third and fifth into the hand. A post matches no pool card and
    // lifts nothing.
    return {std::ranges::find_first_of(m_pool, meld.pokers), m_pool.end()};
}

PokerCards ClassicRound::heldAfter(const PostCombination& meld) const {
    return without(joined(held(), liftedBy(meld)), meld.pokers);
}

std::optional<Move> ClassicRound::apply(const Move& move) {
    using enum Move::Kind;
    switch (move.kind) {
    case Dig:
        // An eat from an earlier turn must not count when this turn ends in a knock.
        m_eaten.reset();
        return dig();
    case Eat:
    case Post:
        // play has already matched the kind to m_hasDrawn, so offers() lists the right sort of
        // meld. The listed offer is laid rather than the caller's meld, whose cards may come in
        // any order.
        for (const PostCombination& offer : offers())
            if (std::ranges::is_permutation(offer.pokers, move.meld.pokers))
                return lay(move.kind, offer);
        return std::nullopt;
    case Discard:
        if (held().size() == 1 || !contains(held(), move.card))
            return std::nullopt;
        // Recorded before discard, which passes the turn to the next seat.
        m_discarders[move.card.to_db_card()] = turn();
        return discard(move);
    case Knock:
        return held().size() == 1 ? discard(move) : std::nullopt;
    default:
        return std::nullopt;
    }
}

Move ClassicRound::lay(Move::Kind kind, const PostCombination& offer) {
    // The lifted cards, the marks and the new hand all derive from the hand and pool as they were,
    // so m_pool may change only after them.
    const PokerCards lifted = liftedBy(offer);
    Move move{
        .kind = kind, .meld = marked(offer, held(), PokerCard::kFromHand), .taken = without(lifted, offer.pokers)};
    Hand& hand = m_hands[turn()];
    hand.cards = heldAfter(offer);
    m_pool = without(m_pool, lifted);
    m_hasDrawn = true;
    // A post lifts nothing, and so keeps an eat of the same turn on record.
    if (!lifted.empty())
        m_eaten = lifted.front();

    // Rows are numbered from 1; a new meld has no number yet.
    if (move.meld.id == 0) {
        hand.melds.emplace_back();
        move.meld.id = static_cast<std::int8_t>(hand.melds.size());
    }
    hand.melds[move.meld.id - 1] = marked(move.meld, {}, 0);
    return move;
}

// Cards still held count against the seat, laid ones for it. If the knocker ate a queen as the
// oldest card and knocks with an ace, the knocker gets 150 and the seat that discarded the queen
// -100.
GameSilentAccountInfo ClassicRound::account(int seat, std::optional<int> knocker) const {
    GameSilentAccountInfo account;
    account.firstCards = hand(seat).cards;
    account.firstScore = -scoreOf(account.firstCards);
    account.secondCards = meldedCards(hand(seat).melds);
    account.secondScore = scoreOf(account.secondCards);

    if (seat == knocker) {
        // discard has already put the knocking card at the end of the pool.
        const KnockItems items = itemsFor(m_pool.back());
        account.value = m_eaten ? items.knockAfterEatFlag : items.knockFlag;
        account.scoreItems[account.value] = account.extraScore = items.bonus;
    } else if (knocker && m_eaten) {
        // A pool card that came from the deal has no discarder, and then nobody pays the penalty.
        const auto discarder = m_discarders.find(m_eaten->to_db_card());
        if (discarder != m_discarders.end() && discarder->second == seat) {
            const KnockItems items = itemsFor(*m_eaten);
            account.scoreItems[items.penaltyFlag] = account.extraScore = items.penalty;
        }
    }
    return account;
}

Move ClassicRound::bestMove() const {
    using enum Move::Kind;
    if (m_hasDrawn && held().size() == 1)
        return {Knock, held().front()};

    if (const PostCombinations melds = offers(); !melds.empty()) {
        // Cards already lying in a row are left out of the gain. Laying 15 points and keeping 10
        // that fit no meld is worth 15 - 10 = 5.
        const auto worth = [&](const PostCombination& meld) {
            const int laid = scoreOf(without(meld.pokers, meldedCards(hand(turn()).melds)));
            return laid + prospect(heldAfter(meld));
        };
        const PostCombination best = std::ranges::max(melds, {}, worth);
        // After the draw the best post is made whenever there is one; before it, an eat must
        // strictly beat the hand as it stands, or the bot digs.
        if (m_hasDrawn || worth(best) > prospect(held()))
            return {.kind = m_hasDrawn ? Post : Eat, .meld = best};
    }
    return m_hasDrawn ? Move{Discard, leastUseful(held(), held())} : Move{Dig};
}

} // namespace server

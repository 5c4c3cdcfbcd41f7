#pragma once

#include "cards/PostCombination.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/widgets/PileCounter.h"
#include "game/widgets/PositionHelper.h"

#include <array>

class Card;
class CheckedCard;
class PoolCard;

/// The screen positions of a table. 0 is the local player's, at the bottom.
inline constexpr int kTablePositions = 4;

/// What lies on the table and belongs to no hand or seat box: the draw pile, the discard pool, each position's melds,
/// and the light on the area whose turn it is. Animations return their seconds.
class TableZoneManager : public engine::Layer {
public:
    using MeldRow = std::vector<CheckedCard*>;

    /// The penalty that a score flag stands for.
    struct Bomb {
        std::uint16_t flag;
        const char* movement;
    };

    static constexpr Bomb kBombs[] = {{2, "bomb_50"}, {4, "bomb_100"}, {8, "bomb_250"}};
    static constexpr int kPackSize = 52;
    static constexpr engine::Event<Card*> kPoolCardTouched{"EVENT_CUSTORM_EAT_CHOOSE_POOL"};
    static constexpr engine::Event<Card*> kMeldCardTouched{"EVENT_CUSTORM_EAT_CHOOSE_CHECKOUT"};

    bool init();
    void reset(int pileCount);

    // The draw pile and the pool

    /// Hides the outlines of the meld areas too.
    void hidePokerHeap();
    void updatePokerHeap(int count);
    int pileCount() const { return m_counter->count(); }
    float claimPoker(int count);
    /// Turns up the first pool card.
    float flokPoker(const PokerCard& card, int count);
    float discardPoker(const PokerCard& card);
    void reconnectionShowPoolCards(const PokerCards& cards);
    /// Left to right.
    const std::vector<PoolCard*>& poolCards() const { return m_pool; }
    /// -1 for a card that is not there.
    int getPoolcardIndex(const PokerCard& card) const;

    // The melds

    float postPokers(int position, const PostCombination& meld);
    float eatPokers(int position, const PostCombination& meld, const PokerCards& remaining);
    void reconnectionShowCheckoutCards(int position, const PostCombinations& melds);
    const std::vector<MeldRow>& meldRows(int position) const { return m_rows.at(position); }
    /// The first row that holds any of the cards, or -1.
    int getCheckoutCardsIndex(int position, const PokerCards& cards) const;
    bool isAte(int position) const { return !meldRows(position).empty(); }
    /// Whether the card would make a meld with pool cards alone.
    bool is_discard_comb_card(const PokerCard& card) const;
    /// Whether the card could be laid off on a meld of the table.
    bool is_discard_kelvo_card(const PokerCard& card) const;

    // Choosing what to eat

    void selectionPoolCards(const PostCombinations& melds);
    void selectPoolCards(const PokerCards& cards);
    void unselectPoolCards(const PokerCards& cards);
    void selectionCheckoutCards(const PostCombinations& melds);
    void selectCheckoutCards(const PokerCards& cards);
    void unselectCheckoutCards(const PokerCards& cards);
    void cancelCardSelection();
    /// Marks the pool cards that can be eaten. False, with nothing shown, when there are fewer than two.
    bool showSwitchEatTips(const PostCombinations& melds);
    void removeSwitchEatTips();

    // Lights and bombs

    void showLight(int position);
    void hideLight();
    void playSpecialAnimation(int position, std::uint16_t scoreFlags);
    /// The middle of a position's meld area.
    engine::Vec2 areaCenter(int position) const;

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    struct Marker {
        PokerCard card;
        engine::Sprite* sprite;
    };

    static constexpr int kCardZ = 100;
    /// Where a pool card comes from and goes to, from its slot.
    static constexpr engine::Vec2 kBesidePool{80, 0};

    void addPile();
    void addZoneLights();
    PoolCard* addPoolCard(const PokerCard& card, engine::Vec2 at);
    void packPool(const std::vector<engine::Vec2>& slots);
    void addRow(int position, const PostCombination& meld);
    void extendRow(int position, int index, const PostCombination& meld);
    void needLayoutCheckoutCards(int position);
    void addMeldCard(MeldRow& row, const PokerCard& card);
    void forEachMeldCard(const std::function<void(CheckedCard&, int index)>& visit) const;
    void onCardSelection4SwitchTips(Card* card);
    void onCardUnSelection4SwitchTips(Card* card);
    void setMarkerPicture(const Card& card, const std::string& picture);

    PositionHelper m_slots;
    std::array<std::vector<MeldRow>, kTablePositions> m_rows;
    std::vector<PoolCard*> m_pool;
    engine::Node* m_pile = nullptr;
    PileCounter* m_counter = nullptr;
    std::array<engine::Node*, kTablePositions> m_lights{};
    std::vector<Marker> m_markers;
};

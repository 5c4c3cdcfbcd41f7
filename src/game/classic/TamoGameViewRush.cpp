/*
 * Lets the player look through the offered rush knocks and choose one. The buttons wired in
 * listenForRushKnock() step m_rushIndex through m_rushOffers, and showRushCards() lays out the
 * offer's cards in groups over captioned strips. Choosing raises an event with the current offer
 * and then waits for the server; hiding sorts the hand and removes the strips.
 */
#include "game/classic/TamoGameView.h"
#include "game/table/OperatorManager.h"
#include "game/table/TableEffects.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "game/widgets/Card.h"

using namespace engine;

namespace {

/// What stands under one group of a rush knock's cards.
struct RushGroup {
    const char* stripName;
    const char* captionName;
    const char* caption;
};

// The order must match the groups built in showRushCards(), which pairs strips and cards by index.
constexpr std::array kRushGroups{RushGroup{"use_back", "menqing_use", "menqing_use.png"},
                                 RushGroup{"kelvo_back", "menqing_kelvo", "menqing_kelvo.png"},
                                 RushGroup{"rush_back", "sp_end", "menqing_end.png"}};
constexpr float kCardStep = 50;
constexpr float kGroupGap = 100;

} // namespace

void TamoGameView::listenForRushKnock() {
    // Besides ignoring dimmed buttons, this guards the handlers against an empty list, where their
    // modulo would divide by zero.
    const auto onBright = [this](OperatorManager::Choice pressed, std::function<void()> handler) {
        onButton(pressed, [this, handler = std::move(handler)](bool bright) {
            if (bright && !m_rushOffers.empty())
                handler();
        });
    };
    onBright(OperatorManager::kRushShow, [this] {
        showRushOffer(0);
        m_actionBar->showButtons(BarFlag::kRushChange);
    });
    onBright(OperatorManager::kRushChange, [this] { showRushOffer(m_rushIndex + 1); });
    onBright(OperatorManager::kRushHide, [this] {
        m_state = OPERATOR_STATE::Free;
        sortHandCard();
        hideRushCards();
    });
    onBright(OperatorManager::kRushChoose, [this] {
        m_state = OPERATOR_STATE::RushKnock;
        // The index is wrapped again because it was stored earlier, and the list may have become
        // shorter since.
        events().raise(TableEvent::kRushKnock, m_rushOffers[m_rushIndex % m_rushOffers.size()]);
        awaitServer();
    });
}

void TamoGameView::showRushOffer(std::size_t index) {
    m_state = OPERATOR_STATE::RushKnock;
    // Wrapping makes the change button go round: with 3 offers, index 3 shows offer 0 again.
    m_rushIndex = index % m_rushOffers.size();
    showRushCards(m_rushOffers[m_rushIndex]);
}

void TamoGameView::showRushCards(const RushKnockInfo& offer) {
    PostCombinations melds = offer.melds;
    std::erase_if(melds, std::not_fn(&PostCombination::isRunOrSet));
    const std::array<PokerCards, kRushGroups.size()> groups{cardsOf(melds), {}, {offer.card}};

    // Strips of the offer shown before go first, or a second set with the same names would pile
    // up.
    hideRushCards();
    float x = 200;
    int z = kHandZ;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const float left = x;
        for (const PokerCard& poker : groups[i]) {
            // A card without a widget is skipped and leaves no gap, as x moves on just for cards
            // that are placed.
            if (Card* card = getCardWithPoker(poker)) {
                card->setZ(z++);
                slideCard(*card, {x, 50}, tableTimes::kHandSlide);
                x += kCardStep;
            }
        }
        // Three cards from x = 200 stand at 200, 250 and 300 and leave x at 350, so the middle is
        // 250 and the strip is 194 wide. The next group starts at 450.
        const Vec2 middle{(left + x - kCardStep) / 2, 20};
        add(create<Sprite>("menqing_back.png"),
            {.at = middle, .size = {x - left + 44, 40}, .name = kRushGroups[i].stripName});
        add(create<Sprite>(kRushGroups[i].caption), {.at = middle, .name = kRushGroups[i].captionName});
        x += kGroupGap;
    }
}

void TamoGameView::hideRushCards() {
    for (const RushGroup& group : kRushGroups) {
        removeChild(group.stripName);
        removeChild(group.captionName);
    }
}

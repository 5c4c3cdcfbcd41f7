/*
 * Sets up the classic table view on bare felt and lets a test drive it with cards written as text.
 * Hands, pools and melds are parsed into the view's card types, taps and buttons go through the
 * screen as a player's would, and the requests that the view then raises as table events are kept
 * as text in the order they came. What the view shows is read back in the same notation, so tests
 * compare plain strings. A separate guard changes the pace of the table's times for a limited
 * scope.
 */
#pragma once

#include "cards/TurnTimes.h"
#include "data/CurrentUser.h"
#include "game/classic/TamoGameView.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "game/widgets/CheckedCard.h"
#include "game/widgets/PoolCard.h"
#include "support/Harness.h"
#include "support/WireNotation.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>
#include <utility>

/// Plays the table at that factor of its times while it lives, and then at the pace it had.
class TablePace {
public:
    // Stores the old factor and sets the new one in a single step, so nested guards each bring
    // back what they found.
    explicit TablePace(float factor) : m_before(std::exchange(tableTimes::factor, factor)) {}
    ~TablePace() { tableTimes::factor = m_before; }
    // A copy would write the old factor back a second time, at the end of its own life.
    TablePace(const TablePace&) = delete;
    TablePace& operator=(const TablePace&) = delete;

private:
    float m_before;
};

/// The classic view by itself, with the test in the service's place. The local player has seat 2. Cards are written
/// "5h Ts Ac"; a "*" after one marks it as the pool's, and a "+" as coming from the hand.
struct ClassicTable : testing::Test, Harness {
    static constexpr int kMySeat = 2;

    explicit ClassicTable(engine::Size pixels = {1136, 640}) : Harness(pixels) {
        // Comes first because it replaces all scenes, and the view must be added to the one that
        // stays.
        showFelt();
        view = add(engine::create<TamoGameView>(), {.z = 2});
        sitDown({kMySeat, 3, 0, 1});
        // Requests are recorded as a word and the cards, such as "discard 5h", or as the word
        // alone where no card belongs to them.
        heard.listen(TableEvent::kDig, [this] { requests.push_back("dig"); });
        heard.listen(TableEvent::kEat, [this](const PostCombination& meld) { record("eat", meld.pokers); });
        heard.listen(TableEvent::kPost, [this](const PostCombination& meld) { record("post", meld.pokers); });
        heard.listen(TableEvent::kDiscard, [this](const PokerCard& card) { record("discard", {card}); });
        heard.listen(TableEvent::kKnock, [this](const PokerCard& card) { record("knock", {card}); });
        heard.listen(TableEvent::kRushKnock, [this](const RushKnockInfo& offer) { record("rush", {offer.card}); });
        heard.listen(TableEvent::kGoBack, [this] { requests.push_back("leave"); });
        step();
    }

    // Reads words parted by spaces: "5h* Ts" gives the five with the pool's flag and the ten with
    // none.
    static PokerCards cards(const std::string& text) {
        PokerCards list;
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            PokerCard& card = list.emplace_back(cardsOf(word).front());
            card.flags = word.ends_with('*') ? PokerCard::kFromPool : word.ends_with('+') ? PokerCard::kFromHand : 0;
        }
        return list;
    }
    static PokerCard card(const std::string& text) { return cards(text).at(0); }
    // The first two cards decide the kind: "5h 5s 5c" is a set because the points match, and "3s
    // 4s 5s" is a run. The text must therefore name at least two cards.
    static PostCombination meld(const std::string& text) {
        const PokerCards list = cards(text);
        return {0, list[0].point == list[1].point ? PostCombination::kSet : PostCombination::kRun, list};
    }
    // The reverse of cards(), except that the marks "*" and "+" are lost.
    static std::string written(const PokerCards& list) {
        std::string text;
        for (const PokerCard& card : list)
            text += std::string(text.empty() ? "" : " ") + kPoints[card.point] + kColors[card.color];
        return text;
    }
    /// As they stand on the screen, from the left.
    template <class T>
    static std::string written(std::vector<T*> widgets, bool (*test)(const Card*) = nullptr) {
        // The vector is a copy, so sorting and erasing leave the view's own order alone. Without a
        // test every widget is kept.
        std::ranges::sort(widgets, {}, [](const Card* widget) { return widget->position().x; });
        std::erase_if(widgets, [=](const Card* widget) { return test && !test(widget); });
        return written(pokersOf(widgets));
    }

    // The local seat gets the current user's id, by which the view can tell its own player. Others
    // get 100 plus the seat, so seat 3 is user 103.
    void sitDown(const std::vector<int>& seats) {
        view->playEnterAnimation();
        for (const int seat : seats)
            view->makePlayer({seat == kMySeat ? currentUserId() : 100 + seat, seat, 5000, "Player"});
    }
    // Lays out the whole table in one go, the way the view is restored after a reconnection, and
    // then starts the local player's turn.
    void myTurn(const std::string& hand, const std::string& pool, int flags,
                const std::vector<std::string>& offers = {}) {
        PostCombinations melds;
        std::ranges::transform(offers, std::back_inserter(melds), meld);
        view->reconnectionHandle({}, cards(hand), cards(pool), 20, kMySeat, flags, melds);
        view->activatyUser(kMySeat, 0, turnTimes::kTurnSeconds);
        step();
    }
    /// A spot of the card that its neighbour does not cover.
    engine::Vec2 spotOf(const std::string& text) const {
        // The hand is searched first, and the pool only if the card is not there.
        const Card* widget = view->getCardWithPoker(card(text));
        if (!widget)
            widget = view->zones().poolCards().at(view->zones().getPoolcardIndex(card(text)));
        return {widget->worldBox().x + 10, widget->worldPosition().y};
    }
    void tapCards(const std::string& text) {
        // Each spot is looked up just before its tap and after the previous slide has ended, since
        // a tap moves cards. Marks in the text make no difference here.
        for (const PokerCard& each : cards(text)) {
            tapAt(spotOf(written({each})));
            letTheHandSlide();
        }
    }
    // Takes the name without its ending, so "yes" presses "yes_btn".
    void pressButton(const std::string& name) {
        tap(name + "_btn");
        letTheHandSlide();
    }

    std::string hand() const { return written(view->handCards()); }
    std::string pool() const { return written(view->zones().poolCards()); }
    /// The raised cards of the hand, and after a bar those of the pool.
    std::string raised() const {
        // Raised means above a height of 400 in the pool and above 60 in the hand. With nothing
        // raised in the pool the bar is left out too, so the result is "5h 6h" or "5h 6h | 7h".
        const std::string inPool =
            written(view->zones().poolCards(), [](const Card* c) { return c->position().y > 400; });
        return written(view->handCards(), [](const Card* c) { return c->position().y > 60; }) +
               (inPool.empty() ? "" : " | " + inPool);
    }
    bool canConfirm() const { return get<engine::Widget>("yes_btn").isBright(); }
    SeatView& box(int position) const { return *view->getSeats().at(position); }

    TamoGameView* view;
    std::vector<std::string> requests;

private:
    // Indexed by a card's point, so 10 gives T and 14 gives A. The question marks fill the places
    // 0 and 1, which stand for no card.
    static constexpr std::string_view kPoints = "??23456789TJQKA";
    static constexpr std::string_view kColors = "?shcd";

    /// A tapped card, or those that a button chose, slide up or down.
    void letTheHandSlide() { run(tableTimes::kHandSlide + 0.05f); }
    void record(const std::string& request, const PokerCards& list) {
        requests.push_back(request + " " + written(list));
    }

    // Declared after the list of requests that its listeners write to, and so destroyed before it.
    engine::Subscriptions heard;
};

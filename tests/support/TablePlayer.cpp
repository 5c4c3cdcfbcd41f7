/*
 * Plays a round by tapping the screen, with the server's best move as advice. The waits go through
 * `watchUntil`, which on each poll compares the screen with the server's table before it asks its
 * condition. `tryMove` takes a `Standing` before it taps and believes a move only when the
 * server's facts differ from it. During a move `m_robotSentAway` holds a count of trustee-off
 * calls; `press` throws `RobotTookOver` once that count has grown, and `tryMove` then starts again
 * or gives up.
 */
#include "support/TablePlayer.h"

#include "data/CurrentUser.h"
#include "engine/core/Clock.h"
#include "game/report/FinalReportView.h"
#include "game/service/GameService.h"
#include "game/table/GameScene.h"
#include "game/table/GameView.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "game/widgets/Card.h"
#include "net/socket/SocketStepping.h"
#include "roomlist/RoomItemView.h"

#include <fmt/ranges.h>

using namespace engine;
using enum server::Move::Kind;

namespace {

// Bounds one wait in `playUntil`, which starts anew after each move, rather than the whole round.
constexpr float kLongestRoundSeconds = 600;
/// A person does not tap faster than the cards slide.
constexpr float kGlanceSeconds = 0.25f;

/// Thrown by a step of a move that the robot's notice stands in the way of.
struct RobotTookOver {};

bool robotNoticeShows() {
    return runningScene()->child(kRobotNoticeTag) != nullptr;
}

/// A touch beside the robot's picture, which itself takes touches in vain.
void sendRobotAway(Harness& game) {
    game.tapAt(runningScene()->child(kRobotNoticeTag)->toWorld({1, 1}));
}

/// Cards overlap to the right, so their left edge is what shows.
Vec2 visiblePoint(const Card& card) {
    return card.toWorld(card.size().at({0.15, 0.7}));
}

} // namespace

void TablePlayer::sitDown(GAME_MODE mode) {
    if (mode == GAME_MODE::Classic) {
        m_game.tap("Button_playnow");
    } else {
        m_game.tap("Button_new_roomlist");
        m_game.waitUntil([&] { return m_game.topmost<RoomItemView>() != nullptr; }, "the rooms");
        m_game.run(1.5f);
        m_game.tap(runningScene()->find("Panel_main"));
    }
    // `hasCaughtUp` is false until a `GameScene` shows, so this wait spans the change of scene
    // too.
    m_game.waitUntil([&] { return hasCaughtUp(); }, "a seat");
}

void TablePlayer::arrange(server::Deal deal, int players) {
    m_game.onServer([&](server::World& world) {
        world.tables.nextDeal = deal;
        world.tables.playersPerRound = players;
    });
}

// The cast gives null for any other scene, which `hasCaughtUp` relies on while the lobby or a room
// list shows.
GameService* TablePlayer::service() const {
    auto* scene = dynamic_cast<GameScene*>(director().shownScene());
    return scene ? &scene->service() : nullptr;
}

// Everything is read within one `onServer` call, so the fields belong to the same moment. Without
// a table the defaults come back, with `isPlaying` false.
TablePlayer::Standing TablePlayer::standing() const {
    return m_game.onServer([me = currentUserId()](server::World& world) {
        const server::Table* table = world.tables.of(me);
        if (!table)
            return Standing();
        const int seat = *table->seatOf(me);
        // The values follow the order in which `Standing` declares its fields, so a field added or
        // moved there has to be matched here.
        Standing now{table->id(), table->mode(), table->roundsPlayed(), table->isPlaying(),
                     table->seats().at(seat).isTrustee};
        // What follows reads `round()`, so it is reached only while a round runs.
        if (!now.isPlaying)
            return now;
        now.facts = TableFacts::onServer(*table, seat);
        now.isMyTurn = table->round()->turn() == seat;
        // Drawing is no longer open once `kDig` has left the action flags.
        now.hasDrawn = !(table->round()->actionFlags() & ActionFlag::kDig);
        if (now.isMyTurn)
            now.advice = table->round()->bestMove();
        return now;
    });
}

// Not a mere query: it settles the server and steps the sockets, then asks whether anything is
// still under way. If that step brought new work, the answer is false and the caller's next poll
// tries again. The connection is checked as well, since a lost one could look idle.
bool TablePlayer::hasCaughtUp() const {
    if (!service() || !service()->isUpToDate())
        return false;
    m_game.server().settle();
    stepSockets();
    return !socketsHaveWork() && !socketsAwaitServer() &&
           QB_APP_Game_Proxy::instance().client().state() == SocketClient::State::Connected;
}

// Does nothing while messages are under way or no round runs, as the two sides may then rightly
// differ.
void TablePlayer::compare() {
    if (!hasCaughtUp())
        return;
    const Standing now = standing();
    if (!now.isPlaying)
        return;
    const TableFacts shown = TableFacts::onScreen(*service()->getGameView());
    if (!shown.agreesWith(now.facts))
        throw std::runtime_error(fmt::format("the screen shows\n  {}\nbut the server holds\n  {}",
                                             fmt::join(shown.lines, "\n  "), fmt::join(now.facts.lines, "\n  ")));
    // Counts changes against the state compared last, so A, A, B, A adds three.
    m_comparisons += std::exchange(m_lastCompared, shown) != shown;
}

void TablePlayer::watchUntil(const std::function<bool()>& condition, const std::string& what, float seconds) {
    m_game.waitUntil(
        [&] {
            // Comes before the condition, so a difference throws even on the poll that would have
            // ended the wait.
            compare();
            return condition();
        },
        what, seconds);
}

void TablePlayer::catchUp() {
    watchUntil([&] { return hasCaughtUp() && standing().isPlaying; }, "a running round");
}

bool TablePlayer::canMove() const {
    if (!hasCaughtUp())
        return false;
    const Standing now = standing();
    return now.isMyTurn && !now.isRobotPlaying;
}

void TablePlayer::waitForMyTurn() {
    watchUntil([&] { return canMove(); }, "my turn");
}

void TablePlayer::move(std::optional<Move> wanted) {
    if (!tryMove(wanted))
        throw std::runtime_error("the robot moved in the player's place, and the move was not made");
}

// Each pass of the loop is one attempt. It ends with true once the server's facts have changed
// through the taps, or with false if they changed while the robot had the turn.
bool TablePlayer::tryMove(std::optional<Move> wanted) {
    for (;;) {
        waitForMyTurn();
        m_game.run(kGlanceSeconds);
        // Taken after the glance and just before the first tap, so that a later difference can be
        // put down to this attempt.
        const Standing before = standing();
        const Move move = wanted.value_or(before.advice);
        const std::size_t robotSentAway = m_game.callCount(QB_CMD_APPLY_TRUSTEE_OFF);
        // Set only while the taps of a move run; elsewhere `press` leaves the robot's notice
        // alone.
        m_robotSentAway = robotSentAway;
        try {
            if (before.mode == GAME_MODE::Classic)
                moveClassic(move);
            else
                moveNewWays(move);
        } catch (const RobotTookOver&) {
        }
        m_robotSentAway.reset();

        // As the turn's time ran out, the robot took it over, and its notice took a tap that sent it away. The player
        // starts again if the robot has not moved meanwhile.
        if (m_game.callCount(QB_CMD_APPLY_TRUSTEE_OFF) > robotSentAway) {
            watchUntil([&] { return hasCaughtUp() && !robotNoticeShows(); }, "the robot to go");
            // Equal facts mean that nobody has moved, so the same wanted move can be tried again.
            if (standing().facts == before.facts)
                continue;
            return false;
        }
        watchUntil([&] { return standing().facts != before.facts; },
                   fmt::format("the server to take a move of kind {}", fmt::underlying(move.kind)), 2);
        ++m_moves[move.kind];
        // A post whose meld already has an id lengthens that meld; one with id 0 lays a new one.
        m_extensions += move.kind == Post && move.meld.id != 0;
        return true;
    }
}

void TablePlayer::moveClassic(const Move& move) {
    switch (move.kind) {
    case Dig:
        return press("dig_btn");
    case Eat:
        press("eat_btn");
        // Some of these cards may be selected already after `eat_btn`, so only the others are
        // tapped.
        for (const PokerCard& card : move.meld.pokers)
            if (!shownCard(card)->isSelected())
                tapCard(card);
        return press("yes_btn");
    case Post:
        // A meld can also name cards that are not from the hand, and these are not tapped.
        for (const PokerCard& card : move.meld.pokers)
            if (card.flags & PokerCard::kFromHand)
                tapCard(card);
        press("use_btn");
        // Cards that are no meld by themselves have to be confirmed.
        return m_game.find("yes_btn") ? press("yes_btn") : void();
    case Discard:
        tapCard(move.card);
        return press("discard_btn");
    default:
        return press("knock_btn");
    }
}

void TablePlayer::moveNewWays(const Move& move) {
    switch (move.kind) {
    case Dig:
    case Pick:
        return press(move.kind == Dig ? "DRAW_PILE" : "DISCARD_PILE");
    case Discard:
        // The button may or may not show before a discard; where it does, it is pressed first.
        if (m_game.find("PASS_BUTTON"))
            press("PASS_BUTTON");
        tapCard(move.card);
        return press("DISCARD_BUTTON");
    default:
        press("KNOCK_BUTTON");
        m_game.run(tableTimes::kKnockResort + tableTimes::kAfterKnockResort + kGlanceSeconds);
        // The card to put down comes from fresh advice, asked after the knock and the resorting,
        // and not from `move`.
        return tapCard(standing().advice.card);
    }
}

void TablePlayer::press(const std::string& button) {
    if (m_robotSentAway) {
        if (robotNoticeShows()) {
            sendRobotAway(m_game);
            m_game.run(kGlanceSeconds);
        }
        // Also catches an earlier tap that hit the notice by chance: with 2 calls at the start and
        // 3 now, the turn was the robot's in between.
        if (m_game.callCount(QB_CMD_APPLY_TRUSTEE_OFF) > *m_robotSentAway)
            throw RobotTookOver();
    }
    m_game.tap(m_game.waitFor(button, 1));
}

// Throws instead of returning null, so callers use the result unchecked.
Card* TablePlayer::shownCard(const PokerCard& poker) const {
    Card* card = m_game.topmost<Card>([&](const Card& each) { return each.getPoker() == poker; });
    if (!card)
        throw std::runtime_error("the card " + poker.to_string() + " is not on the screen");
    return card;
}

void TablePlayer::tapCard(const PokerCard& card) {
    m_game.tapAt(visiblePoint(*shownCard(card)));
}

void TablePlayer::dragToEnd(const PokerCard& card) {
    const Vec2 from = visiblePoint(*shownCard(card));
    // The drag stays level and ends one unit inside the right edge.
    m_game.drag(from, {runningScene()->width() - 1, from.y});
    m_game.run(kGlanceSeconds);
}

void TablePlayer::playUntil(const std::function<bool()>& condition, const std::string& what) {
    for (;;) {
        watchUntil([&] { return condition() || canMove(); }, what, kLongestRoundSeconds);
        // The wait ends for either reason, and the condition wins, so no move is made once it
        // holds.
        if (condition())
            return;
        // A turn that the robot played on the way is as good as one of the player's.
        tryMove(std::nullopt);
    }
}

void TablePlayer::finishRound() {
    // Before the deal `isPlaying` is false, and without this wait the round would seem over at
    // once.
    catchUp();
    playUntil([&] { return !standing().isPlaying; }, "the end of the round");
}

void TablePlayer::playRound() {
    finishRound();
    m_game.waitFor(fmt::format("{}/seconds", FinalReportView::kName), 20);
}

void TablePlayer::playAgain() {
    press(fmt::format("{}/Button_2", FinalReportView::kName));
}

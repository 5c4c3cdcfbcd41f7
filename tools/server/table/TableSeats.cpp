/*
 * Manages the seats between rounds: who sits down, leaves, gets ready or is replaced by a bot.
 * Changes to these end in planDeal, which looks at the whole table afresh and decides whether to
 * wait, add a bot, deal or clear the seats. It shares the timer m_next with the moves of a round,
 * and so does nothing while one is running.
 */
#include "server/World.h"
#include "server/table/Table.h"

namespace server {
namespace {

constexpr double kPatienceSeconds = 35;
/// Time for another person to join before the bots come.
constexpr double kFirstBotSeconds = 3;
constexpr double kNextBotSeconds = 0.5;
constexpr double kDealSeconds = 1;

} // namespace

Table::Table(World& world, int id, GAME_MODE mode, const Room& room)
    : m_world(world), m_id(id), m_mode(mode), m_room(room), m_next(world.agenda) {}

// Someone who quit in mid-round is not found, though their seat remains until the round ends. If
// they enter again before that, they are refused, as hasRoom is false.
std::optional<int> Table::seatOf(PlayerId id) const {
    for (const auto& [number, seat] : m_seats)
        if (seat.player.id == id && !seat.hasQuit)
            return number;
    return std::nullopt;
}

int Table::peopleCount() const {
    return static_cast<int>(std::ranges::count_if(m_seats | std::views::values, &Seat::isPerson));
}

bool Table::enter(Player& player) {
    if (const auto seat = seatOf(player.id)) {
        m_seats.at(*seat).isOnline = true;
        sendSnapshot(*seat);
    } else if (hasRoom()) {
        // Must come before sit, which takes the lowest free number and doesn't check it against
        // kSeats.
        makeRoom();
        const int taken = sit(player);
        if (m_absentees.erase(player.id) > 0)
            sendSnapshot(taken);
    } else {
        return false;
    }
    planDeal();
    return true;
}

void Table::makeRoom() {
    // The search finds a seat because enter has checked hasRoom: with four seats taken, fewer than
    // four are people.
    if (m_seats.size() == kSeats)
        unseat(std::ranges::find_if(m_seats, [](const auto& seat) { return !seat.second.isPerson(); })->first);
    // Quick start needs the wish of every person, and the newcomer has not been asked, so earlier
    // wishes are withdrawn.
    bool hadQuickStart = false;
    for (auto& [number, seat] : m_seats)
        hadQuickStart |= std::exchange(seat.wantsQuickStart, false);
    if (hadQuickStart)
        sendToAll(QB_Request(QB_CMD_RESET_START_EASY));
}

int Table::sit(Player& player) {
    int number = 0;
    while (m_seats.contains(number))
        ++number;
    m_seats.try_emplace(number, player, m_world.agenda).first->second.isReady = player.isBot();

    QB_PlayerSitDown_Request event;
    event.seat = number;
    event.userId = player.id;
    event.name = player.name;
    sendToAll(event, number);
    return number;
}

void Table::unseat(int seat) {
    QB_PlayerQuitRoom_Request event;
    event.userId = m_seats.at(seat).player.id;
    m_seats.erase(seat);
    sendToAll(event);
}

// The seat is told first, since unseat erases it before sending. For someone offline that message
// is lost, so they are noted and enter sends them a snapshot if they sit here again.
void Table::dismiss(int seat) {
    QB_PlayerQuitRoom_Request event;
    event.userId = m_seats.at(seat).player.id;
    send(seat, event);
    if (!m_seats.at(seat).isOnline)
        m_absentees.insert(event.userId);
    unseat(seat);
}

void Table::quit(int seat) {
    if (!isPlaying()) {
        unseat(seat);
        return planDeal();
    }
    // The seat must stay until finishRound, as the round still needs its hand played. From here on
    // it no longer counts as a person.
    m_seats.at(seat).hasQuit = true;
    ++m_seats.at(seat).player.escapes;
    setTrustee(seat, true);
    // With nobody left to watch, the round is settled at once.
    while (isPlaying() && peopleCount() == 0)
        play(m_round->turn(), m_round->bestMove());
}

void Table::setOffline(int seat) {
    // Between rounds this makes even a ready seat awaited, so its patience starts. During a round
    // planDeal does nothing, and finishRound dismisses the seat if it is still offline.
    m_seats.at(seat).isOnline = false;
    planDeal();
}

void Table::setReady(int seat) {
    if (isPlaying())
        return;
    // Checked again by deal, because the chips can change in between.
    if (m_seats.at(seat).player.chips < m_room.min) {
        QB_PlayerBuyin_Request refusal;
        refusal.result = QB_PlayerBuyin_Request::kNotEnoughChips;
        return send(seat, refusal);
    }
    // Bots wait for a person, so that their marks don't appear under the end of the last round.
    bool changed = false;
    for (auto& [number, other] : m_seats)
        if ((number == seat || other.player.isBot()) && !std::exchange(other.isReady, true)) {
            announceReady(number, QB_CMD_PLAYER_GAME_READY);
            changed = true;
        }
    // A client that says it again must not put the deal off.
    if (changed)
        planDeal();
}

void Table::askQuickStart(int seat) {
    if (isPlaying() || std::exchange(m_seats.at(seat).wantsQuickStart, true))
        return;
    announceReady(seat, QB_CMD_PLAYER_START_EASY);
    planDeal();
}

void Table::announceReady(int seat, std::int32_t command) {
    QB_PlayerGameReady_Request event(command);
    event.seat = seat;
    sendToAll(event);
}

void Table::planDeal() {
    if (isPlaying())
        return;
    m_next.stop();
    // Bots alone don't keep a table going; nobody is left to be told, so the seats are cleared
    // without messages.
    if (peopleCount() == 0)
        return m_seats.clear();

    bool allReady = true;
    bool allQuick = true;
    for (auto& [number, seat] : m_seats) {
        const bool awaited = seat.isPerson() && !(seat.isReady && seat.isOnline);
        allReady &= !awaited;
        allQuick &= !seat.isPerson() || seat.wantsQuickStart;
        // A running patience is left alone, so what others do can't extend the 35 seconds.
        if (!awaited) {
            seat.patience.stop();
        } else if (!seat.patience.isRunning()) {
            seat.patience.start(kPatienceSeconds, [this, number] {
                dismiss(number);
                planDeal();
            });
        }
    }
    if (!allReady)
        return;

    const bool hasBots = std::ssize(m_seats) > peopleCount();
    // If playersPerRound is 4, one ready person without quick start gets bots after 3, 3.5 and 4
    // seconds and the deal at 5. With quick start, one bot after 0.5 is enough, and the deal comes
    // at 1.5.
    if (std::ssize(m_seats) >= (allQuick ? 2 : m_world.tables.playersPerRound))
        m_next.start(kDealSeconds, [this] { deal(); });
    else
        m_next.start(hasBots || allQuick ? kNextBotSeconds : kFirstBotSeconds, [this] { addBot(); });
}

void Table::addBot() {
    if (Player* bot = m_world.tables.hireBot(*this))
        sit(*bot);
    // Also runs when no bot was hired, which sets the timer for another try.
    planDeal();
}

} // namespace server

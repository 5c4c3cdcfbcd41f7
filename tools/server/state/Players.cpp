/*
 * Keeps all players in memory, ordered by id, and saves them to one JSON file. Lookups return
 * pointers meant for changing, so they mark the player; `save` then compares the marked players'
 * text with the text last taken as written, and rewrites the file if something differs.
 * `m_players` and `m_written` run parallel by index. New ids come from a block whose end is stored
 * in the file before the first of them is used, so a restart does not give one out twice.
 */
#include "server/state/Players.h"

#include "app/cipher/BaseTool.h"
#include "engine/core/FileIo.h"

namespace server {
namespace {

constexpr PlayerId kFirstId = 10001;
constexpr PlayerId kLastId = 1'000'000'000;

/// Empty when the players make sense.
std::string faultOf(const std::deque<Player>& players) {
    PlayerId previous = 0;
    for (const Player& player : players) {
        // Ids have to rise strictly from above 0, which rules out duplicates and keeps the binary
        // search in `indexOf` valid.
        if (player.id <= previous || player.id > kLastId || player.account.empty() || player.chips < 0)
            return fmt::format("player {} makes no sense", player.id);
        previous = player.id;
    }
    return "";
}

} // namespace

std::string randomText(std::size_t length) {
    std::random_device source;
    std::string text;
    // Each draw adds at least eight hex digits: a length of 32 takes four draws, and a length of
    // 10 takes two and is cut.
    while (text.size() < length)
        text += fmt::format("{:08x}", source());
    return text.substr(0, length);
}

Players::Players(std::filesystem::path file) : m_file(std::move(file)) {
    m_lastGiven = m_lastReserved = kFirstId - 1;
    // Without a path, the players live in memory only.
    if (m_file.empty())
        return;
    engine::removeDrafts(m_file);
    if (!std::filesystem::exists(m_file))
        return;
    std::string fault = "it can't be read";
    if (const auto text = engine::readFile(m_file))
        if (const Json state = Json::parse(*text, &fault)) {
            // The fault becomes empty only when the list has been read, parsed, converted and
            // checked; every earlier stage leaves its own reason in it.
            fault = fromJson(state["players"], m_players) ? faultOf(m_players) : "it holds no list of players";
            // A file of an older server has no reserve: its last player has the highest id given.
            m_lastReserved = std::max(m_lastReserved, state["ids"].asInt().value_or(0));
        }
    if (!fault.empty())
        throw std::runtime_error(fmt::format("the state file {} is damaged: {}", m_file.string(), fault));
    if (!m_players.empty())
        m_lastReserved = std::max(m_lastReserved, m_players.back().id);
    // Those that the last run gave out after its last write may have reached their clients.
    m_lastGiven = m_lastReserved;
}

std::deque<Player>& Players::allToChange() {
    // The caller may change anyone through the reference, so the next save has to compare
    // everyone.
    m_everyoneMarked = true;
    return m_players;
}

std::size_t Players::indexOf(PlayerId id) const {
    // Ids rise with the index.
    const auto found = std::ranges::lower_bound(m_players, id, {}, &Player::id);
    // The size of the list stands for "not found", and `markedAt` turns it into null.
    return found != m_players.end() && found->id == id ? static_cast<std::size_t>(found - m_players.begin())
                                                       : m_players.size();
}

Player* Players::markedAt(std::size_t index) {
    if (index >= m_players.size())
        return nullptr;
    // The mark is set before the caller changes anything, and a save clears it. A change through a
    // pointer kept beyond that save may be missed unless `mark` is called.
    m_marked.insert(index);
    return &m_players[index];
}

Player* Players::find(PlayerId id) {
    return markedAt(indexOf(id));
}

Player* Players::findByAccount(int type, std::string_view account) {
    const auto found = std::ranges::find_if(
        m_players, [&](const Player& player) { return player.type == type && player.account == account; });
    return markedAt(static_cast<std::size_t>(found - m_players.begin()));
}

Player* Players::findByToken(std::string_view token) {
    const std::string digest = BaseTool::MD5_32(token);
    const auto found = std::ranges::find(m_players, digest, &Player::tokenDigest);
    return markedAt(static_cast<std::size_t>(found - m_players.begin()));
}

Player* Players::add(Player player) {
    const PlayerId id = m_lastGiven + 1;
    // With no players yet, the first id is 10001 and lies above the reserve of 10000, so a block
    // of `kIdBlock` ids is written first. The ids after it need no write until the block is used
    // up. What is left of it at a restart is skipped.
    if (id > m_lastReserved && !reserveUpTo(id + kIdBlock - 1))
        return nullptr;
    player.id = m_lastGiven = id;
    player.mostChips = std::max(player.mostChips, player.chips);
    // The size before the append is the new player's index.
    m_marked.insert(m_players.size());
    return &m_players.emplace_back(std::move(player));
}

bool Players::reserveUpTo(PlayerId last) {
    const PlayerId kept = std::exchange(m_lastReserved, last);
    // Writes even if no player has changed, because the new reserve itself has to be in the file.
    if (write(true))
        return true;
    // What the file has. The reserve is not a change to keep: the registration that wanted it is refused.
    m_lastReserved = kept;
    return false;
}

void Players::mark(const Player& player) {
    markedAt(indexOf(player.id));
}

std::string Players::issueToken(Player& player) {
    std::string token = randomText(32);
    // The earlier token stops working, as only one digest is kept. The player is not marked here,
    // so the reference should come from a fresh lookup.
    player.tokenDigest = BaseTool::MD5_32(token);
    return token;
}

bool Players::saveEveryone() {
    m_everyoneMarked = true;
    return save();
}

bool Players::save() {
    return write(false);
}

bool Players::write(bool anyway) {
    if (m_file.empty()) {
        m_marked.clear();
        m_everyoneMarked = false;
        return true;
    }
    // New players get an empty text here, which differs from their record and so counts as a
    // change.
    m_written.resize(m_players.size());
    bool changed = false;
    const auto compare = [&](std::size_t index) {
        std::string text = toJson(m_players[index]).text();
        if (text != m_written[index]) {
            m_written[index] = std::move(text);
            changed = true;
        }
    };
    if (m_everyoneMarked)
        for (std::size_t index = 0; index < m_players.size(); ++index)
            compare(index);
    else
        std::ranges::for_each(m_marked, compare);
    m_marked.clear();
    m_everyoneMarked = false;
    // What is compared is taken as written, so it stays to write until a write succeeds.
    m_unwritten = m_unwritten || changed;
    if (!m_unwritten && !anyway)
        return true;

    JsonText list = JsonText::array();
    for (const std::string& player : m_written)
        list.push(JsonText::verbatim(player));
    const JsonText state = JsonText::object({{"players", list}, {"ids", m_lastReserved}});
    m_lastWriteFailed = !engine::writeFileAtomically(m_file, state.text());
    // After a failure the changes stay pending, so the next save tries again although the texts
    // now compare equal.
    m_unwritten = m_unwritten && m_lastWriteFailed;
    return !m_lastWriteFailed;
}

} // namespace server

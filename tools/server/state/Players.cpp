#include "server/state/Players.h"

#include "app/cipher/BaseTool.h"
#include "engine/core/FileIo.h"

namespace server {
namespace {

constexpr PlayerId kFirstId = 10001;
constexpr PlayerId kLastId = 1'000'000'000;

Player* firstOf(std::deque<Player>& players, const auto& matches) {
    const auto found = std::ranges::find_if(players, matches);
    return found == players.end() ? nullptr : &*found;
}

/// Empty when the players make sense.
std::string faultOf(const std::deque<Player>& players) {
    PlayerId previous = 0;
    for (const Player& player : players) {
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
    while (text.size() < length)
        text += fmt::format("{:08x}", source());
    return text.substr(0, length);
}

Players::Players(std::filesystem::path file) : m_file(std::move(file)) {
    if (m_file.empty() || !std::filesystem::exists(m_file))
        return;
    std::string fault = "it can't be read";
    if (const auto text = engine::readFile(m_file))
        if (const Json state = Json::parse(*text, &fault))
            fault = fromJson(state["players"], m_players) ? faultOf(m_players) : "it holds no list of players";
    if (!fault.empty())
        throw std::runtime_error(fmt::format("the state file {} is damaged: {}", m_file.string(), fault));
}

Player* Players::find(PlayerId id) {
    return firstOf(m_players, [&](const Player& player) { return player.id == id; });
}

Player* Players::findByAccount(int type, std::string_view account) {
    return firstOf(m_players, [&](const Player& player) { return player.type == type && player.account == account; });
}

Player* Players::findByToken(std::string_view token) {
    const std::string digest = BaseTool::MD5_32(token);
    return firstOf(m_players, [&](const Player& player) { return player.tokenDigest == digest; });
}

Player& Players::add(Player player) {
    player.id = m_players.empty() ? kFirstId : m_players.back().id + 1;
    player.mostChips = std::max(player.mostChips, player.chips);
    return m_players.emplace_back(std::move(player));
}

std::string Players::issueToken(Player& player) {
    std::string token = randomText(32);
    player.tokenDigest = BaseTool::MD5_32(token);
    return token;
}

bool Players::save() {
    if (m_file.empty())
        return true;
    std::string text = JsonText::object({{"players", toJson(m_players)}}).text();
    if (text != m_saved && !engine::writeFileAtomically(m_file, text))
        return false;
    m_saved = std::move(text);
    return true;
}

} // namespace server

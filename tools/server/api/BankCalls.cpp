#include "server/World.h"
#include "server/api/Areas.h"

#include <crypt.h>

namespace server {
namespace {

constexpr int kLocked = 2;
/// The client shows the reason when the bank is opened.
constexpr int kUnavailable = 3;
/// Wrong passwords in a row before the check stops listening for a while.
constexpr int kWrongPasswordsAllowed = 5;
constexpr std::int64_t kShutSeconds = 15 * 60;
constexpr std::int64_t kSecondsPerMinute = 60;

struct Vault {
    static constexpr auto kName = "bank";
    bool visited = false;
    /// As `crypt` writes it, with its salt. Empty without a password.
    std::string passwordHash;
    std::string hint;
    /// The token digest of the session that has given the password.
    std::string openTo;
    /// Since the last right one or the last shutting.
    int wrongPasswords = 0;
    /// Seconds since the epoch; until then no password is checked.
    std::int64_t shutUntil = 0;

    static void fields(auto& m, auto& io) {
        io("visited", m.visited)("passwordHash", m.passwordHash)("hint", m.hint)("openTo", m.openTo);
        io("wrongPasswords", m.wrongPasswords)("shutUntil", m.shutUntil);
    }
};

/// `salt` may be an earlier hash. Empty on failure.
std::string hashOf(const std::string& password, const char* salt) {
    const auto scratch = std::make_unique<crypt_data>();
    const bool isUsable = salt && password.find('\0') == std::string::npos;
    const char* hash = isUsable ? crypt_rn(password.c_str(), salt, scratch.get(), sizeof(crypt_data)) : nullptr;
    return hash ? hash : "";
}

JsonText balances(const Player& player) {
    return texts({{"chips", player.chips}, {"deposit", player.bankChips}});
}

/// Empty while passwords are checked.
std::string shutNotice(const Call& call, const Vault& vault) {
    const std::int64_t seconds = vault.shutUntil - call.world.agenda.wallSeconds();
    if (seconds <= 0)
        return "";
    const std::int64_t minutes = (seconds + kSecondsPerMinute - 1) / kSecondsPerMinute;
    return fmt::format("Too many wrong passwords. You can try again in {} minute{}.", minutes, minutes == 1 ? "" : "s");
}

/// Every visit starts with a locked door.
Reply visit(Call& call, Vault& vault) {
    vault.openTo.clear();
    if (!vault.passwordHash.empty()) {
        const std::string notice = shutNotice(call, vault);
        return notice.empty() ? Reply::refused(vault.hint, kLocked) : Reply::refused(notice, kUnavailable);
    }
    return balances(call.player).add("isFirst", std::exchange(vault.visited, true) ? 0 : 1);
}

/// Nothing when the password is right, or there is none; otherwise why not.
std::optional<std::string> refusalOf(const Call& call, Vault& vault) {
    if (vault.passwordHash.empty())
        return std::nullopt;
    // While shut, not even the right password is let through, or the guessing would only pause.
    if (std::string notice = shutNotice(call, vault); !notice.empty())
        return notice;
    if (hashOf(call.text("pwd"), vault.passwordHash.c_str()) == vault.passwordHash) {
        vault.wrongPasswords = 0;
        return std::nullopt;
    }
    if (++vault.wrongPasswords < kWrongPasswordsAllowed)
        return "The password is wrong.";
    vault.wrongPasswords = 0;
    vault.shutUntil = call.world.agenda.wallSeconds() + kShutSeconds;
    return shutNotice(call, vault);
}

Reply verify(Call& call, Vault& vault) {
    if (const auto refusal = refusalOf(call, vault))
        return Reply::refused(*refusal);
    vault.openTo = call.player.tokenDigest;
    return balances(call.player);
}

Reply setPassword(Call& call, Vault& vault) {
    const std::string password = call.text("pwd");
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    const std::string hash = hashOf(password, crypt_gensalt_rn(nullptr, 0, nullptr, 0, salt, sizeof salt));
    if (password.size() < 6 || password.size() > 16 || call.text("tips").size() > 40 || hash.empty())
        return Reply::refused("This password can't be used.");
    vault = {.visited = true, .passwordHash = hash, .hint = call.text("tips"), .openTo = call.player.tokenDigest};
    return JsonText("Your new password has been set.");
}

Reply move(Call& call, bool depositing) {
    Player& player = call.player;
    const std::int64_t chips = call.number("chips");
    if (const Table* table = call.world.tables.of(player.id); depositing && table && table->isPlaying())
        return Reply::refused("You can't deposit chips during a round.");
    if (chips <= 0 || (!depositing && chips > player.bankChips) ||
        !call.world.addChips(player, depositing ? -chips : chips, ChipsReason::Spent))
        return Reply::refused("You don't have that many chips.");
    player.bankChips += depositing ? chips : -chips;
    return balances(player);
}

Reply serveBank(Call& call) {
    Vault& vault = call.player.areas.get<Vault>();
    const std::string act = call.text("act");
    if (act == "initInfo")
        return visit(call, vault);
    if (act == "verification")
        return verify(call, vault);
    if (!vault.passwordHash.empty() && vault.openTo != call.player.tokenDigest)
        return Reply::refused("Enter your bank password first.");
    if (act == "saveChips" || act == "drawChips")
        return move(call, act == "saveChips");
    if (act == "addPwd" || act == "changePwd")
        return setPassword(call, vault);
    if (act != "cancelPwd")
        return Reply::refused();
    vault = {.visited = true};
    return JsonText("Your password has been removed.");
}

} // namespace

void addBankCalls(Api& api) {
    api.add("Bank.main", serveBank);
}

} // namespace server

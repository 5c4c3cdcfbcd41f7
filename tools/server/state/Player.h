#pragma once

#include "server/state/Record.h"

#include <any>

namespace server {

using PlayerId = std::int32_t;

/// What the API areas keep about one player, each in a record of its own with a `kName`.
class AreaRecords {
public:
    template <class Record>
    Record& get() {
        Entry& entry = m_entries[Record::kName];
        if (!entry.record.has_value()) {
            fromJson(entry.stored, entry.record.emplace<Record>());
            entry.write = [](const std::any& record) { return toJson(std::any_cast<const Record&>(record)); };
        }
        return std::any_cast<Record&>(entry.record);
    }

    static void fields(const AreaRecords& m, RecordWriter& io) {
        for (const auto& [name, entry] : m.m_entries)
            io(name, entry.write ? entry.write(entry.record) : JsonText(entry.stored));
    }

    static void fields(AreaRecords& m, RecordReader& io) {
        for (const auto& [name, stored] : io.object.members())
            m.m_entries[name] = {stored};
    }

private:
    struct Entry {
        Json stored;
        std::any record;
        JsonText (*write)(const std::any&) = nullptr;
    };

    std::map<std::string, Entry> m_entries;
};

/// A person or a bot. All of it is saved, and any change is noticed by itself.
struct Player {
    static constexpr int kBot = 0;
    static constexpr int kGuest = 1;
    static constexpr int kFacebook = 3;
    /// Heads 1 to this one are those that a person can pick; the bots have the others, one each.
    static constexpr int kChoosableHeads = 9;
    /// The image id of a player whose picture is at `headUrl`.
    static constexpr int kOwnPicture = 100000;
    /// In bytes.
    static constexpr std::size_t kLongestName = 100;

    PlayerId id = 0;
    int type = kBot;
    std::string account;
    /// Of the session's token; empty after a logout.
    std::string tokenDigest;
    bool banned = false;
    std::int64_t registerTime = 0;
    std::int64_t loginTime = 0;

    std::string name;
    std::string email;
    int sex = 1;
    int imageId = 1;
    std::string headUrl;
    int shownGiftPicture = 1;
    std::string shownGiftUrl;
    std::vector<PlayerId> friends;

    /// Change these two through the `World`, which tells the client.
    std::int64_t chips = 0;
    std::int64_t coins = 0;
    std::int64_t bankChips = 0;
    std::int64_t experience = 0;
    std::int64_t charm = 0;
    int vipLevel = 0;
    int wins = 0;
    int losses = 0;
    int escapes = 0;
    std::int64_t mostChips = 0;
    std::int64_t biggestPot = 0;

    AreaRecords areas;

    bool isBot() const { return type == kBot; }

    static void fields(auto& m, auto& io) {
        io("id", m.id)("type", m.type)("account", m.account)("tokenDigest", m.tokenDigest)("banned", m.banned);
        io("registerTime", m.registerTime)("loginTime", m.loginTime);
        io("name", m.name)("email", m.email)("sex", m.sex)("imageId", m.imageId)("headUrl", m.headUrl);
        io("shownGiftPicture", m.shownGiftPicture)("shownGiftUrl", m.shownGiftUrl)("friends", m.friends);
        io("chips", m.chips)("coins", m.coins)("bankChips", m.bankChips);
        io("experience", m.experience)("charm", m.charm)("vipLevel", m.vipLevel);
        io("wins", m.wins)("losses", m.losses)("escapes", m.escapes);
        io("mostChips", m.mostChips)("biggestPot", m.biggestPot)("areas", m.areas);
    }
};

} // namespace server

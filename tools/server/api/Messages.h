#pragma once

#include "server/state/Player.h"

namespace server {

class World;

/// A message in a player's mailbox.
struct Message {
    enum Type { kSystem = 1, kInteraction, kFriend };

    int id = 0;
    int type = kSystem;
    std::string text;
    std::int64_t time = 0;
    bool unread = true;
    /// Chips that wait to be claimed. Only an interaction message offers them.
    std::int64_t award = 0;
    /// The name of the bot who sends a message of the content file.
    std::string from;
    PlayerId senderId = 0;

    static void fields(auto& m, auto& io) {
        io("id", m.id)("type", m.type)("text", m.text)("time", m.time)("unread", m.unread)("award", m.award);
        io("from", m.from)("senderId", m.senderId);
    }
};

/// Gives the message its id and time, and lights the dot in the player's lobby.
void sendMessage(World& world, Player& player, Message message);
/// Oldest first. A new player's holds the messages of content/messages.json.
std::vector<Message>& messagesOf(World& world, Player& player);

} // namespace server

/*
 * Keeps a mailbox for each player and serves the calls that list its messages, claim their chips
 * and delete them. Access goes through mailboxOf, which fills a new mailbox from the content file
 * the first time it is needed. Other code adds messages with sendMessage, or reaches the stored
 * ones through messagesOf.
 */
#include "server/World.h"
#include "server/api/Areas.h"
#include "server/api/Messages.h"
#include "server/api/TimeText.h"

#include <ranges>

namespace server {
namespace {

struct Mailbox {
    static constexpr auto kName = "mailbox";

    // The last id given out; 0 means the mailbox hasn't been filled yet. It doesn't go down when
    // messages are deleted, so ids aren't reused and the content messages don't come back.
    int lastId = 0;
    std::vector<Message> messages;

    static void fields(auto& m, auto& io) { io("lastId", m.lastId)("messages", m.messages); }

    void put(Message message, std::int64_t time) {
        message.id = ++lastId;
        message.time = time;
        messages.push_back(std::move(message));
    }
};

Mailbox& mailboxOf(World& world, Player& player) {
    Mailbox& mailbox = player.areas.get<Mailbox>();
    // With three content messages, they get ids 1 to 3 and the next one sent gets 4. If the
    // content has none, lastId stays 0 and the next access looks again.
    if (mailbox.lastId == 0)
        for (Message& message : world.content.read<std::vector<Message>>("messages")) {
            // The content names its sender, but the client needs an id. Without a bot of that
            // name, senderId keeps the value it was read with.
            if (const Player* sender = world.players.findByAccount(Player::kBot, message.from))
                message.senderId = sender->id;
            mailbox.put(std::move(message), player.registerTime);
        }
    return mailbox;
}

JsonText describe(const Message& message, const Player& reader) {
    return texts({{"msg_id", message.id},
                  {"msg_type", message.type},
                  {"msg_time", timeText(message.time)},
                  {"msg_content", message.text},
                  {"msg_status", int{message.unread}},
                  {"msg_award", message.award},
                  {"msg_award_status", int{message.award > 0}},
                  {"friend_id", message.senderId},
                  {"is_friend", std::ranges::count(reader.friends, message.senderId)}});
}

/// The client never says what it has read, so a message that has been fetched counts as read.
Reply listMessages(Call& call) {
    const std::int64_t type = call.number("msg_type");
    JsonText list = JsonText::array();
    for (Message& message : messagesOf(call.world, call.player) | std::views::reverse)
        if (type == 0 || message.type == type) {
            // The description is taken before the flag is cleared, so the client sees the message
            // as unread once. Messages of other types are skipped and stay unread.
            list.push(describe(message, call.player));
            message.unread = false;
        }
    return list;
}

Reply claimAward(Call& call) {
    std::vector<Message>& messages = messagesOf(call.world, call.player);
    const auto message = std::ranges::find(messages, call.number("msg_id"), &Message::id);
    // The chips are paid within the condition, so if addChips fails the award stays in the
    // message. After a success the award is zeroed and its old value returned, for instance 500.
    if (message == messages.end() || !call.world.addChips(call.player, message->award, ChipsReason::Award))
        return Reply::refused("no such award");
    return Text(std::exchange(message->award, 0));
}

Reply deleteMessage(Call& call) {
    // An unknown id deletes nothing and still gets 1. An award that hasn't been claimed goes with
    // its message.
    std::erase_if(messagesOf(call.world, call.player),
                  [id = call.number("msg_id")](const Message& message) { return message.id == id; });
    return Text(1);
}

} // namespace

void sendMessage(World& world, Player& player, Message message) {
    mailboxOf(world, player).put(std::move(message), world.agenda.wallSeconds());
    world.dataCenter.notify(player.id, DataCenter::Notice::SystemMessage);
}

// The reference leads into the player's stored mailbox, so changes last. A later sendMessage to
// the same player can move the messages and invalidate references and iterators to them.
std::vector<Message>& messagesOf(World& world, Player& player) {
    return mailboxOf(world, player).messages;
}

void addMessageCalls(Api& api) {
    api.add("Message.getmessage", listMessages);
    api.add("Message.getmessageaward", claimAward);
    api.add("Message.delmessage", deleteMessage);
}

} // namespace server

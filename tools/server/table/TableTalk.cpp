#include "server/table/TableTalk.h"

#include "net/protocol/TableRequests.h"

namespace server {
namespace {

bool relay(Table& table, int seat, const QB_ApplyChat_Request& request) {
    QB_PlayerChat_Request event;
    event.seat = seat;
    event.kind = request.kind;
    event.text = request.text;
    table.sendToAll(event); // the sender's own record is made from the echo
    return true;
}

bool relay(Table& table, int seat, const QB_ApplyFaceShow_Request& request) {
    QB_PlayerFaceShow_Request event;
    event.seat = seat;
    event.faceId = request.faceId;
    table.sendToAll(event, seat);
    return true;
}

bool relay(Table& table, int seat, const QB_ApplyUseProps_Request& request) {
    if (!table.seatOf(request.targetUserId))
        return false;
    QB_PlayerUseProps_Request event;
    event.senderUserId = request.userId;
    event.targetUserId = request.targetUserId;
    event.propName = request.propName;
    table.sendToAll(event, seat);
    return true;
}

// The receivers fetch a gift's picture from the address that they are given. The server's gifts are drawn from their
// ids and have none, so they are given none, whatever the sender wrote.

bool relay(Table& table, int seat, const QB_ApplyPresentGiftNewInter_Request& request) {
    QB_PlayerPresentGiftNewInter_Request event;
    event.senderUserId = request.userId;
    event.giftId = request.giftId;
    event.receiverUserIds = request.targetUserIds;
    table.sendToAll(event, seat);
    return true;
}

/// The members that the receivers read, but no address.
std::string giftChange(const Json& content) {
    JsonText change = JsonText::object();
    if (const Json giftId = content["gift_id"])
        change.add("gift_id", giftId);
    return change.add("gift_url", "").add("user_id", content["user_id"]).text();
}

bool relay(Table& table, int seat, const QB_ApplyTransmitMessage_Request& request) {
    // The receivers believe this member, which is a number or a text by the kind of message.
    const Json content = Json::parse(request.content);
    const Json sender = content["user_id"];
    if (sender.asString().value_or(sender.dump()) != std::to_string(request.userId))
        return false;
    QB_PlayerTransmitMessage_Request event;
    event.kind = request.kind;
    event.value1 = request.value;
    event.content = request.kind == TransmitKind::GiftChange ? giftChange(content) : request.content;
    table.sendToAll(event, seat);
    return true;
}

template <class... Requests>
bool relayOneOf(Table& table, int seat, const QB_Game_Msg& request) {
    return ((request.as<Requests>() && relay(table, seat, *request.as<Requests>())) || ...);
}

} // namespace

bool relayTalk(Table& table, int seat, const QB_Game_Msg& request) {
    return relayOneOf<QB_ApplyChat_Request, QB_ApplyFaceShow_Request, QB_ApplyUseProps_Request,
                      QB_ApplyPresentGiftNewInter_Request, QB_ApplyTransmitMessage_Request>(table, seat, request);
}

} // namespace server

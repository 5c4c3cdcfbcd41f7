#include "app/cipher/BaseTool.h"
#include "server/api/Areas.h"

namespace server {
namespace {

constexpr int kPaidProp = 1;

/// Pays for a prop or a face at the table; the reply is the chips that are left.
Reply payForProp(Call& call) {
    const std::string signedText = call.text("roomType") + call.text("blind") + call.text("chip") + call.text("type");
    if (call.text("token") != BaseTool::MD5_32(signedText + call.world.keys.signatureWord))
        return Reply::refused("bad signature");
    const Room* room = call.world.findRoom(call.number("blind"));
    if (!room || call.number("chip") != (call.number("type") == kPaidProp ? room->propCost : room->faceCost))
        return Reply::refused("wrong price");
    if (!call.world.addChips(call.player, -call.number("chip"), ChipsReason::Spent))
        return Reply::refused("too few chips");
    return Text(call.player.chips);
}

} // namespace

void addTableCalls(Api& api) {
    api.add("Props.usepropbychips", payForProp);
}

} // namespace server

/*
 * Turns a seat and a face into JSON text and back; on decoding, a field that can't be read as an
 * integer becomes 0.
 */
#include "game/extras/AdvancedEmotionMsg.h"

using namespace engine;

std::string AdvancedEmotionMsg::encode(std::int32_t seatId, std::int32_t faceId) {
    return JsonText::object({{"seatId", seatId}, {"faceId", faceId}}).text();
}

bool AdvancedEmotionMsg::decode(const Json& json) {
    if (!json.isObject())
        return false;
    seatId = json["seatId"].asInt().value_or(0);
    faceId = json["faceId"].asInt().value_or(0);
    return true;
}

/*
 * Decodes what players relay about faces, friendships and gifts. The first two read JSON integers,
 * the gift change reads texts, and even an empty object counts as decoded.
 */
#include "data/records/RelayRecords.h"

#include "data/records/JsonFields.h"

using namespace engine;

bool RelayedFace::decode(const Json& json) {
    return JsonFields(json).integer("user_id", userId).integer("face_id", faceId).isObject();
}

bool RelayedFriendship::decode(const Json& json) {
    return JsonFields(json).integer("user_id", userId).integer("friend_id", friendId).isObject();
}

bool RelayedGiftChange::decode(const Json& json) {
    return JsonFields(json).text("gift_id", pictureId).text("gift_url", pictureUrl).text("user_id", userId).isObject();
}

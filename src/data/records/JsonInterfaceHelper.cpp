/*
 * Looks up one member and returns its value, or the caller's fallback when the type does not
 * match.
 */
#include "data/records/JsonInterfaceHelper.h"

using namespace engine;

std::string JsonInterfaceHelper::GetStringFromObj(const Json& object, std::string_view key, std::string fallback) {
    return object[key].asString().value_or(std::move(fallback));
}

std::int32_t JsonInterfaceHelper::GetIntFromObj(const Json& object, std::string_view key, std::int32_t fallback) {
    return object[key].asInt().value_or(fallback);
}

std::int64_t JsonInterfaceHelper::GetInt64FromObj(const Json& object, std::string_view key, std::int64_t fallback) {
    return object[key].asInt64().value_or(fallback);
}

double JsonInterfaceHelper::GetDoubleFromObj(const Json& object, std::string_view key, double fallback) {
    const Json member = object[key];
    // Integers are ruled out first: 5 gives the fallback, while 5.5 is returned. The unsigned test
    // catches integers too large for 64 signed bits.
    const bool isInteger = member.asInt64() || member.asUint64();
    return isInteger ? fallback : member.asDouble().value_or(fallback);
}

float JsonInterfaceHelper::GetFloatFromObj(const Json& object, std::string_view key, float fallback) {
    return static_cast<float>(GetDoubleFromObj(object, key, fallback));
}

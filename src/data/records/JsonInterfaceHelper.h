#pragma once

#include "engine/core/Json.h"

/// An object's members by type, each with a fallback for one that is missing or of another type.
struct JsonInterfaceHelper {
    static std::string GetStringFromObj(const engine::Json& object, std::string_view key, std::string fallback = {});
    static std::int32_t GetIntFromObj(const engine::Json& object, std::string_view key, std::int32_t fallback = 0);
    static std::int64_t GetInt64FromObj(const engine::Json& object, std::string_view key, std::int64_t fallback = 0);
    /// These two take only a number written with a fraction or an exponent.
    static double GetDoubleFromObj(const engine::Json& object, std::string_view key, double fallback = 0);
    static float GetFloatFromObj(const engine::Json& object, std::string_view key, float fallback = 0);

    static std::string Serialize(const engine::Json& document) { return document.dump(); }
};

#pragma once

#include "engine/core/Json.h"

#include <map>
#include <ranges>
#include <utility>

// A record of the state file or of a content file names its members once, and both directions follow from that:
//     static void fields(auto& m, auto& io) { io("blind", m.blind)("rooms", m.rooms); }
// A member is a whole number, a bool, a text, any JSON, a record, a vector of these or a map of them by text.

namespace server {

using engine::Json;
using engine::JsonText;

template <class Value>
JsonText toJson(const Value& value);

/// False when something is of the wrong type. An absent member keeps its value.
template <class Value>
bool fromJson(const Json& json, Value& value);

struct RecordWriter {
    JsonText object = JsonText::object();

    RecordWriter& operator()(std::string_view key, const auto& value) {
        object.add(key, toJson(value));
        return *this;
    }
};

struct RecordReader {
    Json object;
    bool ok = object.isObject();

    RecordReader& operator()(std::string_view key, auto& value) {
        if (const Json member = object[key])
            ok = fromJson(member, value) && ok;
        return *this;
    }
};

template <class Value>
JsonText toJson(const Value& value) {
    if constexpr (std::constructible_from<JsonText, const Value&>) {
        return value;
    } else if constexpr (requires { typename Value::mapped_type; }) {
        RecordWriter writer;
        for (const auto& [key, item] : value)
            writer(key, item);
        return writer.object;
    } else if constexpr (std::ranges::range<Value>) {
        JsonText array = JsonText::array();
        for (const auto& item : value)
            array.push(toJson(item));
        return array;
    } else {
        RecordWriter writer;
        Value::fields(value, writer);
        return writer.object;
    }
}

template <class Value>
bool fromJson(const Json& json, Value& value) {
    const auto take = [&](const auto& found) {
        if (found)
            value = static_cast<Value>(*found);
        return found.has_value();
    };
    if constexpr (std::same_as<Value, Json>) {
        value = json;
        return true;
    } else if constexpr (std::same_as<Value, bool>) {
        return take(json.asBool());
    } else if constexpr (std::integral<Value>) {
        return std::in_range<Value>(json.asInt64().value_or(0)) && take(json.asInt64());
    } else if constexpr (std::same_as<Value, std::string>) {
        return take(json.asString());
    } else if constexpr (requires { typename Value::mapped_type; }) {
        RecordReader reader{json};
        value.clear();
        for (const auto& member : json.members())
            reader(member.first, value[member.first]);
        return reader.ok;
    } else if constexpr (std::ranges::range<Value>) {
        bool ok = json.isArray();
        value.clear();
        for (const Json& item : json.items())
            ok = fromJson(item, value.emplace_back()) && ok;
        return ok;
    } else {
        RecordReader reader{json};
        Value::fields(value, reader);
        return reader.ok;
    }
}

} // namespace server

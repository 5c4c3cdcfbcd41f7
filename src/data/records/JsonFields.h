#pragma once

#include "data/records/JsonInterface.h"

/// Reads an object's members into a record's fields. Each step is named after the JSON type that its member must have;
/// a member that is missing or of another type leaves its field as it was.
///     return JsonFields(json).text("name", name).text("chips", chips).integer("step", step).isObject();
class JsonFields {
public:
    explicit JsonFields(engine::Json object) : m_object(std::move(object)) {}

    /// A JSON string. Numbers travel as decimal texts, and a flag is on when its number is 1.
    template <class Field>
    JsonFields& text(std::string_view key, Field& field) {
        if (const auto text = m_object[key].asString())
            convert(*text, field);
        return *this;
    }

    /// A JSON string for a flag that is on for any number but 0.
    JsonFields& nonZeroText(std::string_view key, bool& field);

    /// A JSON integer that fits in 32 bits. A flag is on when it is not 0.
    template <class Field>
    JsonFields& integer(std::string_view key, Field& field) {
        if (const auto number = m_object[key].asInt())
            field = static_cast<Field>(*number);
        return *this;
    }

    JsonFields& integer64(std::string_view key, std::int64_t& field);
    JsonFields& integer64(std::string_view key, std::optional<std::int64_t>& field);

    /// A JSON true or false.
    template <class Field>
    JsonFields& boolean(std::string_view key, Field& field) {
        if (const auto value = m_object[key].asBool())
            field = *value;
        return *this;
    }

    /// A JSON array, whose items replace the list.
    template <class Record>
    JsonFields& records(std::string_view key, std::vector<Record>& field) {
        if (const engine::Json array = m_object[key]; array.isArray())
            field = decodeRecords<Record>(array);
        return *this;
    }

    /// A JSON array, whose strings are appended to the list; other items are skipped.
    template <class Item>
    JsonFields& texts(std::string_view key, std::vector<Item>& field) {
        for (const engine::Json& item : m_object[key].items())
            if (const auto text = item.asString())
                convert(*text, field.emplace_back());
        return *this;
    }

    /// The same for its integers.
    JsonFields& integers(std::string_view key, std::vector<std::int32_t>& field);

    bool isObject() const { return m_object.isObject(); }

private:
    static void convert(const std::string& text, std::string& field) { field = text; }
    /// An optional field is present once a member of its type has been read into it.
    template <class Field>
    static void convert(const std::string& text, std::optional<Field>& field) {
        convert(text, field.emplace());
    }
    static void convert(const std::string& text, bool& field) { field = wholeNumber(text) == 1; }
    /// Saturates, unlike the other narrow types, which keep the low bits.
    static void convert(const std::string& text, std::uint32_t& field);
    template <std::integral Field>
    static void convert(const std::string& text, Field& field) {
        field = static_cast<Field>(wholeNumber(text));
    }
    template <std::floating_point Field>
    static void convert(const std::string& text, Field& field) {
        field = static_cast<Field>(fraction(text));
    }

    static std::int64_t wholeNumber(const std::string& text);
    static double fraction(const std::string& text);

    engine::Json m_object;
};

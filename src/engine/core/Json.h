#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A checked, read-only view of a JSON value; copies share the document. Asking for what is not there, or is of another
/// type, gives an absent value, so look-ups chain: `reply["user"]["id"].asInt().value_or(0)`.
class Json {
public:
    /// An absent value.
    Json() = default;

    /// Absent unless the text is exactly one JSON value; `error` then says what is wrong, and on which line.
    static Json parse(std::string_view text, std::string* error = nullptr);

    bool exists() const { return m_value != nullptr; }
    explicit operator bool() const { return exists(); }
    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;

    Json operator[](std::string_view key) const;
    Json at(std::size_t index) const;
    /// The number of items or members.
    std::size_t size() const;
    std::vector<Json> items() const;
    std::vector<std::pair<std::string, Json>> members() const;

    std::optional<bool> asBool() const;
    /// The integer forms take only whole numbers that fit.
    std::optional<std::int32_t> asInt() const;
    std::optional<std::int64_t> asInt64() const;
    std::optional<std::uint64_t> asUint64() const;
    /// Any number.
    std::optional<double> asDouble() const;
    std::optional<float> asFloat() const;
    std::optional<std::string> asString() const;

    /// Compact text; empty for an absent value, and for one nested absurdly deep.
    std::string dump() const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const void* value)
        : m_document(std::move(document)), m_value(value) {}

    std::shared_ptr<const Document> m_document;
    const void* m_value = nullptr; // untyped to keep the parser's headers out of every source
};

/// A JSON value being written, as compact text. Members keep their order:
///     JsonText::object({{"uid", 7}, {"name", name}, {"ids", JsonText::array(ids)}}).text()
class JsonText {
public:
    using Members = std::vector<std::pair<std::string, JsonText>>;

    JsonText(std::nullptr_t = nullptr) : m_text("null") {}
    JsonText(bool value) : m_text(value ? "true" : "false") {}
    template <std::integral T>
    JsonText(T value) : m_text(std::to_string(value)) {}
    JsonText(double value);
    JsonText(std::string_view value);
    JsonText(const std::string& value) : JsonText(std::string_view(value)) {}
    JsonText(const char* value) : JsonText(std::string_view(value)) {}
    JsonText(const Json& value);

    /// From a text that is JSON already.
    static JsonText verbatim(std::string text);
    static JsonText object(const Members& members = {});
    static JsonText array(std::initializer_list<JsonText> items = {}) { return array<>(items); }
    template <class Range>
    static JsonText array(const Range& items) {
        JsonText result = verbatim("[]");
        for (const auto& item : items)
            result.push(item);
        return result;
    }

    /// Appends a member to an object.
    JsonText& add(std::string_view key, const JsonText& value);
    /// Appends an item to an array.
    JsonText& push(const JsonText& item);

    const std::string& text() const { return m_text; }

private:
    JsonText& append(const std::string& element);

    std::string m_text;
};

} // namespace engine

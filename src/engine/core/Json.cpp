/*
 * Reads JSON text into a shared RapidJSON document and writes JSON text piece by piece. A parsed
 * `Json` is a pointer to a value together with a share of its document, so one taken from a larger
 * one keeps the whole alive. Asking an absent value, or one of another kind, gives an empty answer
 * instead of an error, so lookups can be chained. `JsonText` holds finished text, which grows by
 * inserting before its closing bracket.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace engine {

struct Json::Document : rapidjson::Document {};

namespace {

using Value = rapidjson::Value;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Writing recurses, unlike parsing.
constexpr int kDeepestWritten = 200;

// An absent value reads as JSON null, for which the other kind tests are false, so the accessors
// need no null check of their own.
const Value& typed(const void* value) {
    static const Value absent;
    return value ? *static_cast<const Value*>(value) : absent;
}

// The length is passed along since a string may hold a zero character.
std::string textOf(const Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

// An array takes one level even when empty, an object only when it has members, and plain values
// none: within 1, [5] passes and [[5]] does not. It stops at the limit, so its own recursion stays
// as shallow.
bool isNestedWithin(const Value& value, int levels) {
    if (value.IsArray())
        return levels > 0 && std::all_of(value.Begin(), value.End(),
                                         [&](const Value& item) { return isNestedWithin(item, levels - 1); });
    if (value.IsObject())
        for (const auto& member : value.GetObject())
            if (levels == 0 || !isNestedWithin(member.value, levels - 1))
                return false;
    return true;
}

/// Hands the reader's tokens on to a document, reading each number itself. The library's own reading of a long decimal
/// with a far exponent reaches outside its tables, so numbers come as text and the C library, which is exact for any
/// length, reads them.
class NumberReading {
public:
    explicit NumberReading(rapidjson::Document& document) : m_document(document) {}

    bool outOfRange() const { return m_outOfRange; }

    // The answers go back to the reader, which stops at the first false.
    bool Null() { return m_document.Null(); }
    bool Bool(bool value) { return m_document.Bool(value); }
    bool Int(int value) { return m_document.Int(value); }
    bool Uint(unsigned value) { return m_document.Uint(value); }
    bool Int64(std::int64_t value) { return m_document.Int64(value); }
    bool Uint64(std::uint64_t value) { return m_document.Uint64(value); }
    bool Double(double value) { return m_document.Double(value); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return m_document.String(text, length, copy);
    }
    bool StartObject() { return m_document.StartObject(); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return m_document.Key(text, length, copy); }
    bool EndObject(rapidjson::SizeType members) { return m_document.EndObject(members); }
    bool StartArray() { return m_document.StartArray(); }
    bool EndArray(rapidjson::SizeType items) { return m_document.EndArray(items); }

    /// The reader has checked the grammar: an optional minus, digits, then perhaps a fraction and an exponent.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const std::string_view number(text, length);
        // Whole numbers stay exact as long as they fit: 18446744073709551615 is kept, one more
        // falls through to a double.
        if (number.find_first_of(".eE") == std::string_view::npos) {
            if (number.starts_with('-')) {
                if (std::int64_t value; whole(number, value))
                    return m_document.Int64(value);
            } else if (std::uint64_t value; whole(number, value)) {
                // A small one still answers `asInt`, as the document notes every integer type that
                // it fits.
                return m_document.Uint64(value);
            }
        }
        // Made once. A program locale with a decimal comma would otherwise stop the reading at the
        // point.
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
        // `strtod_l` reads up to a zero character, which a view does not promise.
        const std::string terminated(number);
        const double value = strtod_l(terminated.c_str(), nullptr, plain);
        // Too small a number reads as zero or nearly, as it should; too large a one has no value.
        if (!std::isfinite(value)) {
            // The reader only reports that it was stopped; this tells `parse` why.
            m_outOfRange = true;
            return false;
        }
        return m_document.Double(value);
    }

private:
    template <class Integer>
    static bool whole(std::string_view number, Integer& value) {
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        return error == std::errc() && end == number.data() + number.size();
    }

    rapidjson::Document& m_document;
    bool m_outOfRange = false;
};

// `write` is false for what JSON can't express, such as a double that is infinite or NaN; the text
// is then null.
template <class Write>
std::string written(Write write) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    return write(writer) ? std::string(buffer.GetString(), buffer.GetSize()) : "null";
}

} // namespace

Json Json::parse(std::string_view text, std::string* error) {
    // Iterative parsing keeps deep nesting off the call stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    auto document = std::make_shared<Document>();
    rapidjson::MemoryStream bytes(text.data(), text.size());
    // Skips a UTF-8 byte order mark.
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
    rapidjson::ParseResult result;
    bool outOfRange = false;
    // `Populate` hands over the document and takes the finished root only on true; the result is
    // kept outside for the message below.
    auto read = [&](rapidjson::Document& handler) {
        NumberReading reading(handler);
        result = rapidjson::Reader().Parse<kFlags>(input, reading);
        outOfRange = reading.outOfRange();
        return !result.IsError();
    };
    document->Populate(read);
    if (!result.IsError())
        return {document, static_cast<const Value*>(document.get())};
    if (error)
        *error = fmt::format("line {}: {}", std::ranges::count(text.substr(0, result.Offset()), '\n') + 1,
                             outOfRange ? "Number too big to be stored in double."
                                        : rapidjson::GetParseError_En(result.Code()));
    return {};
}

// An absent value is not null, though `typed` reads it as such.
bool Json::isNull() const {
    return exists() && typed(m_value).IsNull();
}

bool Json::isObject() const {
    return typed(m_value).IsObject();
}

bool Json::isArray() const {
    return typed(m_value).IsArray();
}

bool Json::isString() const {
    return typed(m_value).IsString();
}

bool Json::isNumber() const {
    return typed(m_value).IsNumber();
}

// The members are searched in order, so the first of duplicate keys wins.
Json Json::operator[](std::string_view key) const {
    if (isObject())
        for (const auto& member : typed(m_value).GetObject())
            if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key)
                return {m_document, &member.value};
    return {};
}

Json Json::at(std::size_t index) const {
    return isArray() && index < size() ? Json(m_document, typed(m_value).Begin() + index) : Json();
}

std::size_t Json::size() const {
    return isArray() ? typed(m_value).Size() : isObject() ? typed(m_value).MemberCount() : 0;
}

std::vector<Json> Json::items() const {
    std::vector<Json> result;
    if (isArray())
        for (const Value& item : typed(m_value).GetArray())
            result.push_back({m_document, &item});
    return result;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> result;
    if (isObject())
        for (const auto& member : typed(m_value).GetObject())
            result.emplace_back(textOf(member.name), Json(m_document, &member.value));
    return result;
}

std::optional<bool> Json::asBool() const {
    return typed(m_value).IsBool() ? std::optional(typed(m_value).GetBool()) : std::nullopt;
}

// Needs an integer in range: 3000000000 is only for the wider ones, and 1.0, read as a double, for
// none.
std::optional<std::int32_t> Json::asInt() const {
    return typed(m_value).IsInt() ? std::optional(typed(m_value).GetInt()) : std::nullopt;
}

std::optional<std::int64_t> Json::asInt64() const {
    return typed(m_value).IsInt64() ? std::optional(typed(m_value).GetInt64()) : std::nullopt;
}

std::optional<std::uint64_t> Json::asUint64() const {
    return typed(m_value).IsUint64() ? std::optional(typed(m_value).GetUint64()) : std::nullopt;
}

std::optional<double> Json::asDouble() const {
    return isNumber() ? std::optional(typed(m_value).GetDouble()) : std::nullopt;
}

std::optional<float> Json::asFloat() const {
    return isNumber() ? std::optional(static_cast<float>(typed(m_value).GetDouble())) : std::nullopt;
}

std::optional<std::string> Json::asString() const {
    return isString() ? std::optional(textOf(typed(m_value))) : std::nullopt;
}

// Empty when absent or too deeply nested, never for a written value.
std::string Json::dump() const {
    if (!exists() || !isNestedWithin(typed(m_value), kDeepestWritten))
        return {};
    return written([&](Writer& writer) { return typed(m_value).Accept(writer); });
}

JsonText::JsonText(double value) : m_text(written([&](Writer& writer) { return writer.Double(value); })) {}

JsonText::JsonText(std::string_view value)
    : m_text(written([&](Writer& writer) {
          // An empty view may hold a null pointer, which the writer must not get.
          return writer.String(value.empty() ? "" : value.data(), static_cast<rapidjson::SizeType>(value.size()));
      })) {}

JsonText::JsonText(const Json& value) : m_text(value.dump()) {
    // Empty text inside an object or array would break it.
    if (m_text.empty())
        m_text = "null";
}

// The text is not checked. To be added to, it must end in its bracket, and an empty one be just
// the two.
JsonText JsonText::verbatim(std::string text) {
    JsonText result;
    result.m_text = std::move(text);
    return result;
}

JsonText JsonText::object(const Members& members) {
    JsonText result = verbatim("{}");
    for (const auto& [key, value] : members)
        result.add(key, value);
    return result;
}

JsonText& JsonText::add(std::string_view key, const JsonText& value) {
    return append(JsonText(key).m_text + ':' + value.m_text);
}

JsonText& JsonText::push(const JsonText& item) {
    return append(item.m_text);
}

JsonText& JsonText::append(const std::string& element) {
    // Two characters are an empty {} or []. Pushing 2 to [1] inserts ,2 before the bracket and
    // gives [1,2].
    const bool isFirst = m_text.size() == 2;
    m_text.insert(m_text.size() - 1, isFirst ? element : ',' + element);
    return *this;
}

} // namespace engine

/*
 * Reads JSON sources into a tree of values and writes such a tree back as JSON or as a property
 * list. rapidjson's events build the tree from the inside out while the stream counts lines, so a
 * parsed value remembers the file and line it came from and later faults can name them. Members
 * stay in the order they were written, and expansion and comparison depend on that.
 */
#include "packer/Value.h"

#include "engine/core/FileIo.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

using Kind = Value::Kind;

/// Reads a text and counts its lines.
struct CountingStream {
    using Ch = char;

    const std::string& text;
    std::size_t position = 0;
    int line = 1;

    // At the end this reads the string's closing zero, which rapidjson takes as the end of the
    // input.
    Ch Peek() const { return text[position]; }
    Ch Take() {
        line += Peek() == '\n';
        return position < text.size() ? text[position++] : '\0';
    }
    std::size_t Tell() const { return position; }
    // rapidjson asks for these in a stream but uses them only when it parses in place.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    std::size_t PutEnd(Ch*) { return 0; }
};

// Containers still being read lie on `open`, the innermost last, and keys that wait for their
// value on `keys`. The first list stands for the document, so that its value is added like any
// other item.
struct TreeBuilder : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
    const std::string& file;
    const CountingStream& stream;
    std::vector<Value> open{{.kind = Kind::List}};
    std::vector<std::string> keys;

    std::string here() const { return fmt::format("{}:{}", file, stream.line); }

    bool add(Value value) {
        // A container got its origin when it opened and so keeps the line of its opening bracket.
        if (value.origin.empty())
            value.origin = here();
        if (open.back().kind == Kind::List) {
            open.back().items.push_back(std::move(value));
        } else {
            // Inner objects have used up their keys by now, so the last one belongs here: in {"a":
            // {"b": 1}} the 1 takes b, and then the finished object takes a. insert() reports a
            // repeated key.
            open.back().insert(keys.back(), std::move(value));
            keys.pop_back();
        }
        return true;
    }
    bool begin(Kind kind) {
        open.push_back({.kind = kind, .origin = here()});
        return true;
    }
    bool end() {
        Value finished = std::move(open.back());
        open.pop_back();
        return add(std::move(finished));
    }

    bool Null() { return add({}); }
    bool Bool(bool flag) { return add({Kind::Flag, double(flag)}); }
    // The parse flags have numbers handed over as text, so no other number event needs a handler.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return add(Value::of(std::stod({text, length})));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return add(Value::of(std::string(text, length)));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        keys.emplace_back(text, length);
        return true;
    }
    bool StartObject() { return begin(Kind::Object); }
    bool EndObject(rapidjson::SizeType) { return end(); }
    bool StartArray() { return begin(Kind::List); }
    bool EndArray(rapidjson::SizeType) { return end(); }
};

bool isWhole(double number) {
    return number == std::floor(number);
}

void writeJson(const Value& value, rapidjson::Writer<rapidjson::StringBuffer>& writer) {
    if (value.kind == Kind::Object) {
        writer.StartObject();
        for (const auto& [key, member] : value.members) {
            writer.Key(key.c_str());
            writeJson(member, writer);
        }
        writer.EndObject();
    } else if (value.kind == Kind::List) {
        writer.StartArray();
        for (const Value& item : value.items)
            writeJson(item, writer);
        writer.EndArray();
    } else if (value.kind == Kind::Text) {
        writer.String(value.text.c_str());
    } else if (value.kind == Kind::Number) {
        // A whole number is written without a fraction, so 6 / 2 appears as 3.
        isWhole(value.number) ? writer.Int64(value.number) : writer.Double(value.number);
    } else {
        value ? writer.Bool(value.number != 0) : writer.Null();
    }
}

std::string propertyElement(const Value& value) {
    std::string inner;
    for (const auto& [key, member] : value.members)
        inner += "<key>" + escapeXml(key) + "</key>" + propertyElement(member) + '\n';
    for (const Value& item : value.items)
        inner += propertyElement(item);
    switch (value.kind) {
    case Kind::Object:
        return "<dict>\n" + inner + "</dict>";
    case Kind::List:
        return "<array>" + inner + "</array>";
    case Kind::Flag:
        return value.number != 0 ? "<true/>" : "<false/>";
    case Kind::Number:
        return fmt::format("<{0}>{1}</{0}>", isWhole(value.number) ? "integer" : "real", value.asText());
    // Null ends up here too, as a string element.
    default:
        return "<string>" + escapeXml(value.text) + "</string>";
    }
}

} // namespace

std::string readSource(const std::filesystem::path& file) {
    if (auto bytes = engine::readFile(file))
        return std::move(*bytes);
    throw SourceError(file.string() + ": can't be read");
}

std::string escapeXml(std::string_view text) {
    std::string result;
    for (const char c : text)
        result += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return result;
}

Value Value::parse(const std::string& json, const std::string& file) {
    using namespace rapidjson;
    CountingStream stream{json};
    TreeBuilder builder{{}, file, stream};
    constexpr unsigned kFlags = kParseCommentsFlag | kParseTrailingCommasFlag | kParseNumbersAsStringsFlag;
    // here() gives the line that the reader had reached. Faults found by the builder itself pass
    // through the reader as exceptions with their own place.
    if (const ParseResult result = Reader().Parse<kFlags>(stream, builder); !result)
        throw SourceError(builder.here() + ": " + GetParseError_En(result.Code()));
    return builder.open.front().items.front();
}

Value Value::read(const std::filesystem::path& file) {
    return parse(readSource(file), file);
}

const Value& Value::operator[](std::string_view key) const {
    // One shared empty value stands for a missing key, so lookups can be chained, as in
    // value["a"]["b"], without a test in between.
    static const Value absent;
    const auto found = std::ranges::find(members, key, &Member::first);
    return found == members.end() ? absent : found->second;
}

const Value& Value::required(std::string_view key) const {
    if (!(*this)[key])
        fail(fmt::format("\"{}\" is missing", key));
    return (*this)[key];
}

// Replaces an earlier member in its old position, whereas insert() treats a repeated key as a
// fault.
void Value::set(const std::string& key, Value value) {
    if (const auto found = std::ranges::find(members, key, &Member::first); found != members.end())
        found->second = std::move(value);
    else
        members.emplace_back(key, std::move(value));
}

void Value::insert(const std::string& key, Value value) {
    if (const Value& earlier = (*this)[key])
        value.fail(fmt::format("\"{}\" is already defined at {}", key, earlier.origin));
    members.emplace_back(key, std::move(value));
}

double Value::asNumber() const {
    // Flags count as 1 or 0, so the result of a comparison can be used in arithmetic.
    if (kind != Kind::Number && kind != Kind::Flag)
        fail("expected a number, not " + toJson());
    return number;
}

std::string Value::asText() const {
    // Ten significant digits hide rounding errors: 0.1 + 0.2 gives 0.3, and 2.0 gives 2.
    if (kind == Kind::Number)
        return fmt::format("{:.10g}", number);
    if (kind != Kind::Text)
        fail("expected a text, not " + toJson());
    return text;
}

std::vector<double> Value::asNumbers(std::size_t count) const {
    if (items.size() != count)
        fail(fmt::format("expected a list of {} numbers", count));
    std::vector<double> numbers;
    for (const Value& item : items)
        numbers.push_back(item.asNumber());
    return numbers;
}

// Expressions compare this text for ==, and pictures put it in their recipes, so the order of
// members counts: two objects with the same members in another order differ.
std::string Value::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writeJson(*this, writer);
    return buffer.GetString();
}

std::string Value::toPropertyList() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + propertyElement(*this) +
           "</plist>\n";
}

} // namespace packer

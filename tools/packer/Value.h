#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace packer {

/// A fault in a source; the text starts with the file and line.
struct SourceError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A JSON value of a source file that knows where it was written. Asking for the wrong kind throws a `SourceError`.
struct Value {
    enum class Kind { Absent, Flag, Number, Text, List, Object };
    using Member = std::pair<std::string, Value>;

    Kind kind = Kind::Absent;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<Member> members;
    std::string origin;

    static Value of(double number) { return {Kind::Number, number}; }
    static Value of(std::string text) { return {Kind::Text, 0, std::move(text)}; }
    static Value object(std::vector<Member> members = {}) {
        return {.kind = Kind::Object, .members = std::move(members)};
    }
    /// Comments and trailing commas are allowed.
    static Value parse(const std::string& json, const std::string& file);
    static Value read(const std::filesystem::path& file);

    explicit operator bool() const { return kind != Kind::Absent; }
    const Value& operator[](std::string_view key) const;
    const Value& required(std::string_view key) const;
    /// Replaces the member, or appends it.
    void set(const std::string& key, Value value);
    /// Appends the member; a key that is there already is an error.
    void insert(const std::string& key, Value value);

    double asNumber() const;
    double numberOr(double fallback) const { return *this ? asNumber() : fallback; }
    /// A number is written out.
    std::string asText() const;
    std::vector<double> asNumbers(std::size_t count) const;

    std::string toJson() const;
    std::string toPropertyList() const;

    [[noreturn]] void fail(const std::string& what) const { throw SourceError(origin + ": " + what); }
};

std::string readSource(const std::filesystem::path& file);
std::string escapeXml(std::string_view text);

} // namespace packer

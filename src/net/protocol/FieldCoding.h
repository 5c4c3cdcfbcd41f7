#pragma once

#include "cards/PostCombination.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

// A record names its fields once, in wire order, and both directions follow from that:
//     static void fields(auto& m, auto& io) { io(m.seat, m.name, counted<std::int16_t>(m.cards)); }
// Integers are big-endian. Unless `counted` says otherwise, a text has a 16-bit count and a list an 8-bit one. A text
// too long for its count fails the encoding, unless `clipped` lets its end go.

template <class Count, class Items>
struct Counted {
    Items& items;
};

template <class Count, class Items>
Counted<Count, Items> counted(Items& items) {
    return {items};
}

/// A text that is cut, at a character's boundary, to `most` bytes and to what its count can say: a name or a line of
/// chat loses only its end, where a token or an address would be wrong.
template <class Count, class Text>
struct Clipped {
    Text& text;
    std::size_t most;
};

template <class Count = std::uint16_t, class Text>
Clipped<Count, Text> clipped(Text& text, std::size_t most = std::numeric_limits<Count>::max()) {
    return {text, std::min<std::size_t>(most, std::numeric_limits<Count>::max())};
}

/// The most bytes of a name or a line of chat. The request to enter a room counts the player's name in one byte, and
/// the other messages keep to the same, so that a room's state with four names still fits in a frame. A line of chat,
/// typed in at most 45 characters, loses nothing.
inline constexpr std::size_t kLongestShortText = 255;

template <class T>
concept WireEnum = std::is_enum_v<T>;
template <class T>
concept WireRecord = std::is_class_v<T>;

/// Appends fields to a text of bytes. It fails, for good, on a text or list too long for its count.
class FieldWriter {
public:
    void operator()(const auto&... values) { (write(values), ...); }
    /// Fields that older peers leave out; they are always written.
    void optionalTail(const auto&... values) { (write(values), ...); }

    bool ok() const { return m_ok; }
    const std::string& bytes() const { return m_bytes; }

private:
    template <std::integral Integer>
    void write(Integer value) {
        for (int shift = 8 * (sizeof value - 1); shift >= 0; shift -= 8)
            m_bytes.push_back(static_cast<char>(value >> shift));
    }

    template <WireEnum Enum>
    void write(Enum value) {
        write(static_cast<std::underlying_type_t<Enum>>(value));
    }

    template <WireRecord Record>
    void write(const Record& record) {
        Record::fields(record, *this);
    }

    template <class Count, class Items>
    void write(const Counted<Count, Items>& list) {
        m_ok = m_ok && std::in_range<Count>(list.items.size());
        write(static_cast<Count>(list.items.size()));
        for (const auto& item : list.items)
            write(item);
    }

    template <class Count, class Text>
    void write(const Clipped<Count, Text>& clipped) {
        const std::string_view kept = wholeCharacters(clipped.text, clipped.most);
        write(static_cast<Count>(kept.size()));
        m_bytes += kept;
    }

    template <class Item>
    void write(const std::vector<Item>& items) {
        write(counted<std::uint8_t>(items));
    }

    template <class Key, class Value>
    void write(const std::map<Key, Value>& items) {
        write(counted<std::uint8_t>(items));
    }

    template <class Key, class Value>
    void write(const std::pair<Key, Value>& entry) {
        (*this)(entry.first, entry.second);
    }

    template <class Value>
    void write(const std::optional<Value>& value) {
        if (value)
            write(*value);
    }

    void write(const std::string& text);
    void write(const PokerCard& card);
    void write(const PostCombination& meld);

    /// The longest start of the UTF-8 text that has at most `most` bytes and ends with a whole character.
    static std::string_view wholeCharacters(std::string_view text, std::size_t most);

    std::string m_bytes;
    bool m_ok = true;
};

/// The one door for bytes from a peer. It never reads past their end and reserves nothing on the word of a count; after
/// the first field that does not fit it has failed and reads no more.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : m_rest(bytes) {}

    void operator()(auto&&... values) { (read(values), ...); }
    /// Fields that older peers leave out: all of them are there, or none.
    void optionalTail(auto&... values) {
        if (!is_read_buffer_end())
            (read(values), ...);
    }

    bool ok() const { return m_ok; }
    bool is_read_buffer_end() const { return m_rest.empty(); }
    /// Steps over the next bytes and returns them; none when there are too few.
    std::string_view right_shift(std::size_t count);

private:
    template <std::integral Integer>
    void read(Integer& value) {
        std::uint64_t bits = 0;
        for (const char byte : right_shift(sizeof value))
            bits = bits << 8 | static_cast<std::uint8_t>(byte);
        if (m_ok)
            value = static_cast<Integer>(bits);
    }

    template <WireEnum Enum>
    void read(Enum& value) {
        std::underlying_type_t<Enum> number = 0;
        read(number);
        value = static_cast<Enum>(number);
    }

    template <WireRecord Record>
    void read(Record& record) {
        Record::fields(record, *this);
    }

    template <class Count, class Items>
    void read(Counted<Count, Items>& list) {
        Count count = 0;
        read(count);
        m_ok = m_ok && std::cmp_greater_equal(count, 0);
        list.items.clear();
        for (Count i = 0; m_ok && i < count; ++i) {
            typename Items::value_type item{};
            read(item);
            list.items.push_back(std::move(item));
        }
    }

    template <class Count, class Text>
    void read(Clipped<Count, Text>& clipped) {
        (*this)(counted<Count>(clipped.text));
    }

    template <class Item>
    void read(std::vector<Item>& items) {
        (*this)(counted<std::uint8_t>(items));
    }

    template <class Key, class Value>
    void read(std::map<Key, Value>& items) {
        std::vector<std::pair<Key, Value>> entries;
        read(entries);
        items.clear();
        for (const auto& [key, value] : entries)
            items[key] = value;
    }

    template <class Key, class Value>
    void read(std::pair<Key, Value>& entry) {
        (*this)(entry.first, entry.second);
    }

    template <class Value>
    void read(std::optional<Value>& value) {
        value.reset();
        if (!is_read_buffer_end())
            read(value.emplace());
    }

    void read(std::string& text);
    void read(PokerCard& card);
    void read(PostCombination& meld);

    std::string_view m_rest;
    bool m_ok = true;
};

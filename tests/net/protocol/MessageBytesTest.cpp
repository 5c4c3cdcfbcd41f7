/*
 * Compares the bytes of each message class with a table of rows, where a row pairs a body in hex
 * notation with a list of field values. The list is a function that runs against a Fields object,
 * whose mode decides whether it fills a message, checks a decoded one or looks after the optional
 * tail. makeRows builds the table once, and two tests share it: one encodes, decodes and shortens
 * each row, the other looks for classes without a row. A separate table covers texts that are too
 * long for their place.
 */
#include "net/protocol/Messages.h"
#include "net/protocol/QB_APP_Factory.h"
#include "net/protocol/QB_Client_Parser.h"
#include "support/WireNotation.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <source_location>
#include <typeindex>

// Bytes written out by hand for every class of the factory: checked against the project's own encoder, a mistake made
// the same way in both directions would go unseen. What the client sends is encoded, what it receives is decoded and
// compared field by field, by name; and no shorter body may decode, unless all it lacks is an optional tail.

namespace {

using Player = QB_FlushRoom_Request::Player;
using UserProps = QB_FlushRoom_Request::UserProps;
using RoomInfo = QB_GetRoomList_Response::RoomInfo;
using TypeRoomList = QB_GetRoomList_Response::TypeRoomList;
// On the wire a run is type 01 and a set is type 02, as the melds in the rows below show.
constexpr std::uint8_t kRun = PostCombination::kRun;
constexpr std::uint8_t kSet = PostCombination::kSet;

// The name gives colour and point, and the other two values are set on top. A card takes three
// bytes: card("6s", 2) is 26 02 00 and card("7s", 0, -1) is 27 00 ff. The first byte has the
// colour in its top three bits and the point below, so spades, colour 1, start at 20, and the ace,
// point 14, of spades is 2e.
PokerCard card(const std::string& name, std::uint8_t flags = 0, std::int8_t extra = 0) {
    // An empty name makes at() throw, so a slip in a row does not pass as a blank card.
    PokerCard card = cardsOf(name).at(0);
    card.flags = flags;
    card.extra = extra;
    return card;
}

// A meld is written as its id, its type, a one-byte count and the cards, so 04 01 03 begins a run
// of three cards with the id 4.
PostCombination meld(std::int8_t id, std::uint8_t type, PokerCards cards) {
    return {.id = id, .type = type, .pokers = std::move(cards)};
}

// The account is the base part and the card the one member added to it; the bytes follow the same
// order, with the card behind the score items.
GameSilentAccountInfo silent(const GameAccountInfo& account, const PokerCard& specialCard) {
    return {account, specialCard};
}

// A field as text, every part of it named, so that two values compare as their texts do.

std::string shown(const std::string& text) {
    // The quotes make an empty text visible and keep the text 5 apart from the number 5.
    return fmt::format("\"{}\"", text);
}
// These declarations must stand ahead of the templates for lists and maps. Inside a template,
// shown(item) finds ordinary functions that are declared before it, and the lookup by argument
// type does not search this unnamed namespace. A new record type that appears in a list therefore
// needs its line here.
std::string shown(const PokerCard& card);
std::string shown(const PostCombination& meld);
std::string shown(const PostScoreAccount& score);
std::string shown(const RushKnockInfo& offer);
std::string shown(const GameAccountInfo& account);
std::string shown(const GameSilentAccountInfo& account);
std::string shown(const Player& player);
std::string shown(const UserProps& props);
std::string shown(const RoomInfo& room);
std::string shown(const TypeRoomList& group);
std::string shown(const QB_DB_Value& value);
std::string shown(const QB_DB_Row& row);

// Serves integers of every width, as a number has no overload of its own.
template <std::integral Integer>
std::string shown(Integer value) {
    // The unary plus widens the value to at least an int, so that a character type prints as a
    // number.
    return fmt::format("{}", +value);
}

template <WireEnum Enum>
std::string shown(Enum value) {
    // Printed as its number, which is also what stands in the bytes of the row.
    return shown(static_cast<std::underlying_type_t<Enum>>(value));
}

template <class Item>
std::string shown(const std::vector<Item>& items) {
    // The items keep their order, so two lists with the same items in another order differ. An
    // empty list becomes [].
    std::vector<std::string> texts;
    for (const Item& item : items)
        texts.push_back(shown(item));
    return fmt::format("[{}]", fmt::join(texts, ", "));
}

template <class Key, class Value>
std::string shown(const std::map<Key, Value>& items) {
    // A std::map is sorted by key, so the text does not depend on the order in which the pairs
    // were read. The score items of the first account of command 1025 give {1: 10, 32: -150}.
    std::vector<std::string> texts;
    for (const auto& [key, value] : items)
        texts.push_back(shown(key) + ": " + shown(value));
    return fmt::format("{{{}}}", fmt::join(texts, ", "));
}

std::string shown(const PokerCard& card) {
    // Flags and extra are part of the text because two cards of the same name may differ in just
    // these bytes.
    return fmt::format("{}:{} flags {} extra {}", card.color, card.point, card.flags, card.extra);
}

std::string shown(const PostCombination& meld) {
    return fmt::format("{{id {} type {} {}}}", meld.id, meld.type, shown(meld.pokers));
}

std::string shown(const PostScoreAccount& score) {
    return fmt::format("{{seat {} value {} newScore {} specialFlags {}}}", score.seat, score.value, score.newScore,
                       score.specialFlags);
}

std::string shown(const RushKnockInfo& offer) {
    return fmt::format("{{value {} card {} melds {}}}", offer.value, shown(offer.card), shown(offer.melds));
}

std::string shown(const GameAccountInfo& account) {
    // A new member of the account has to be added here too. One that this text leaves out would be
    // decoded wrongly without a failure, because accounts are compared by their texts.
    return fmt::format("{{seat {} rank {} roundScore {} chips {} firstScore {} secondScore {} extraScore {} value {} "
                       "firstCards {} secondCards {} scoreItems {}}}",
                       account.seat, account.rank, account.roundScore, account.chips, account.firstScore,
                       account.secondScore, account.extraScore, account.value, shown(account.firstCards),
                       shown(account.secondCards), shown(account.scoreItems));
}

std::string shown(const GameSilentAccountInfo& account) {
    // The cast picks the overload for the base part; without it the function would call itself
    // without end.
    return fmt::format("{{{} specialCard {}}}", shown(static_cast<const GameAccountInfo&>(account)),
                       shown(account.specialCard));
}

std::string shown(const Player& player) {
    // The score stands last, as in the record, though on the wire it comes apart from the rest of
    // the player.
    return fmt::format("{{userId {} name {} chips {} state {} seat {} scoreByte {} handCount {} melds {} score {}}}",
                       player.userId, shown(player.name), player.chips, player.state, player.seat, player.scoreByte,
                       player.handCount, shown(player.melds), player.score);
}

std::string shown(const UserProps& props) {
    return fmt::format("{{userId {} prop {}}}", props.userId, shown(props.prop));
}

std::string shown(const RoomInfo& room) {
    return fmt::format("{{blind {} carry {} onlineCount {} level {}}}", room.blind, room.carry, room.onlineCount,
                       room.level);
}

std::string shown(const TypeRoomList& group) {
    return fmt::format("{{type {} rooms {}}}", group.type, shown(group.rooms));
}

std::string shown(const QB_DB_Value& value) {
    return shown(value.value);
}

std::string shown(const QB_DB_Row& row) {
    return shown(row.values);
}

// A std::string is itself a range of integers, its characters, and is kept out so that it is
// compared as text.
template <class List>
concept Numbers = std::ranges::range<List> && std::is_integral_v<std::ranges::range_value_t<List>> &&
    !std::is_same_v<List, std::string>;

/// What a row says of its message's fields, each named and given its value. The same list fills a message to be
/// encoded, or checks one that was decoded; fields marked `tail` are those that a shorter body may leave out.
class Fields {
public:
    // The mode is fixed when the object is made, so a row's list of fields stays the same whatever
    // it is used for. Encoding uses Fill, decoding uses Check, and the shortened bodies use
    // ReadDefaults on a fresh message and then CheckWithoutTail with the values noted.
    enum class Mode {
        Fill,
        Check,
        /// Notes the values that the tail has in a message as it is made.
        ReadDefaults,
        /// Checks a message decoded without its tail: the tail must have the values noted.
        CheckWithoutTail,
    };

    explicit Fields(Mode mode, std::vector<std::string> defaults = {})
        : m_mode(mode), m_defaults(std::move(defaults)) {}

    template <class Field, class Value>
    Fields& operator()(Field& field, const Value& value, std::source_location where = std::source_location::current()) {
        // Returning the object lets calls be chained, as in v(m.result, 0)(m.value, 5). The
        // default argument for the place is evaluated where the call is written, so it names the
        // line of the row.
        visit(field, value, false, where);
        return *this;
    }

    template <class Field, class Item>
    Fields& operator()(Field& field, std::initializer_list<Item> items,
                       std::source_location where = std::source_location::current()) {
        // A list in braces has no type from which the other overload could deduce its value, so it
        // comes in here and goes on as a vector. Its items must be of one type: {0, 1, 254, 3}
        // becomes a vector of int, whatever the field holds.
        visit(field, std::vector<Item>(items), false, where);
        return *this;
    }

    template <class Field, class Value>
    Fields& tail(Field& field, const Value& value, std::source_location where = std::source_location::current()) {
        // Differs from the call operator just in the mark it passes on. Tail fields must be named
        // in the order in which they are made and checked, because defaults are matched by
        // position.
        visit(field, value, true, where);
        return *this;
    }

    // Has entries after a pass in ReadDefaults mode, one per tail field, or those given to the
    // constructor.
    const std::vector<std::string>& defaults() const { return m_defaults; }
    // Counted in each mode, so it also tells whether a row names a tail field at all.
    std::size_t tailFields() const { return m_tailFields; }

private:
    template <class Field, class Value>
    void visit(Field& field, const Value& value, bool inTail, const std::source_location& where) {
        // Counting comes before the switch, so that during the visit the counter is the position
        // of this tail field, starting at one.
        m_tailFields += inTail;
        switch (m_mode) {
        case Mode::Fill:
            assign(field, value, where);
            return;
        case Mode::ReadDefaults:
            // Fields outside the tail are skipped here: a shortened body that decodes has set
            // them, so their values as made are of no interest.
            if (inTail)
                m_defaults.push_back(shown(field));
            return;
        case Mode::CheckWithoutTail:
            if (inTail) {
                // The first tail field has the count 1 and thus the default at index 0. If fewer
                // defaults were noted than fields are visited, the question mark equals no field's
                // text and the check fails instead of reading past the list.
                const std::string made = m_tailFields <= m_defaults.size() ? m_defaults[m_tailFields - 1] : "?";
                if (shown(field) != made)
                    fail(where,
                         fmt::format("is {} though the body ended before it; as made it is {}", shown(field), made));
                return;
            }
            // Fields ahead of the tail were in the shortened body, so they must have the values of
            // the row as usual.
            [[fallthrough]];
        case Mode::Check:
            if (!same(field, value))
                fail(where, fmt::format("is {}, the row says {}", shown(field), said<Field>(value)));
        }
    }

    // Numbers are compared as numbers, so that a field of the wrong signedness shows.
    template <class Field, class Value>
    static bool same(const Field& field, const Value& value) {
        // If a byte fe that should be 254 were read into a signed field, the field would hold -2,
        // and -2 does not equal 254 here. Turning the row's value into the field's type first
        // would make both -2 and hide the mistake. Lists of numbers are compared the same way,
        // item by item, and must also agree in length.
        if constexpr (std::is_integral_v<Field> && std::is_integral_v<Value>)
            return std::cmp_equal(field, value);
        else if constexpr (Numbers<Field> && Numbers<Value>)
            return std::ranges::equal(field, value, [](auto a, auto b) { return std::cmp_equal(a, b); });
        else
            return shown(field) == shown(converted<Field>(value));
    }

    template <class Field, class Value>
    static std::string said(const Value& value) {
        // Numbers are shown as the row wrote them, so a message reads "is -2, the row says 254".
        // Other values are converted first, to show the same text that was compared.
        if constexpr (std::is_integral_v<Value> || Numbers<Value>)
            return shown(value);
        else
            return shown(converted<Field>(value));
    }

    template <class Field, class Value>
    static void assign(Field& field, const Value& value, const std::source_location& where) {
        if constexpr (std::is_integral_v<Field> && std::is_integral_v<Value>) {
            // A value that the field cannot hold, such as 131 for a signed byte, is reported at
            // the row's line. The cast still follows, so the row goes on and its bytes are
            // compared as well.
            if (!std::in_range<Field>(value))
                fail(where, "cannot hold " + shown(value));
            field = static_cast<Field>(value);
        } else if constexpr (Numbers<Field> && Numbers<Value>) {
            // The field is emptied first, so that its content is exactly the row's list.
            field.clear();
            for (const auto number : value) {
                if (!std::in_range<typename Field::value_type>(number))
                    fail(where, "cannot hold " + shown(number));
                field.push_back(static_cast<typename Field::value_type>(number));
            }
        } else {
            // Texts, cards, melds and records come this way; a row's literal 'Bob' becomes a
            // std::string here.
            field = converted<Field>(value);
        }
    }

    template <class Field, class Value>
    static Field converted(const Value& value) {
        // Most values convert directly, like a literal to a string. The arguments {"1", "ab"} of
        // command 2003 arrive as a vector of character pointers, from which a vector of strings
        // cannot be constructed directly, so it is built from the two iterators.
        if constexpr (std::is_constructible_v<Field, const Value&>)
            return Field(value);
        else
            return Field(value.begin(), value.end()); // a list of texts, say
    }

    /// At the row's line, which is what the reader needs, not this one.
    static void fail(const std::source_location& where, const std::string& text) {
        // The failure is not fatal, so the remaining fields of the row are still checked.
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "the field " << text;
    }

    // The mode never changes, while the other two members collect results during a pass; each pass
    // therefore uses a new object.
    Mode m_mode;
    std::vector<std::string> m_defaults;
    std::size_t m_tailFields = 0;
};

/// Which class of the factory's entry a row is about.
enum class Side { Request, Answer };
/// As the client sees it.
enum class Way { Sent, Received, Both };

// One body and what it means. The same record drives encoding, decoding and the shortened bodies,
// so a row states its bytes once.
struct Row {
    std::int32_t cmd;
    Side side;
    Way way;
    // The complete body with its tail; the bar of the notation is no longer in it.
    std::string body;
    /// Where the optional tail begins, if the class has one.
    std::optional<std::size_t> tailStart;
    // Kept as a type_index because a std::type_info cannot be stored by value. It is compared with
    // the class that the factory makes before the fields are touched.
    std::type_index type;
    // Takes the base class, so that rows for different messages fit in one vector; the cast to the
    // row's own class is inside.
    std::function<void(QB_Message&, Fields&)> fields;
    std::source_location where;

    // Asking for what the way is not lets Both count as sent and as received.
    bool sent() const { return way != Way::Received; }
    bool received() const { return way != Way::Sent; }
};

// Stands in for the list of a message that consists of its command alone, such as 1039 and 1052.
// Such a row still checks the class and the bytes.
struct NoFields {
    void operator()(auto&, Fields&) const {}
};

/// The table being built. Its bytes are hex digits and 'text', with a '|' where the optional tail begins.
class Rows {
public:
    template <class Message, class List = NoFields>
    void request(std::int32_t cmd, Way way, std::string_view notation, List fields = {},
                 std::source_location where = std::source_location::current()) {
        // The message class is named by the caller and the type of the list is deduced. The place
        // is passed on explicitly, since a default taken inside add would name this line and not
        // the row's.
        add<Message>(cmd, Side::Request, way, notation, fields, where);
    }

    template <class Message, class List = NoFields>
    void answer(std::int32_t cmd, Way way, std::string_view notation, List fields = {},
                std::source_location where = std::source_location::current()) {
        add<Message>(cmd, Side::Answer, way, notation, fields, where);
    }

    // Rows stay in the order in which they are written; a command may have several, one for each
    // shape its body can take.
    std::vector<Row> all;

private:
    template <class Message, class List>
    void add(std::int32_t cmd, Side side, Way way, std::string_view notation, List fields,
             const std::source_location& where) {
        // The first bar splits the notation, wherever it stands, so a quoted text in a row must
        // not contain one. Without a bar the first part is the whole notation.
        const std::size_t bar = notation.find('|');
        std::string body = hexBytes(notation.substr(0, bar));
        std::optional<std::size_t> tailStart;
        if (bar != std::string_view::npos) {
            // The position counts bytes and not characters of the notation. Command 2025 has its
            // bar after 000007e9, so the tail begins at byte 4 of a body of 10.
            tailStart = body.size();
            body += hexBytes(notation.substr(bar + 1));
        }
        // The list is copied into the stored function, because the row outlives this call. The
        // cast throws if the message is of another class, which is why the checks compare the
        // classes before they use the list.
        all.push_back(
            {cmd, side, way, std::move(body), tailStart, typeid(Message),
             [fields](QB_Message& message, Fields& values) { fields(dynamic_cast<Message&>(message), values); },
             where});
    }
};

/// The player and the room of every table request below.
Fields& fromPlayer(QB_Game_Msg& m, Fields& v) {
    // These are the bytes 00000005 00000009 that follow the command in a table request. The
    // function returns the Fields object so that a row can go on with its own fields, and it
    // serves as the complete list for a plain QB_Game_Msg.
    return v(m.userId, 5)(m.roomId, 9);
}

constexpr auto kSent = Way::Sent;
constexpr auto kReceived = Way::Received;
constexpr auto kBoth = Way::Both;

// Numbers are written with the highest byte first, so 000003e8 is 1000, and the command leads each
// body. Many values have their top bit set on purpose: 83 read as 131 or fe read as -2 settles
// whether a field is signed, which a small number would not.
std::vector<Row> makeRows() {
    Rows table;
    // The value behind the two-byte result is a single byte. This answer has a frame type of its
    // own, which receivedType picks.
    table.answer<QB_Heartbeat_Response>(1, kReceived, "00000001 0000 05",
                                        [](auto& m, auto& v) { v(m.result, 0)(m.value, 5); });
    // The plain answer comes from a server and goes back to it as the acknowledgement of a push.
    table.answer<QB_Response>(1000, kBoth, "000003e8 8102", [](auto& m, auto& v) { v(m.result, 0x8102); });
    table.answer<QB_Response>(1003, kSent, "000003eb 0000", [](auto& m, auto& v) { v(m.result, 0); });

    // The two texts have counts of different width: one byte for the name, 03, and two for the
    // text, 0002. The body may end after the name, at byte 18 of 22.
    table.request<QB_EnterRoom_Request>(
        1000, kSent, "000003e8 00000005 00000009 01 ff 03'Bob' | 0002'hi'",
        [](auto& m, auto& v) { fromPlayer(m, v)(m.flag1, 1)(m.flag2, -1)(m.name, "Bob").tail(m.text, "hi"); });
    table.request<QB_Game_Msg>(1001, kSent, "000003e9 00000005 00000009", fromPlayer);
    // The scores do not stand in the players' records. They come after the offered melds, one
    // two-byte number per player in the order of the players and without a count: ffec is -20 for
    // the first and 012c is 300 for the second.
    table.request<QB_FlushRoom_Request>(
        1003, kReceived,
        "000003eb 01 fe 00000000000001f4 fffffffffffffffd 05 06 07 17 02 09"
        "  02 00000065 0003'Ann' 0000000100000000 81 00 fe 07 01 04 01 03 250000 260200 2700ff"
        "     00000066 0000      00000000000003e8 01 02 00 0b 00"
        "  02 6c0000 8e00ff  01 420000  83 01 02 02 02 420400 220000  ffec 012c  01 00000065 0001'x'  08",
        [](auto& m, auto& v) {
            v(m.value1, 1)(m.value2, 254)(m.blind, 500)(m.value3, -3)(m.gameState, 5)(m.value4, 6)(m.value5, 7);
            v(m.drawPileCount, 23)(m.activeSeat, 2)(m.secondsSpent, 9);
            v(m.players,
              {Player{.userId = 101,
                      .name = "Ann",
                      .chips = 1LL << 32,
                      .state = 0x81,
                      .seat = 0,
                      .scoreByte = -2,
                      .handCount = 7,
                      .melds = {meld(4, kRun, {card("5s"), card("6s", 2), card("7s", 0, -1)})},
                      .score = -20},
               Player{.userId = 102, .name = "", .chips = 1000, .state = 1, .seat = 2, .handCount = 11, .score = 300}});
            // The flags 83 are followed by a count and the offered melds; the order is hand, pool,
            // flags, melds.
            v(m.hand, {card("Qc"), card("Ad", 0, -1)})(m.pool, cardsOf("2h"))(m.actionFlags, 0x83);
            v(m.offeredMelds, {meld(2, kSet, {card("2h", 4), card("2s")})});
            v(m.props, {UserProps{.userId = 101, .prop = "x"}})(m.value6, 8);
        });
    // Without action flags there are no offered melds, and without players no scores.
    table.request<QB_FlushRoom_Request>(
        1003, kReceived,
        "000003eb 00 00 0000000000000064 0000000000000000 01 00 00 00 ff 00"
        "  01 00000007 0000 0000000000000000 02 03 00 00 00  00 00 00  0005 00 00",
        [](auto& m, auto& v) {
            v(m.value1, 0)(m.value2, 0)(m.blind, 100)(m.value3, 0)(m.gameState, 1)(m.value4, 0)(m.value5, 0);
            v(m.drawPileCount, 0)(m.activeSeat, -1)(m.secondsSpent, 0);
            v(m.players, {Player{.userId = 7, .state = 2, .seat = 3, .score = 5}})(m.hand, PokerCards{});
            // After hand 00, pool 00 and flags 00 the score 0005 follows at once. A decoder that
            // looked for a meld count here would take the first byte of the score for it and be
            // one byte off from then on.
            v(m.pool, PokerCards{})(m.actionFlags, 0)(m.offeredMelds, PostCombinations{});
            v(m.props, std::vector<UserProps>{})(m.value6, 0);
        });
    // The seat is unsigned here and in the sit-down event of 1005, but signed in other events such
    // as 1015 and 1019, where ff is -1. The rows keep the two kinds apart.
    table.request<QB_ApplySeat_Request>(1004, kSent, "000003ec 00000005 00000009 83 ff",
                                        [](auto& m, auto& v) { fromPlayer(m, v)(m.seat, 131)(m.flag, -1); });
    table.request<QB_PlayerSitDown_Request>(
        1005, kReceived, "000003ed fe 00000065 0003'Ann' 0002'hi'",
        [](auto& m, auto& v) { v(m.seat, 254)(m.userId, 101)(m.name, "Ann")(m.text, "hi"); });
    table.request<QB_Game_Msg>(1006, kSent, "000003ee 00000005 00000009", fromPlayer);
    table.request<QB_PlayerStandUp_Request>(1007, kReceived, "000003ef 83 fe",
                                            [](auto& m, auto& v) { v(m.seat, 131)(m.value, -2); });
    table.request<QB_ApplyFlushRoom_Request>(1008, kSent, "000003f0 00000005 00000009 0003'Bob'",
                                             [](auto& m, auto& v) { fromPlayer(m, v)(m.name, "Bob"); });
    table.request<QB_PlayerBuyin_Request>(1009, kReceived, "000003f1 01 fe ffffffffffffff38",
                                          [](auto& m, auto& v) { v(m.result, 1)(m.value, -2)(m.amount, -200); });
    table.request<QB_PleaseReadyGame_Request>(1010, kReceived, "000003f2 c8",
                                              [](auto& m, auto& v) { v(m.value, 200); });
    table.request<QB_Game_Msg>(1011, kSent, "000003f3 00000005 00000009", fromPlayer);
    table.request<QB_PlayerGameReady_Request>(1012, kReceived, "000003f4 82 fffffffe",
                                              [](auto& m, auto& v) { v(m.seat, 130)(m.value, -2); });
    table.request<QB_StartGameMatch_Request>(1013, kReceived, "000003f5 90", [](auto& m, auto& v) { v(m.value, 144); });
    // The seats are bytes with a count in front, 04 00 01 fe 03, and the third one shows that they
    // are unsigned: fe is 254.
    table.request<QB_DealCards_Request>(
        1014, kReceived, "000003f6 81 02 2e0000 6d0200 04 00 01 fe 03 82 4a0000 2a", [](auto& m, auto& v) {
            v(m.value1, 129)(m.hand, {card("As"), card("Kc", 2)})(m.seats, {0, 1, 254, 3})(m.value2, 130);
            v(m.firstPoolCard, card("Th"))(m.drawPileCount, 42);
        });
    // Action flags come first and the offered melds after them, as in the other events that offer
    // a move.
    table.request<QB_ActivePlayer_Request>(
        1015, kReceived, "000003f7 ff 83 01 01 01 03 230000 240000 250000", [](auto& m, auto& v) {
            v(m.seat, -1)(m.actionFlags, 0x83)(m.offeredMelds, {meld(1, kRun, cardsOf("3s 4s 5s"))});
        });
    table.request<QB_Game_Msg>(1016, kSent, "000003f8 00000005 00000009", fromPlayer);
    table.request<QB_PlayerDigCard_Request>(
        1017, kReceived, "000003f9 00 08 96 0c 6c0000 01 00 02 03 2c0000 4c0000 6c0400 01 fe ee0000 01 07 04 01 230000",
        [](auto& m, auto& v) {
            v(m.seat, 0)(m.handCount, 8)(m.drawPileCount, 150)(m.actionFlags, 0x0c)(m.card, card("Qc"));
            // The card ee0000 of the offer has colour 7, from 7*32 + 14 = 238, and its meld has
            // type 4, neither a run nor a set. Both must come through as they are.
            v(m.offeredMelds, {meld(0, kSet, {card("Qs"), card("Qh"), card("Qc", 4)})});
            v(m.rushKnocks,
              {RushKnockInfo{.value = -2, .card = {.color = 7, .point = kAce}, .melds = {meld(7, 4, cardsOf("3s"))}}});
        });
    // Without action flags the dig ends there.
    table.request<QB_PlayerDigCard_Request>(1017, kReceived, "000003f9 03 07 15 00", [](auto& m, auto& v) {
        // The body stops at the flags 00, so the card and both lists have to be those of an empty
        // message.
        v(m.seat, 3)(m.handCount, 7)(m.drawPileCount, 21)(m.actionFlags, 0)(m.card, PokerCard{});
        v(m.offeredMelds, PostCombinations{})(m.rushKnocks, std::vector<RushKnockInfo>{});
    });
    // The id of a meld is signed, fe being -2, while its type is not.
    table.request<QB_ApplyEatCard_Request>(
        1018, kSent, "000003fa 00000005 00000009 fe 01 03 220000 230200 240000", [](auto& m, auto& v) {
            fromPlayer(m, v)(m.meld, meld(-2, kRun, {card("2s"), card("3s", 2), card("4s")}));
        });
    table.request<QB_PlayerEatCard_Request>(
        1019, kReceived,
        "000003fb fd 05 01 03 220200 230000 240200  01 490000  02 6a0000 8bff00"
        "  02 03 fff1 0019 8002  00 0000 0000 0000  06 0c  01 00 02 02 4a0000 6a0400 | 8102",
        [](auto& m, auto& v) {
            // The order on the wire is the meld, the cards taken, the pool that is left and then
            // the scores, with a one-byte count before each list. A score is a seat and three
            // two-byte numbers: 03 fff1 0019 8002 means seat 3, -15, 25 and the flags 8002.
            v(m.seat, -3)(m.meld, meld(5, kRun, {card("2s", 2), card("3s"), card("4s", 2)}));
            v(m.takenCards, cardsOf("9h"))(m.poolLeft, {card("Tc"), card("Jd", 0xff)});
            v(m.scores,
              {PostScoreAccount{.seat = 3, .value = -15, .newScore = 25, .specialFlags = 0x8002}, PostScoreAccount{}});
            v(m.handCount, 6)(m.actionFlags, 0x0c)(m.offeredMelds, {meld(0, kSet, {card("Th"), card("Tc", 4)})});
            // These two bytes are the tail, so a body that ends after the melds decodes too and
            // leaves the second flags as made.
            v.tail(m.secondFlags, 0x8102);
        });
    table.request<QB_PlayerEatCard_Request>(
        1019, kReceived, "000003fb 01 00 02 00  00 00 00 05 00", [](auto& m, auto& v) {
            v(m.seat, 1)(m.meld, meld(0, kSet, {}))(m.takenCards, PokerCards{})(m.poolLeft, PokerCards{});
            v(m.scores, std::vector<PostScoreAccount>{})(m.handCount, 5)(m.actionFlags, 0);
            // With action flags 00 the body is complete without melds and second flags. The row
            // has no bar, so the second flags are named as an ordinary field here; marking them as
            // a tail would contradict the bytes and fail the check in expectCutsFail.
            v(m.offeredMelds, PostCombinations{})(m.secondFlags, 0);
        });
    table.request<QB_ApplyEatCard_Request>(
        1020, kSent, "000003fc 00000005 00000009 03 02 03 2c0000 4c0200 8c0000", [](auto& m, auto& v) {
            fromPlayer(m, v)(m.meld, meld(3, kSet, {card("Qs"), card("Qh", 2), card("Qd")}));
        });
    // The post event's second flags are not optional, unlike the eat event's.
    table.request<QB_PlayerPostCard_Request>(
        1021, kReceived, "000003fd 02 05 02 01 8e0200  01 01 0000 fffe 0000  04 88  01 00 01 01 8e0400 ff01",
        [](auto& m, auto& v) {
            v(m.seat, 2)(m.meld, meld(5, kSet, {card("Ad", 2)}));
            v(m.scores, {PostScoreAccount{.seat = 1, .newScore = -2}})(m.handCount, 4)(m.actionFlags, 0x88);
            // Since the row has no bar, a body cut before ff01 must fail, where the same cut in an
            // eat event passes.
            v(m.offeredMelds, {meld(0, kRun, {card("Ad", 4)})})(m.secondFlags, 0xff01);
        });
    table.request<QB_PlayerPostCard_Request>(1021, kReceived, "000003fd fe 00 01 00  00  0d 00", [](auto& m, auto& v) {
        v(m.seat, -2)(m.meld, meld(0, kRun, {}))(m.scores, std::vector<PostScoreAccount>{})(m.handCount, 13);
        // Flags of 00 end this body as well, so second flags are required just when action flags
        // are set.
        v(m.actionFlags, 0)(m.offeredMelds, PostCombinations{})(m.secondFlags, 0);
    });
    table.request<QB_ApplyDiscardCard_Request>(1022, kSent, "000003fe 00000005 00000009 6d02ff",
                                               [](auto& m, auto& v) { fromPlayer(m, v)(m.card, card("Kc", 2, -1)); });
    // This event has scores but no action flags, and the hand count 8a, or 138, closes it.
    table.request<QB_PlayerDiscardCard_Request>(
        1023, kReceived, "000003ff ff 6d0000 01 02 0005 fffb 0001 8a", [](auto& m, auto& v) {
            v(m.seat, -1)(m.card, card("Kc"));
            v(m.scores, {PostScoreAccount{.seat = 2, .value = 5, .newScore = -5, .specialFlags = 1}});
            v(m.handCount, 138);
        });
    table.request<QB_ApplyKnock_Request>(1024, kSent, "00000400 00000005 00000009 2e0000",
                                         [](auto& m, auto& v) { fromPlayer(m, v)(m.card, card("As")); });
    // A score flag that comes twice keeps its last score.
    table.request<QB_GameKnockOver_Request>(
        1025, kReceived,
        "00000401 01 220000 02"
        "  01 ff fff6 ffffffffffffff38 0001 fffe 0003 8004 02 230000 240000 01 8e0000 02 0001 000a 0020 ff6a"
        "  03 01 000a 00000000000000c8 0000 0000 0000 0000 00 00 02 0005 0001 0005 0002",
        [](auto& m, auto& v) {
            v(m.seat, 1)(m.card, card("2s"));
            // The number in front of the score items counts the pairs on the wire and not the
            // entries that result. The second account has 02 0005 0001 0005 0002: both pairs use
            // flag 5, so the map ends up with one entry whose score is 2.
            v(m.accounts,
              {GameAccountInfo{.seat = 1,
                               .rank = -1,
                               .roundScore = -10,
                               .chips = -200,
                               .firstScore = 1,
                               .secondScore = -2,
                               .extraScore = 3,
                               .value = 0x8004,
                               .firstCards = cardsOf("3s 4s"),
                               .secondCards = cardsOf("Ad"),
                               .scoreItems = {{1, 10}, {0x20, -150}}},
               GameAccountInfo{.seat = 3, .rank = 1, .roundScore = 10, .chips = 200, .scoreItems = {{5, 2}}}});
        });
    // The accounts begin right behind the command, without the seat and card that precede them in
    // 1025.
    table.request<QB_GameBoringOver_Request>(
        1026, kReceived, "00000402 01 00 01 0000 0000000000000000 0000 0000 0000 0000 01 2b0000 00 00",
        [](auto& m, auto& v) { v(m.accounts, {GameAccountInfo{.rank = 1, .firstCards = cardsOf("Js")}}); });
    table.request<QB_Game_Msg>(1027, kSent, "00000403 00000005 00000009", fromPlayer);
    table.request<QB_PlayerTrusteeOn_Request>(1028, kReceived, "00000404 82", [](auto& m, auto& v) { v(m.seat, 130); });
    table.request<QB_Game_Msg>(1029, kSent, "00000405 00000005 00000009", fromPlayer);
    table.request<QB_PlayerTrusteeOn_Request>(1030, kReceived, "00000406 01", [](auto& m, auto& v) { v(m.seat, 1); });
    table.request<QB_ApplyFaceShow_Request>(1031, kSent, "00000407 00000005 00000009 c8",
                                            [](auto& m, auto& v) { fromPlayer(m, v)(m.faceId, 200); });
    table.request<QB_PlayerFaceShow_Request>(1032, kReceived, "00000408 fe c8",
                                             [](auto& m, auto& v) { v(m.seat, -2)(m.faceId, 200); });
    table.request<QB_ApplyChat_Request>(1033, kSent, "00000409 00000005 00000009 ff 0003'hey'",
                                        [](auto& m, auto& v) { fromPlayer(m, v)(m.kind, -1)(m.text, "hey"); });
    table.request<QB_PlayerChat_Request>(
        1034, kReceived, "0000040a 02 ff 0003'hey' fffffff6 0001'x'",
        [](auto& m, auto& v) { v(m.seat, 2)(m.kind, -1)(m.text, "hey")(m.value, -10)(m.text2, "x"); });
    table.request<QB_ApplyUseProps_Request>(
        1035, kSent, "0000040b 00000005 00000009 00000066 0004'rose'",
        [](auto& m, auto& v) { fromPlayer(m, v)(m.targetUserId, 102)(m.propName, "rose"); });
    table.request<QB_PlayerUseProps_Request>(
        1036, kReceived, "0000040c 00000065 00000066 0004'rose'",
        [](auto& m, auto& v) { v(m.senderUserId, 101)(m.targetUserId, 102)(m.propName, "rose"); });
    // Ten thousand million does not fit in 32 bits, so this row also shows that the amount takes
    // eight bytes.
    table.request<QB_ApplyPresentChips_Request>(
        1037, kSent, "0000040d 00000005 00000009 00000066 00000002540be400",
        [](auto& m, auto& v) { fromPlayer(m, v)(m.targetUserId, 102)(m.amount, 10'000'000'000); });
    table.request<QB_PlayerPresentChips_Request>(
        1038, kReceived, "0000040e 00000065 00000066 0000000000000001 fffffffffffffffe 8000000000000000",
        [](auto& m, auto& v) {
            v(m.value1, 101)(m.value2, 102)(m.value3, 1)(m.value4, -2);
            v(m.value5, std::numeric_limits<std::int64_t>::min());
        });
    // The body is the bare command, so no fields are listed.
    table.request<QB_Request>(1039, kReceived, "0000040f");
    table.request<QB_UserLogin_Request>(1042, kReceived, "00000412 00030009",
                                        [](auto& m, auto& v) { v(m.value, 0x30009); });
    table.request<QB_PlayerEnterRoom_Request>(1043, kReceived, "00000413 ffffffff",
                                              [](auto& m, auto& v) { v(m.value, -1); });
    table.request<QB_PlayerQuitRoom_Request>(1044, kReceived, "00000414 00000065 fe",
                                             [](auto& m, auto& v) { v(m.userId, 101)(m.value, 254); });
    // The list at the end has a two-byte count, unlike lists of cards and melds with their single
    // byte, and its numbers are signed.
    table.request<QB_ApplyTransmitMessage_Request>(
        1045, kSent, "00000415 00000005 00000009 0002 8001 0002'{}' 0002 00000065 fffffffe", [](auto& m, auto& v) {
            fromPlayer(m, v)(m.kind, TransmitKind::AddFriend)(m.value, 0x8001)(m.content, "{}");
            v(m.values, {101, -2});
        });
    table.request<QB_PlayerTransmitMessage_Request>(
        1046, kReceived, "00000416 0003 8001 0002'{}' fffffffe",
        [](auto& m, auto& v) { v(m.kind, TransmitKind::GiftChange)(m.value1, 0x8001)(m.content, "{}")(m.value2, -2); });
    table.request<QB_UserTokenLogin_Request>(1047, kSent, "00000417 0005'tok-1'",
                                             [](auto& m, auto& v) { v(m.token, "tok-1"); });
    // The receivers are counted in two bytes here too: 0002 and then two ids of four bytes.
    table.request<QB_ApplyPresentGiftNewInter_Request>(
        1048, kSent, "00000418 00000005 00000009 00000007 0005'g.png' 0002 00000065 00000066", [](auto& m, auto& v) {
            fromPlayer(m, v)(m.giftId, 7)(m.giftImageUrl, "g.png")(m.targetUserIds, {101, 102});
        });
    table.request<QB_PlayerPresentGiftNewInter_Request>(
        1049, kReceived, "00000419 00000065 00000007 0005'g.png' 0001 00000066", [](auto& m, auto& v) {
            v(m.senderUserId, 101)(m.giftId, 7)(m.giftImageUrl, "g.png")(m.receiverUserIds, {102});
        });
    table.request<QB_Game_Msg>(1050, kSent, "0000041a 00000005 00000009", fromPlayer);
    table.request<QB_PlayerGameReady_Request>(1051, kReceived, "0000041b 03 00000001",
                                              [](auto& m, auto& v) { v(m.seat, 3)(m.value, 1); });
    table.request<QB_Request>(1052, kReceived, "0000041c");
    table.request<QB_ShowRoomChrismasPresent_Request>(
        1053, kReceived, "0000041d 0001 8002 0003 0001'x'",
        [](auto& m, auto& v) { v(m.value1, 1)(m.value2, 0x8002)(m.value3, 3)(m.text, "x"); });
    table.request<QB_GrabRoomChrismasPresent_Request>(
        1054, kSent, "0000041e 00000005 00000009 8001 0001'x'",
        [](auto& m, auto& v) { fromPlayer(m, v)(m.value, 0x8001)(m.text, "x"); });
    table.request<QB_BroadcastPlayerGrabbedPresent_Request>(
        1055, kReceived, "0000041f 8001 fffffffe 0001'x'",
        [](auto& m, auto& v) { v(m.value1, 0x8001)(m.value2, -2)(m.text, "x"); });
    table.request<QB_Game_Msg>(1056, kSent, "00000420 00000005 00000009", fromPlayer);
    table.request<QB_Game_Msg>(1057, kSent, "00000421 00000005 00000009", fromPlayer);
    table.request<QB_PlayerPickCard_Request>(1058, kReceived, "00000422 ff 81 0c 2d0000", [](auto& m, auto& v) {
        v(m.seat, -1)(m.value, 129)(m.actionFlags, 0x0c)(m.card, card("Ks"));
    });
    table.request<QB_ApplyDiscardCard_Request>(1059, kSent, "00000423 00000005 00000009 2d0000",
                                               [](auto& m, auto& v) { fromPlayer(m, v)(m.card, card("Ks")); });
    // The account has the layout of 1025 with one more card, 240000, after its score items. A list
    // of cards follows the last account.
    table.request<QB_GameSilentKnockOver_Request>(
        1060, kReceived,
        "00000424 01 220000 01"
        "  02 fe fff6 ffffffffffffff38 0001 0002 0003 0004 01 230000 00 01 8001 000a 240000"
        "  02 250000 260000",
        [](auto& m, auto& v) {
            v(m.seat, 1)(m.card, card("2s"));
            v(m.accounts, {silent({.seat = 2,
                                   .rank = -2,
                                   .roundScore = -10,
                                   .chips = -200,
                                   .firstScore = 1,
                                   .secondScore = 2,
                                   .extraScore = 3,
                                   .value = 4,
                                   .firstCards = cardsOf("3s"),
                                   .scoreItems = {{0x8001, 10}}},
                                  card("4s"))});
            v(m.cards, cardsOf("5s 6s"));
        });
    table.request<QB_GameSilentKnockOver_Request>(
        1061, kReceived, "00000425 ff 2e0000 00 01 2e0000", [](auto& m, auto& v) {
            v(m.seat, -1)(m.card, card("As"))(m.accounts, std::vector<GameSilentAccountInfo>{});
            v(m.cards, cardsOf("As"));
        });
    table.request<QB_Game_Msg>(1062, kSent, "00000426 00000005 00000009", fromPlayer);
    table.request<QB_PlayerTryKnock_Request>(1063, kReceived, "00000427 fe", [](auto& m, auto& v) { v(m.seat, -2); });

    table.request<QB_UserLogin_Request>(2001, kReceived, "000007d1 fffffffe", [](auto& m, auto& v) { v(m.value, -2); });
    // Queries between servers: the client neither sends one nor gets an answer.
    table.request<QB_CommQuery_Request>(2003, kSent, "000007d3 0006'select' 02 0001'1' 0002'ab'", [](auto& m, auto& v) {
        v(m.query, "select")(m.arguments, {"1", "ab"});
    });
    // The counts in this answer take four bytes: two rows, then two values in the first row, one
    // of them an empty text, and none in the second.
    table.answer<QB_CommQuery_Response>(
        2003, kReceived, "000007d3 0102 00000002 00000002 0002'12' 0000 00000000", [](auto& m, auto& v) {
            v(m.result, 0x102)(m.rows, {QB_DB_Row{.values = {{"12"}, {""}}}, QB_DB_Row{}});
        });
    // The middle amount is unsigned and the others are checked with small values; 8000000000000000
    // would be negative in a signed field.
    table.request<QB_PlayerChipsChange_Request>(
        2009, kReceived, "000007d9 00000065 fd 00000000000003e8 8000000000000000 0000000000000064",
        [](auto& m, auto& v) {
            v(m.userId, 101)(m.reason, -3)(m.totalChips, 1000)(m.secondAmount, 0x8000000000000000u);
            v(m.chipsOutsideRoom, 100);
        });
    table.request<QB_PlayerCoinsChange_Request>(
        2010, kReceived, "000007da fffffffe 0c 8000000000000001",
        [](auto& m, auto& v) { v(m.value, -2)(m.reason, 12)(m.coins, 0x8000000000000001u); });
    table.request<QB_PlayerUpgrade_Request>(
        2011, kReceived, "000007db 00000065 0000000c 00000000000003e8 00000000000007d0 8000000000000000",
        [](auto& m, auto& v) {
            v(m.userId, 101)(m.level, 12)(m.experience, 1000)(m.nextLevelExperience, 2000);
            v(m.value, 0x8000000000000000u);
        });
    table.request<QB_UserBankrupt_Request>(2015, kReceived, "000007df ff 0000000000001388 fe", [](auto& m, auto& v) {
        v(m.reliefCount, -1)(m.reliefAmount, 5000)(m.reliefLimit, 254);
    });
    table.request<QB_UserCommNotify_Request>(2016, kReceived, "000007e0 fff5 ffffffff 0002'42'", [](auto& m, auto& v) {
        v(m.notifyType, -11)(m.value, -1)(m.content, "42");
    });
    table.request<QB_PlayerCharmUpgrad_Request>(
        2023, kReceived, "000007e7 00000065 fffffffe 0000000000000003 8000000000000000",
        [](auto& m, auto& v) { v(m.value1, 101)(m.value2, -2)(m.value3, 3)(m.value4, 0x8000000000000000u); });
    // The bar stands right after the command, so four bytes alone are a valid body. The two tail
    // fields come or go together: a body that ends behind fe, with the text lacking, must fail.
    table.request<QB_PlayerLoginElsewhere_Request>(2025, kReceived, "000007e9 | fe 0003'abc'",
                                                   [](auto& m, auto& v) { v.tail(m.value, -2).tail(m.text, "abc"); });
    table.request<QB_UserTokenLogin_Request>(2026, kSent, "000007ea 0005'tok-2'",
                                             [](auto& m, auto& v) { v(m.token, "tok-2"); });
    table.request<QB_GetRoomList_Request>(2027, kSent, "000007eb 00000065", [](auto& m, auto& v) { v(m.userId, 101); });
    // Groups contain rooms, with a one-byte count at both levels. The second group, 82 00, is type
    // 130 without rooms, so the numbers for the whole answer follow it directly.
    table.answer<QB_GetRoomList_Response>(
        2027, kReceived,
        "000007eb 0000 02"
        "  01 02 0000000000000064 00000000000007d0 0000002a 03  00000000000000c8 0000000000000fa0 ffffffff fe"
        "  82 00"
        "  000000000000ea60 fffffffffffffff7 ff",
        [](auto& m, auto& v) {
            v(m.result, 0);
            v(m.groups, {TypeRoomList{.type = 1,
                                      .rooms = {{.blind = 100, .carry = 2000, .onlineCount = 42, .level = 3},
                                                {.blind = 200, .carry = 4000, .onlineCount = -1, .level = 254}}},
                         TypeRoomList{.type = 130}});
            v(m.freshRoomChipsLimit, 60000)(m.secondValue, -9)(m.seatFlag, 255);
        });
    table.request<QB_GetRoomList_Request>(2028, kSent, "000007ec 00000065", [](auto& m, auto& v) { v(m.userId, 101); });
    table.answer<QB_GetAutoMatchRoom_Response>(
        2028, kReceived, "000007ec 0000 00000309 000e'127.0.0.1:4000' fe",
        [](auto& m, auto& v) { v(m.result, 0)(m.roomId, 777)(m.address, "127.0.0.1:4000")(m.value, -2); });
    table.request<QB_GetBlindMatchRoom_Request>(2029, kSent, "000007ed 00000065 00000000000001f4",
                                                [](auto& m, auto& v) { v(m.userId, 101)(m.blind, 500); });
    // A result other than zero does not shorten the body: the room, the address and the last byte
    // are still there, as zeros and an empty text.
    table.answer<QB_GetAutoMatchRoom_Response>(2029, kReceived, "000007ed 00ca 00000000 0000 00", [](auto& m, auto& v) {
        v(m.result, 202)(m.roomId, 0)(m.address, "")(m.value, 0);
    });
    table.request<QB_GetChangeMatchRoom_Request>(
        2030, kSent, "000007ee 00000065 00000000000001f4 00000309",
        [](auto& m, auto& v) { v(m.userId, 101)(m.blind, 500)(m.currentRoomId, 777); });
    table.answer<QB_GetAutoMatchRoom_Response>(
        2030, kReceived, "000007ee 0000 0000030a 0006'h:4001' 01",
        [](auto& m, auto& v) { v(m.result, 0)(m.roomId, 778)(m.address, "h:4001")(m.value, 1); });
    // The tail is one signed number of eight bytes; a body that ends after 04 is accepted without
    // it.
    table.request<QB_PlayerGameOver_Request>(
        2031, kReceived, "000007ef 00000001 00000002 0000000000000064 83 04 | fffffffffffffffb", [](auto& m, auto& v) {
            v(m.value, 1)(m.gameValue1, 2)(m.blind, 100)(m.gameValue3, 131)(m.gameValue4, 4);
            v.tail(m.result, -5);
        });
    table.request<QB_UserGameRoomInfo_Request>(
        2032, kReceived, "000007f0 00000309 fffffffffffffffe 81 02 0001'x'",
        [](auto& m, auto& v) { v(m.roomId, 777)(m.value1, -2)(m.value2, 129)(m.value3, 2)(m.text, "x"); });
    table.request<QB_GetRoomList_Request>(2033, kSent, "000007f1 00000065", [](auto& m, auto& v) { v(m.userId, 101); });
    // An empty list of groups leaves the three closing values in place.
    table.answer<QB_GetRoomList_Response>(
        2033, kReceived, "000007f1 0001 00 0000000000000000 0000000000000000 00", [](auto& m, auto& v) {
            v(m.result, 1)(m.groups, std::vector<TypeRoomList>{})(m.freshRoomChipsLimit, 0)(m.secondValue, 0);
            v(m.seatFlag, 0);
        });
    table.request<QB_GetRoomList_Request>(2034, kSent, "000007f2 00000065", [](auto& m, auto& v) { v(m.userId, 101); });
    table.answer<QB_GetAutoMatchRoom_Response>(2034, kReceived, "000007f2 00d0 00000000 0000 00", [](auto& m, auto& v) {
        v(m.result, 208)(m.roomId, 0)(m.address, "")(m.value, 0);
    });
    table.request<QB_GetBlindMatchRoom_Request>(2035, kSent, "000007f3 00000065 0000000000002710",
                                                [](auto& m, auto& v) { v(m.userId, 101)(m.blind, 10000); });
    table.answer<QB_GetAutoMatchRoom_Response>(
        2035, kReceived, "000007f3 0000 0000030b 0006'h:4002' 00",
        [](auto& m, auto& v) { v(m.result, 0)(m.roomId, 779)(m.address, "h:4002")(m.value, 0); });
    // The vector is a member of a local object, which a return statement would copy; the move
    // hands the rows over instead.
    return std::move(table.all);
}

const std::vector<Row>& rows() {
    // Built at the first use and kept, so both tests that read it see the same rows. Building the
    // table makes no message, so a fault in the factory shows in the checks.
    static const std::vector<Row> table = makeRows();
    return table;
}

std::unique_ptr<QB_Message> make(Side side, std::int32_t cmd) {
    // Gives null when the factory has no class for that side, which callers test before they use
    // the message.
    return side == Side::Request ? QB_APP_Factory::make_request(cmd) : QB_APP_Factory::make_response(cmd);
}

// The parser is told the type of the frame along with the bytes. An answer to the heartbeat has a
// type of its own, and the other answers share one.
FrameType receivedType(const Row& row) {
    if (row.side == Side::Request)
        return FrameType::Request;
    return row.cmd == QB_CMD_HEARTBEAT ? FrameType::HeartbeatAnswer : FrameType::RequestAnswer;
}

void expectEncodes(const Row& row) {
    const auto message = make(row.side, row.cmd);
    // An assertion here leaves this function and not the test, so the next row is still tried.
    ASSERT_TRUE(message) << "the factory has no class";
    // Must precede the filling, because the row's list casts the message to its class and throws
    // on another one.
    ASSERT_EQ(std::string(typeid(*message).name()), row.type.name()) << "the factory makes another class";
    Fields fill(Fields::Mode::Fill);
    row.fields(*message, fill);
    // A refused encoding turns into an empty text, which differs from the row's bytes and so fails
    // as a comparison. Hex on both sides makes the first wrong byte easy to find.
    EXPECT_EQ(hexOf(message->encode().value_or("")), hexOf(row.body));
    // The announced length is a separate computation and must agree with the bytes produced, tail
    // included.
    EXPECT_EQ(message->encode_length(), row.body.size());
}

void expectDecodes(const Row& row) {
    // Decoding goes through the client's parser, so that its choice of class by frame type and
    // command is tested along with the fields.
    const auto message = QB_Client_Parser::decode_repsonse({1, receivedType(row), row.body});
    ASSERT_TRUE(message) << "does not decode";
    ASSERT_EQ(std::string(typeid(*message).name()), row.type.name()) << "decoded as another class";
    EXPECT_EQ(message->cmd, row.cmd);
    Fields check(Fields::Mode::Check);
    row.fields(*message, check);
}

/// Every shorter body fails, except one that ends just before the optional tail, which leaves the tail as made.
void expectCutsFail(const Row& row) {
    // A message straight from the factory, never decoded into, shows what the tail fields contain
    // when the body says nothing about them.
    const auto fresh = make(row.side, row.cmd);
    ASSERT_TRUE(fresh) << "the factory has no class";
    ASSERT_EQ(std::string(typeid(*fresh).name()), row.type.name()) << "the factory makes another class";
    Fields made(Fields::Mode::ReadDefaults);
    row.fields(*fresh, made);
    // A bar in the notation and a tail() in the list must come together. If one were forgotten,
    // the cuts below would be judged by the wrong rule.
    ASSERT_EQ(made.tailFields() > 0, row.tailStart.has_value()) << "the bytes and the fields disagree on a tail";

    // Starts with an empty body and stops one byte short of the full one. For the enter request of
    // 22 bytes, the cut to 18 must decode, while 0 to 17 and 19 to 21 must fail.
    for (std::size_t size = 0; size < row.body.size(); ++size) {
        const std::vector<char> exact(row.body.begin(), row.body.begin() + static_cast<std::ptrdiff_t>(size));
        // A new message for each cut, so that fields set by an earlier attempt cannot pass for
        // defaults.
        const auto message = make(row.side, row.cmd);
        const bool decoded = message->decode({exact.data(), size}); // on the heap, so that reading on is caught
        // Comparing a size with an empty optional gives false, so in a row without a tail each cut
        // is expected to fail.
        EXPECT_EQ(decoded, size == row.tailStart)
            << "cut to " << size << " of " << row.body.size() << " bytes, it " << (decoded ? "decodes" : "fails");
        if (decoded) {
            Fields check(Fields::Mode::CheckWithoutTail, made.defaults());
            row.fields(*message, check);
        }
    }
}

TEST(MessageBytes, EveryRowEncodesOrDecodesAsWrittenAndNoCutDecodes) {
    for (const Row& row : rows()) {
        // Adds the row's line and command to any failure reported in the helpers, which would
        // otherwise point at the helper alone.
        const testing::ScopedTrace trace(
            row.where.file_name(), static_cast<int>(row.where.line()),
            fmt::format("command {}, {} class", row.cmd, row.side == Side::Request ? "request" : "answer"));
        if (row.sent())
            expectEncodes(row);
        if (row.received())
            expectDecodes(row);
        // Runs for rows that are sent as well, since their classes can decode too.
        expectCutsFail(row);
    }
}

/// A text too long for its count: names and chat lose their end, at a character's boundary; what would be wrong when
/// cut (a token, an address, a prop's name, JSON) fails the encoding, so that the request is refused rather than lost.
struct Overlong {
    // Owned here, which makes the record movable but not copyable; the rows are therefore pushed
    // one by one and not listed in braces.
    std::unique_ptr<QB_Message> message;
    /// Nothing when the encoding must fail.
    std::optional<std::string> body;
    std::source_location where;
};

// Repeats a text as a whole, for characters that take more than one byte, where the string
// constructor repeats a single char.
std::string times(std::size_t count, std::string_view text) {
    std::string repeated;
    for (std::size_t i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

template <class Message>
Overlong overlongRequest(std::function<void(Message&)> fill, std::optional<std::string> body,
                         std::source_location where = std::source_location::current()) {
    // The class is made directly and not by the factory, so the command in the bytes is the one
    // the class starts with, 1000 for QB_EnterRoom_Request.
    auto message = std::make_unique<Message>();
    // The same sender and room as in the rows above, so the expected bodies can start with
    // 00000005 00000009.
    message->userId = 5;
    message->roomId = 9;
    fill(*message);
    return {std::move(message), std::move(body), where};
}

template <class Message>
Overlong overlongMessage(std::function<void(Message&)> fill, std::optional<std::string> body = std::nullopt,
                         std::source_location where = std::source_location::current()) {
    // For classes that have no player and room to set. Leaving out the body states that the
    // encoding must fail.
    auto message = std::make_unique<Message>();
    fill(*message);
    return {std::move(message), std::move(body), where};
}

TEST(MessageBytes, AnOverlongTextIsCutWhereCuttingKeepsItsSenseAndFailsTheEncodingElsewhere) {
    // One more than 65535, the largest length that a two-byte count can state.
    constexpr std::size_t kOneMore = 65536;
    const std::string tooLong(kOneMore, 'a');
    // Two bytes each, so that the most that a name may take, an odd number, falls inside one.
    const std::string accents = times(kOneMore / 2, "é");
    // The expected count fe puts this at 127 characters, 254 bytes. The limit is one byte higher,
    // and that byte would be the first half of another character.
    const std::string fitted = times(kLongestShortText / 2, "é");
    // The command, the player and the room; the rows for the enter request add the two flags, the
    // name's count and the name.
    const std::string enterRoom = "000003e8 00000005 00000009";

    std::vector<Overlong> rows;
    rows.push_back(overlongRequest<QB_EnterRoom_Request>(
        [&](auto& m) { m.name = accents; }, hexBytes(enterRoom + " 00 00 fe") + fitted + hexBytes("0000")));
    // Four bytes each: the cut steps back over three of them.
    rows.push_back(
        overlongRequest<QB_EnterRoom_Request>([&](auto& m) { m.name = times(64, "😀"); },
                                              hexBytes(enterRoom + " 00 00 fc") + times(63, "😀") + hexBytes("0000")));
    // Bytes that are not UTF-8 have no boundary to keep.
    rows.push_back(overlongRequest<QB_EnterRoom_Request>([&](auto& m) { m.name = std::string(300, '\x80'); },
                                                         hexBytes(enterRoom + " 00 00 ff") + std::string(255, '\x80') +
                                                             hexBytes("0000")));
    // The same request cuts its name but refuses an overlong text, so the rule belongs to the
    // field and not to the class.
    rows.push_back(overlongRequest<QB_EnterRoom_Request>([&](auto& m) { m.text = tooLong; }, std::nullopt));
    // The count has two bytes here and could state far more, yet the name is cut to the same 254
    // bytes as with a one-byte count.
    rows.push_back(overlongRequest<QB_ApplyFlushRoom_Request>([&](auto& m) { m.name = accents; },
                                                              hexBytes("000003f0 00000005 00000009 00fe") + fitted));
    // What the player types is cut like a name, while the chat event further down refuses the same
    // excess.
    rows.push_back(overlongRequest<QB_ApplyChat_Request>([&](auto& m) { m.text = accents; },
                                                         hexBytes("00000409 00000005 00000009 00 00fe") + fitted));
    rows.push_back(overlongRequest<QB_ApplyUseProps_Request>([&](auto& m) { m.propName = tooLong; }, std::nullopt));
    rows.push_back(
        overlongRequest<QB_ApplyTransmitMessage_Request>([&](auto& m) { m.content = tooLong; }, std::nullopt));
    rows.push_back(
        overlongRequest<QB_ApplyPresentGiftNewInter_Request>([&](auto& m) { m.giftImageUrl = tooLong; }, std::nullopt));
    rows.push_back(
        overlongRequest<QB_GrabRoomChrismasPresent_Request>([&](auto& m) { m.text = tooLong; }, std::nullopt));
    rows.push_back(overlongMessage<QB_UserTokenLogin_Request>([&](auto& m) { m.token = tooLong; }));
    rows.push_back(overlongMessage<QB_CommQuery_Request>([&](auto& m) { m.query = tooLong; }));
    // An argument that does not fit fails the whole query, even though the query text itself is
    // short.
    rows.push_back(overlongMessage<QB_CommQuery_Request>([&](auto& m) { m.arguments = {tooLong}; }));

    // What the local server sends with the same classes: the players' names are cut too.
    rows.push_back(overlongMessage<QB_FlushRoom_Request>(
        [&](auto& m) { m.players = {{.userId = 7, .name = accents}}; },
        hexBytes("000003eb 00 00 0000000000000000 0000000000000000 00 00 00 00 00 00  01 00000007 00fe") + fitted +
            hexBytes("0000000000000000 00 00 00 00 00  00 00 00  0000 00 00")));
    // A prop's name is refused, in contrast to the player's name in the same class.
    rows.push_back(overlongMessage<QB_FlushRoom_Request>([&](auto& m) { m.props = {{.userId = 7, .prop = tooLong}}; }));
    rows.push_back(overlongMessage<QB_PlayerSitDown_Request>(
        [&](auto& m) { m.name = accents; }, hexBytes("000003ed 00 00000000 00fe") + fitted + hexBytes("0000")));
    // The sit-down event likewise cuts the name and refuses the other text.
    rows.push_back(overlongMessage<QB_PlayerSitDown_Request>([&](auto& m) { m.text = tooLong; }));
    rows.push_back(overlongMessage<QB_PlayerChat_Request>([&](auto& m) { m.text = tooLong; }));
    rows.push_back(overlongMessage<QB_PlayerUseProps_Request>([&](auto& m) { m.propName = tooLong; }));
    rows.push_back(overlongMessage<QB_PlayerTransmitMessage_Request>([&](auto& m) { m.content = tooLong; }));
    rows.push_back(overlongMessage<QB_PlayerPresentGiftNewInter_Request>([&](auto& m) { m.giftImageUrl = tooLong; }));
    rows.push_back(overlongMessage<QB_ShowRoomChrismasPresent_Request>([&](auto& m) { m.text = tooLong; }));
    rows.push_back(overlongMessage<QB_BroadcastPlayerGrabbedPresent_Request>([&](auto& m) { m.text = tooLong; }));
    rows.push_back(overlongMessage<QB_UserCommNotify_Request>([&](auto& m) { m.content = tooLong; }));
    rows.push_back(overlongMessage<QB_PlayerLoginElsewhere_Request>([&](auto& m) { m.text = tooLong; }));
    rows.push_back(overlongMessage<QB_UserGameRoomInfo_Request>([&](auto& m) { m.text = tooLong; }));
    rows.push_back(overlongMessage<QB_GetAutoMatchRoom_Response>([&](auto& m) { m.address = tooLong; }));

    for (const Overlong& row : rows) {
        const testing::ScopedTrace trace(row.where.file_name(), static_cast<int>(row.where.line()),
                                         fmt::format("command {}", row.message->cmd));
        const auto body = row.message->encode();
        // Must hold before the bodies are read below, since a value is taken from both. As an
        // assertion in the test itself, it ends the test at the first row that disagrees.
        ASSERT_EQ(body.has_value(), row.body.has_value());
        if (!body)
            continue;
        EXPECT_EQ(hexOf(*body), hexOf(*row.body));
        // The length has to be that of the shortened text and not of the one that was set.
        EXPECT_EQ(row.message->encode_length(), body->size());
        // And what was cut reads back as it was written.
        const auto copy = row.message->clone();
        EXPECT_TRUE(copy->decode(*body));
        // A text that has been cut fits, so encoding it a second time must not take anything more
        // away.
        EXPECT_EQ(copy->encode(), body);
    }
}

TEST(MessageBytes, EveryClassOfTheFactoryHasARow) {
    // The same bound as in the command table test, well above the highest command, 2035.
    constexpr std::int32_t kBeyondCommands = 4096;
    bool answerSent = false;
    bool answerReceived = false;
    for (const Row& row : rows()) {
        // QB_Response answers almost every command, so a row per command would repeat itself. It
        // is enough that some row sends it and some row receives it.
        if (row.type == typeid(QB_Response)) {
            answerSent = answerSent || row.sent();
            answerReceived = answerReceived || row.received();
        }
    }
    EXPECT_TRUE(answerSent && answerReceived) << "the plain answer travels both ways";

    for (std::int32_t cmd = 0; cmd < kBeyondCommands; ++cmd) {
        for (const Side side : {Side::Request, Side::Answer}) {
            const auto message = make(side, cmd);
            // Numbers without a class and the plain answer are passed over; the latter was dealt
            // with above.
            if (!message || typeid(*message) == typeid(QB_Response))
                continue;
            // Looks for the command and the side, not for the class, because a row with the wrong
            // class already fails in the test of the rows. A class added to the factory without a
            // row is reported here with its number.
            EXPECT_TRUE(std::ranges::any_of(rows(), [&](const Row& row) { return row.cmd == cmd && row.side == side; }))
                << "no row for command " << cmd << (side == Side::Request ? " as a request" : " as an answer");
        }
    }
}

} // namespace

/*
 * Pins the wire format with hand-written hex: message bodies first, then the parser's choice of
 * class, numbering, acknowledgements, header checks and the handshake digest. Most message tests
 * go through decodeWhole(), which tries each truncation, parses the full body, encodes it again
 * and returns the typed message for field checks. Bodies that are refused, or that do not encode
 * back to the same bytes, go through parse() or decode() directly. Numbers are written with the
 * high byte first, and the spaces in the hex only separate fields for the reader.
 */
#include "net/protocol/Handshake.h"
#include "net/protocol/MessageHandler.h"
#include "net/protocol/Messages.h"
#include "net/protocol/QB_APP_Factory.h"
#include "net/protocol/QB_Client_Parser.h"
#include "support/WireNotation.h"

#include <gmock/gmock.h>

namespace {

// Uses sequence id 1 throughout. The result is null when the body does not decode, so tests
// dereference it directly only where decoding must succeed.
std::unique_ptr<QB_Message> parse(const std::string& body, FrameType type = FrameType::Request) {
    return QB_Client_Parser::decode_repsonse({1, type, body});
}

/// Decodes hand-written bytes. A copy must encode to the same bytes, and every truncation must fail, except the one
/// that leaves out just the optional tail.
template <class Message>
Message decodeWhole(const std::string& hex, std::size_t optionalTail = 0) {
    // The same command can mean a request or an answer, so the frame type has to match the class
    // or the parser would build the other one.
    const FrameType type = std::is_base_of_v<QB_Response, Message> ? FrameType::RequestAnswer : FrameType::Request;
    const std::string body = hexBytes(hex);
    for (std::size_t size = 0; size < body.size(); ++size) {
        const std::vector<char> exact(body.begin(), body.begin() + size); // so that reading on is caught
        // Compares two truths: decoding succeeds exactly when the cut removes the optional tail.
        // For a 19-byte body with a tail of 2, only the cut to 17 bytes may decode; with no tail,
        // no cut may.
        EXPECT_EQ(Message().decode({exact.data(), size}), size + optionalTail == body.size()) << "cut to " << size;
    }
    // The full body goes through the parser instead of Message::decode, so the choice of class is
    // tested as well.
    const auto message = parse(body, type);
    if (!message || !message->as<Message>()) {
        ADD_FAILURE() << "not decoded as its class: " << hex;
        return {};
    }
    EXPECT_EQ(message->clone()->encode(), body);
    EXPECT_EQ(message->encode_length(), body.size());
    return *message->as<Message>();
}

TEST(Messages, RoomSnapshot) {
    // Each card takes three bytes. The first gives the suit in its high digit and the rank in its
    // low one: 26 is 6s, 6c is Qc, 8e is Ad. The second holds the flags and the third the extra
    // value. Lists start with a one-byte count, texts with a two-byte length.
    const auto room = decodeWhole<QB_FlushRoom_Request>(
        "000003eb 01 02 00000000000001f4 0000000000000003 05 06 07 17 02 09"
        "02 00000065 0003416e6e 0000000100000000 81 00 63 07 01 04 01 03 250000 260200 270000"
        "   00000066 0000       00000000000003e8 01 02 00 0b 00"
        "02 6c0000 8e00ff  01 420000  03 01 00 02 01 420400  ffec 012c  01 00000065 000178  08");
    EXPECT_EQ(std::tuple(room.blind, room.gameState, room.drawPileCount, room.activeSeat, room.secondsSpent),
              std::tuple(500, 5, 23, 2, 9));
    ASSERT_EQ(room.players.size(), 2u);
    const auto& ann = room.players[0];
    // The byte 81 carries both the trustee mark and ready state 1. The chips, 2 to the power of
    // 32, would be lost in a 32-bit field. The scores ffec and 012c stand after the players'
    // records, in the order of the players.
    EXPECT_EQ(std::tuple(ann.userId, ann.name, ann.chips, ann.isTrustee(), ann.readyState(), ann.handCount, ann.score),
              std::tuple(101, "Ann", 1LL << 32, true, 1, 7, -20));
    EXPECT_EQ(ann.melds, (PostCombinations{{4, PostCombination::kRun, cardsOf("5s 6s 7s")}}));
    EXPECT_EQ(std::tuple(room.players[1].seat, room.players[1].score), std::tuple(2, 300));
    EXPECT_EQ(room.hand, cardsOf("Qc Ad"));
    // The extra byte ff is signed, so it reads as -1 and not 255.
    EXPECT_EQ(room.hand.at(1).extra, -1);
    EXPECT_EQ(room.pool, cardsOf("2h"));
    EXPECT_EQ(room.offeredMelds.at(0).pokers.at(0).flags, PokerCard::kFromPool);
    EXPECT_EQ(room.props.at(0).prop, "x");

    // A room with its lists empty must still survive the round trip.
    decodeWhole<QB_FlushRoom_Request>(
        "000003eb 0000 0000000000000064 0000000000000000 010000 00ff00 00 00 00 00 00 00");
}

TEST(Messages, RoomList) {
    // A group is a type byte, a count of rooms and the rooms themselves, so 02 00 is a group of
    // type 2 with none.
    const auto list = decodeWhole<QB_GetRoomList_Response>(
        "000007eb 0000 02 01 01 0000000000000064 00000000000007d0 0000002a 03  02 00"
        "000000000000ea60 0000000000000009 ff");
    ASSERT_EQ(list.groups.size(), 2u);
    const auto& room = list.groups[0].rooms.at(0);
    EXPECT_EQ(std::tuple(room.blind, room.carry, room.onlineCount, room.level), std::tuple(100, 2000, 42, 3));
    EXPECT_EQ(std::tuple(list.groups[1].type, list.freshRoomChipsLimit, list.secondValue, list.seatFlag),
              std::tuple(2, 60000, 9, list.kNotSeated));
}

TEST(Messages, Dig) {
    // When another player digs, the body ends with a zero byte. In the body below that byte is 0c,
    // and the card, the offered melds and the knocks follow.
    const auto other = decodeWhole<QB_PlayerDigCard_Request>("000003f9 01 08 16 00");
    EXPECT_EQ(std::tuple(other.seat, other.handCount, other.drawPileCount), std::tuple(1, 8, 22));

    const auto mine = decodeWhole<QB_PlayerDigCard_Request>(
        "000003f9 00 08 16 0c 6c0000 01 00 02 03 2c0000 4c0000 6c0000 01 07 ee0000 01 02 04 01 230000");
    EXPECT_EQ(mine.card, cardsOf("Qc")[0]);
    EXPECT_EQ(mine.offeredMelds, (PostCombinations{{0, PostCombination::kSet, cardsOf("Qs Qh Qc")}}));
    EXPECT_EQ(mine.rushKnocks, (std::vector<RushKnockInfo>{{7, {7, kAce}, {{2, 4, cardsOf("3s")}}}}));
}

TEST(Messages, EatAndPost) {
    // The last two bytes, 0102, are secondFlags and may be left out, hence the tail of 2.
    const auto eat = decodeWhole<QB_PlayerEatCard_Request>(
        "000003fb 03 01 01 03 220200 230400 240200 01 490000 02 6a0000 8b0000 01 03 000f 0019 0002 06 0c 00 0102", 2);
    EXPECT_EQ(eat.meld.pokers, cardsOf("2s 3s 4s"));
    EXPECT_EQ(eat.takenCards, cardsOf("9h"));
    EXPECT_EQ(eat.poolLeft, cardsOf("Tc Jd"));
    EXPECT_EQ(std::tuple(eat.scores.at(0).newScore, eat.scores.at(0).specialFlags, eat.handCount, eat.secondFlags),
              std::tuple(25, 2, 6, 0x102));
    decodeWhole<QB_PlayerEatCard_Request>("000003fb 03 010100 00 00 00 06 00");

    const auto post =
        decodeWhole<QB_PlayerPostCard_Request>("000003fd 02 05 02 01 8e0200 01 01 0000 fffe 0000 04 08 01 000100 0001");
    // Scores are signed 16-bit numbers: fffe is -2.
    EXPECT_EQ(std::tuple(post.seat, post.meld.id, post.scores.at(0).newScore, post.handCount, post.actionFlags),
              std::tuple(2, 5, -2, 4, ActionFlag::kDiscard));
    decodeWhole<QB_PlayerPostCard_Request>("000003fd 02 050200 00 04 00");
}

TEST(Messages, RoundResult) {
    const std::string start = "00000424 01 220000 01 01 02 fff6 ffffffffffffff38 0001 0002 0003 0004 01 230000 00";
    // The two score items are pairs of key and value: 0001 with 000a, and 0020 with 0096, which is
    // 150.
    const auto over = decodeWhole<QB_GameSilentKnockOver_Request>(start + "02 0001 000a 0020 0096 240000 00");
    const GameSilentAccountInfo& account = over.accounts.at(0);
    EXPECT_EQ(std::tuple(account.rank, account.roundScore, account.chips, account.extraScore),
              std::tuple(2, -10, -200, 3));
    EXPECT_EQ(account.scoreItems.at(0x20), 150);
    EXPECT_EQ(account.specialCard, cardsOf("4s")[0]);

    // Key 1 comes twice, with 10 and then 11, and the later value wins. decodeWhole() cannot be
    // used here, because the single entry left would not encode to the same bytes.
    QB_GameSilentKnockOver_Request repeated;
    ASSERT_TRUE(repeated.decode(hexBytes(start + "02 0001 000a 0001 000b 240000 00")));
    EXPECT_THAT(repeated.accounts.at(0).scoreItems, testing::ElementsAre(testing::Pair(1, 11)));
}

TEST(Messages, OddCountsAndOptionalTails) {
    EXPECT_EQ(decodeWhole<QB_EnterRoom_Request>("000003e8 00000005 ffffffff 01 01 02 426f 0000", 2).name, "Bo");
    // The tail is everything after the command, so the four-byte command alone must decode too.
    EXPECT_EQ(decodeWhole<QB_PlayerLoginElsewhere_Request>("000007e9 01 000161", 4).text, "a");
    EXPECT_EQ(
        decodeWhole<QB_PlayerGameOver_Request>("000007ef 00000001 00000002 0000000000000064 03 04 fffffffffffffffb", 8)
            .result,
        -5);
    EXPECT_EQ(decodeWhole<QB_NetworkReport>("00000007 000c", 2).value, 12);
    EXPECT_EQ(decodeWhole<QB_DealCards_Request>("000003f6 00 01 220000 02 0707 00 230000 17").drawPileCount, 23);
    decodeWhole<QB_ApplyPresentGiftNewInter_Request>("00000418 00000005 00000009 00000002 000175 0001 00000006");
    decodeWhole<QB_ApplyTransmitMessage_Request>("00000415 00000005 00000009 0002 0000 00027b7d 0000");
}

TEST(Messages, RefuseCountsThatDoNotFit) {
    EXPECT_FALSE(parse(hexBytes("000003f6 00 ff 00 00 230000 17")));
    // The count claims 2147483647 entries while only four bytes follow; it has to be refused, not
    // believed.
    EXPECT_FALSE(parse(hexBytes("000007d3 0000 7fffffff 00000000"), FrameType::RequestAnswer));

    QB_DealCards_Request deal;
    // 127 is the most a signed one-byte count can hold. One card more must make encode() fail, not
    // write a wrapped count.
    deal.hand.resize(127);
    EXPECT_TRUE(deal.encode());
    deal.hand.resize(128);
    EXPECT_FALSE(deal.encode());

    // A name is cut to fit instead, at a character's boundary.
    QB_UserTokenLogin_Request login;
    // The token has a two-byte length, so 65535 bytes still encode and one more is refused.
    // encode() does not apply the smaller limit on a frame's body; makeSocketRequest() does.
    login.token.resize(std::numeric_limits<std::uint16_t>::max());
    EXPECT_TRUE(login.encode());
    login.token.push_back('x');
    EXPECT_FALSE(login.encode());
}

TEST(Messages, LoginResultIsTheSameAsAnswerAndAsPush) {
    // The answer and the push share command 0412 but are different classes. Both yield 3, the push
    // despite its further field, while a bare message with a login command has no result to give.
    EXPECT_EQ(loginResult(*parse(hexBytes("00000412 0003"), FrameType::RequestAnswer)), 3);
    EXPECT_EQ(loginResult(*parse(hexBytes("00000412 0003 0009"))), 3);
    EXPECT_EQ(loginResult(QB_Message(QB_CMD_USER_LOGIN_GAMESVR)), std::nullopt);
}

TEST(Messages, KnockOffersCompareTheirSpecialMelds) {
    const PokerCard card = cardsOf("Kh")[0];
    const RushKnockInfo offer{0, card, {{0, 1, cardsOf("2s 3s 4s")}, {0, 4, cardsOf("5d 9d")}}};
    // Still the same mode, although the first number, the other meld and the order differ and 7d
    // has joined the meld of type 4.
    EXPECT_TRUE(offer.is_same_knock_mode({1, card, {{3, 4, cardsOf("5d 7d 9d")}, {0, 2, cardsOf("7s 7h 7c")}}}));
    EXPECT_FALSE(offer.is_same_knock_mode({0, card, {{0, 1, cardsOf("2s 3s 4s")}, {0, 4, cardsOf("6d 9d")}}}));
    // An empty meld of type 4 is no match for a filled one, and comparing must not reach for its
    // cards.
    EXPECT_FALSE(offer.is_same_knock_mode({0, card, {{0, 1, cardsOf("2s 3s 4s")}, {0, 4, {}}}}));
}

TEST(Parser, TheFrameTypePicksTheClassAndHandlersCheckIt) {
    int calls = 0;
    // The counter adds up seats, not calls. The request adds 2; the answer with the same command
    // is another class and must be ignored, or its 01 could change the sum.
    const MessageHandler handler = checkedHandler([&](const QB_PlayerTrusteeOn_Request& on) { calls += on.seat; });
    handler(*parse(hexBytes("00000406 02")));
    handler(*parse(hexBytes("00000406 0100"), FrameType::RequestAnswer));
    EXPECT_EQ(calls, 2);

    EXPECT_EQ(parse(hexBytes("000003ea"))->cmd, QB_CMD_AREA_WAIT_TIMEOUT);
    // Three bytes cannot hold the four-byte command.
    EXPECT_FALSE(parse(hexBytes("000003")));
    EXPECT_EQ(QB_APP_Factory::make_request(1020)->cmd, 1020);
    EXPECT_EQ(QB_APP_Factory::get_cmd_type_name(1020), "QB_CMD_APPLY_POST_CARD");
    EXPECT_EQ(QB_APP_Factory::get_cmd_type_name(1043), "");
}

TEST(Parser, NumbersFramesAndAcknowledges) {
    QB_Client_Parser parser;
    QB_Game_Msg dig(QB_CMD_APPLY_DIG_CARD);
    dig.userId = 5;
    // The header is sequence id, body length, type and a check word, which is the bitwise OR of
    // the first three: 1, 0c and 4002 give 400f.
    EXPECT_EQ(parser.makeSocketRequest(FrameType::Request, dig)->bytes(),
              hexBytes("00000001 0000000c 00004002 0000400f 000003f8 00000005 ffffffff"));

    QB_UserTokenLogin_Request login;
    // The command takes 4 bytes and the token's length 2, so this body has 40961 bytes, one over
    // the limit.
    login.token.resize(40961 - 6);
    EXPECT_FALSE(parser.makeSocketRequest(FrameType::Request, login));
    login.token.pop_back();
    // The sequence id is 3 because the refused request has used up 2.
    EXPECT_EQ(parser.makeSocketRequest(FrameType::Request, login).value().sequenceId, 3);

    const std::string notifyBytes = hexBytes("0000004d 0000000c 00004005 0000404d 000007e0 0015 00000001 0000");
    QB_UserCommNotify_Request notify;
    // recover() takes a whole frame, header included, and dump() must give the same bytes back.
    ASSERT_TRUE(notify.recover(notifyBytes));
    EXPECT_EQ(notify.dump(), notifyBytes);
    // The acknowledgement keeps sequence id 4d, turns type 4005 into 8005 and carries only the
    // command and a two-byte zero.
    EXPECT_EQ(QB_Client_Parser::makeAck(notify).bytes(), hexBytes("0000004d 00000006 00008005 0000804f 000007e0 0000"));
}

TEST(Parser, DumpsSixteenBytesALineAndCutsALongDump) {
    EXPECT_EQ(QB_Client_Parser::hexdump("frame", hexBytes("0102030405060708 090a0b0c0d0e0f10 ff")),
              "frame:\n0000  01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10\n0010  ff\n");
    // In full, 40000 bytes would be 2500 lines of 54 characters, or 135000, so the bound below
    // holds only if the dump is cut.
    const std::string dump = QB_Client_Parser::hexdump("large", std::string(40000, '\0'));
    EXPECT_TRUE(dump.ends_with("(cut)\n"));
    EXPECT_LT(dump.size(), 102100u);
}

TEST(Parser, ChecksHeaders) {
    EXPECT_TRUE(decode_header(std::string(16, 0)));
    EXPECT_TRUE(decode_header(hexBytes("00000001 0000a000 00004002 0000e003")));
    // The check word is right here, so the length alone, a001 or 40961, causes the refusal. In the
    // next header the length is fine, but the OR is 4007 and not 4006.
    EXPECT_FALSE(decode_header(hexBytes("00000001 0000a001 00004002 0000e003")));
    EXPECT_FALSE(decode_header(hexBytes("00000001 00000004 00004002 00004006")));
}

// On purpose: a server that could send the types of the client's own session events would make it log in again or
// drop its line.
TEST(Parser, TakesFromAServerOnlyTheTypesThatServersSend) {
    for (const auto& [header, sentByServers] : std::initializer_list<std::pair<const char*, bool>>{
             {"00000001 00000000 00004002 00004003", true},
             {"00000001 00000000 00004005 00004005", true},
             {"00000001 00000000 00008002 00008003", true},
             {"00000001 00000000 00008004 00008005", true},
             {"00000001 00000000 00008005 00008005", true},
             {"ffffffff 00000000 00004000 ffffffff", false}, // the client's own session event
             {"00000001 00000000 00004000 00004001", false},
             {"00000001 00000000 00004001 00004001", false},
             {"00000001 00000000 00004004 00004005", false}, // the client's heartbeat
             {"00000000 00000000 00000000 00000000", false},
             {"00000001 00000000 00008000 00008001", false},
             {"00000001 00000000 0000c002 0000c003", false},
             {"00000001 00000000 00014002 00014003", false},
         }) {
        // Each header is valid when no source is named, which proves that the refusal on the next
        // line comes from the type alone. The whole word counts: 00014002 is refused although its
        // low half matches an accepted type.
        EXPECT_TRUE(decode_header(hexBytes(header))) << header;
        EXPECT_EQ(decode_header(hexBytes(header), FrameSource::Server).has_value(), sentByServers) << header;
    }
}

TEST(Handshake, AnswersWithTheDigestOfChallengeAndKey) {
    // The answer is the MD5 of the challenge followed directly by the key, as lowercase hex. The
    // space that ends the challenge is part of the input.
    EXPECT_EQ(handshake::answerTo("message ", "digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

} // namespace

/*
 * Describes the bodies of table events as lists of fields, which MessageOf runs in the same order
 * to write and to read, after the command id. Some events end early or leave out a part, depending
 * on a flags byte that is coded before the part it governs; that order must hold, because when
 * reading, the test uses the value just read. A part left out keeps the value the object had
 * before, which for a new message is its default. Readers should therefore look at the flags
 * before using what depends on them.
 */
#pragma once

#include "net/protocol/QB_Message.h"
#include "net/protocol/TableRecords.h"

// What the game server pushes. Seats, counts and cards are as the server sent them: check them before use.

/// The full state of the room.
struct QB_FlushRoom_Request : MessageOf<QB_FlushRoom_Request, QB_Request, QB_CMD_FLUSH_ROOM> {
    // One seated player. All members but score are coded together by the fields function here;
    // score is filled in later by the enclosing message, so a Player coded on its own would lack
    // it.
    struct Player {
        /// The server plays for this player.
        static constexpr std::uint8_t kTrustee = 0x80;

        std::int32_t userId = 0;
        std::string name;
        std::int64_t chips = 0;
        // Two values in one byte: 0x82 means trustee on with ready state 2, and 0x02 the same
        // ready state with trustee off. Use the two functions below instead of comparing the byte.
        std::uint8_t state = 0; // kTrustee, and the ready state below it
        std::int8_t seat = 0;
        // Still listed in fields because it holds its place on the wire; without it handCount and
        // all that follows would shift by a byte.
        std::int8_t scoreByte = 0; // superseded by score
        std::int8_t handCount = 0;
        PostCombinations melds;
        std::int16_t score = 0; // travels after the players

        bool isTrustee() const { return state & kTrustee; }
        int readyState() const { return state & ~kTrustee; }

        static void fields(auto& m, auto& io) {
            io(m.userId, clipped(m.name, kLongestShortText), m.chips, m.state, m.seat, m.scoreByte, m.handCount,
               m.melds);
        }
    };

    // Tied to a player by user id, not by seat or by position in the players list, so the two
    // lists have to be matched by userId.
    struct UserProps {
        std::int32_t userId = 0;
        std::string prop;

        static void fields(auto& m, auto& io) { io(m.userId, m.prop); }
    };

    // States 0 to 2 count as no round running; 3 and above count as running.
    static constexpr std::uint8_t kLastIdleState = 2;
    static constexpr std::uint8_t kTurnState = 5;

    std::uint8_t value1 = 0;
    std::uint8_t value2 = 0;
    std::int64_t blind = 0;
    std::int64_t value3 = 0;
    std::uint8_t gameState = 0;
    std::uint8_t value4 = 0;
    std::uint8_t value5 = 0;
    std::uint8_t drawPileCount = 0;
    std::int8_t activeSeat = 0;
    std::uint8_t secondsSpent = 0; // in the running turn
    std::vector<Player> players;
    PokerCards hand;
    PokerCards pool;
    // Nonzero means that offeredMelds follows on the wire.
    std::uint8_t actionFlags = 0;
    PostCombinations offeredMelds;
    std::vector<UserProps> props;
    std::uint8_t value6 = 0;

    // True for the turn state too, as 5 is above 2, so a running turn implies a running round.
    bool isRoundRunning() const { return gameState > kLastIdleState; }
    bool isTurnRunning() const { return gameState == kTurnState; }

    static void fields(auto& m, auto& io) {
        io(m.value1, m.value2, m.blind, m.value3, m.gameState, m.value4, m.value5, m.drawPileCount);
        io(m.activeSeat, m.secondsSpent, m.players, m.hand, m.pool, m.actionFlags);
        // With flags 0 not even an empty list is sent: the scores come directly after the flags
        // byte.
        if (m.actionFlags != 0)
            io(m.offeredMelds);
        // The scores carry no count. When reading, the players list has already been filled above,
        // and its size says how many scores to take, in the same order as the players. This loop
        // must stay after m.players.
        for (auto& player : m.players)
            io(player.score);
        io(m.props, m.value6);
    }
};

// Derives from QB_Message directly, which gives the same bytes as QB_Request, since that adds no
// fields. The difference shows in as<QB_Request>(), which is null for this event.
struct QB_PlayerSitDown_Request : MessageOf<QB_PlayerSitDown_Request, QB_Message, QB_CMD_PLAYER_SITDOWN> {
    std::uint8_t seat = 0;
    std::int32_t userId = 0;
    std::string name;
    std::string text;

    // The name is clipped to kLongestShortText, as in the full room state; the text after it is
    // not.
    static void fields(auto& m, auto& io) { io(m.seat, m.userId, clipped(m.name, kLongestShortText), m.text); }
};

struct QB_PlayerStandUp_Request : MessageOf<QB_PlayerStandUp_Request, QB_Message, QB_CMD_PLAYER_STANDUP> {
    std::uint8_t seat = 0;
    std::int8_t value = 0;

    static void fields(auto& m, auto& io) { io(m.seat, m.value); }
};

struct QB_PlayerEnterRoom_Request : MessageOf<QB_PlayerEnterRoom_Request, QB_Request, QB_CMD_PLAYER_ENTER_ROOM> {
    std::int32_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

struct QB_PlayerQuitRoom_Request : MessageOf<QB_PlayerQuitRoom_Request, QB_Request, QB_CMD_PLAYER_QUIT_ROOM> {
    std::int32_t userId = 0;
    std::uint8_t value = 0;

    static void fields(auto& m, auto& io) { io(m.userId, m.value); }
};

// A push with its own 8-bit result. It is no QB_Response, so as<QB_Response>() is null and the
// result has to be read from this class.
struct QB_PlayerBuyin_Request : MessageOf<QB_PlayerBuyin_Request, QB_Request, QB_CMD_PLAYER_BUYIN> {
    static constexpr std::int8_t kNotEnoughChips = 1;

    std::int8_t result = 0;
    std::int8_t value = 0;
    std::int64_t amount = 0;

    static void fields(auto& m, auto& io) { io(m.result, m.value, m.amount); }
};

struct QB_PleaseReadyGame_Request : MessageOf<QB_PleaseReadyGame_Request, QB_Request, QB_CMD_PLEASE_READY_GAME> {
    std::uint8_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

/// Also QB_CMD_PLAYER_START_EASY.
struct QB_PlayerGameReady_Request : MessageOf<QB_PlayerGameReady_Request, QB_Request, QB_CMD_PLAYER_GAME_READY> {
    using MessageOf::MessageOf;

    // The body is the same for both commands, so cmd has to be looked at to tell them apart.
    std::uint8_t seat = 0;
    std::int32_t value = 0;

    static void fields(auto& m, auto& io) { io(m.seat, m.value); }
};

struct QB_StartGameMatch_Request : MessageOf<QB_StartGameMatch_Request, QB_Request, QB_CMD_START_GAME_MATCH> {
    std::uint8_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

// Deals the receiver's hand and opens the table: the hand, the seats, the first card of the pool
// and the size of the draw pile.
struct QB_DealCards_Request : MessageOf<QB_DealCards_Request, QB_Request, QB_CMD_DEAL_CARDS> {
    std::uint8_t value1 = 0;
    PokerCards hand;
    std::vector<std::uint8_t> seats; // one byte per seat
    std::uint8_t value2 = 0;
    PokerCard firstPoolCard;
    std::uint8_t drawPileCount = 0;

    static void fields(auto& m, auto& io) {
        // The hand and the seats name an 8-bit count, unlike the hand in QB_FlushRoom_Request,
        // which uses the coder's usual one. The two hands are not coded by the same rule even
        // though they have the same type.
        io(m.value1, counted<std::int8_t>(m.hand), counted<std::int8_t>(m.seats), m.value2, m.firstPoolCard,
           m.drawPileCount);
    }
};

struct QB_ActivePlayer_Request : MessageOf<QB_ActivePlayer_Request, QB_Request, QB_CMD_ACTIVE_PLAYER> {
    std::int8_t seat = 0;
    std::uint8_t actionFlags = 0;
    PostCombinations offeredMelds;

    // The melds are coded whatever the flags say, unlike in the events that test actionFlags
    // first; a test added here would break the layout.
    static void fields(auto& m, auto& io) { io(m.seat, m.actionFlags, m.offeredMelds); }
};

// A card drawn from the pile. With flags 0 the body ends after the four single-byte fields, so
// card, offeredMelds and rushKnocks keep their defaults. A default card then means that the card
// was not told, and only the counts can be used.
struct QB_PlayerDigCard_Request : MessageOf<QB_PlayerDigCard_Request, QB_Request, QB_CMD_PLAYER_DIG_CARD> {
    std::int8_t seat = 0;
    std::uint8_t handCount = 0;
    std::uint8_t drawPileCount = 0;
    std::uint8_t actionFlags = 0;
    PokerCard card;
    PostCombinations offeredMelds;
    std::vector<RushKnockInfo> rushKnocks;

    static void fields(auto& m, auto& io) {
        io(m.seat, m.handCount, m.drawPileCount, m.actionFlags);
        // One test covers all three: they are present together or absent together.
        if (m.actionFlags != 0)
            io(m.card, m.offeredMelds, m.rushKnocks);
    }
};

struct QB_PlayerPickCard_Request : MessageOf<QB_PlayerPickCard_Request, QB_Request, QB_CMD_PLAYER_PICK_CARD> {
    std::int8_t seat = 0;
    std::uint8_t value = 0;
    std::uint8_t actionFlags = 0;
    PokerCard card;

    // The card is always present here, whatever the flags, in contrast to
    // QB_PlayerDigCard_Request.
    static void fields(auto& m, auto& io) { io(m.seat, m.value, m.actionFlags, m.card); }
};

// A player takes cards from the pool to make a meld. The event gives both sides of the move, the
// cards taken and the pool that is left, so the pool can be replaced instead of worked out.
struct QB_PlayerEatCard_Request : MessageOf<QB_PlayerEatCard_Request, QB_Request, QB_CMD_PLAYER_EAT_CARD> {
    std::int8_t seat = 0;
    PostCombination meld;
    PokerCards takenCards; // added to the eater's hand
    PokerCards poolLeft;
    std::vector<PostScoreAccount> scores;
    std::uint8_t handCount = 0;
    std::uint8_t actionFlags = 0;
    PostCombinations offeredMelds;
    std::uint16_t secondFlags = 0;

    static void fields(auto& m, auto& io) {
        io(m.seat, m.meld, m.takenCards, m.poolLeft, m.scores, m.handCount, m.actionFlags);
        // With flags 0 the body ends at the flags byte, and secondFlags stays 0 along with an
        // empty offeredMelds.
        if (m.actionFlags != 0) {
            io(m.offeredMelds);
            // Coded as an optional tail, so it has to remain the last field; anything added after
            // it could not be told from it.
            io.optionalTail(m.secondFlags);
        }
    }
};

struct QB_PlayerPostCard_Request : MessageOf<QB_PlayerPostCard_Request, QB_Request, QB_CMD_PLAYER_POST_CARD> {
    std::int8_t seat = 0;
    PostCombination meld;
    std::vector<PostScoreAccount> scores;
    std::uint8_t handCount = 0;
    std::uint8_t actionFlags = 0;
    PostCombinations offeredMelds;
    std::uint16_t secondFlags = 0;

    static void fields(auto& m, auto& io) {
        io(m.seat, m.meld, m.scores, m.handCount, m.actionFlags);
        // Here secondFlags is an ordinary field, not an optional tail as in
        // QB_PlayerEatCard_Request, so nonzero flags call for both.
        if (m.actionFlags != 0)
            io(m.offeredMelds, m.secondFlags);
    }
};

// Has no action flags, so every field is always coded.
struct QB_PlayerDiscardCard_Request : MessageOf<QB_PlayerDiscardCard_Request, QB_Request, QB_CMD_PLAYER_DISCARD_CARD> {
    std::int8_t seat = 0;
    PokerCard card;
    std::vector<PostScoreAccount> scores;
    std::uint8_t handCount = 0;

    static void fields(auto& m, auto& io) { io(m.seat, m.card, m.scores, m.handCount); }
};

struct QB_PlayerTryKnock_Request : MessageOf<QB_PlayerTryKnock_Request, QB_Request, QB_CMD_PLAYER_TRY_KNOCK> {
    std::int8_t seat = 0;

    static void fields(auto& m, auto& io) { io(m.seat); }
};

// A round ended by a knock: who knocked, the card, and the accounts. The accounts are
// GameAccountInfo, while QB_GameSilentKnockOver_Request uses GameSilentAccountInfo; the lists
// cannot be exchanged.
struct QB_GameKnockOver_Request : MessageOf<QB_GameKnockOver_Request, QB_Request, QB_CMD_GAME_KNOCK_OVER> {
    std::int8_t seat = 0;
    PokerCard card;
    std::vector<GameAccountInfo> accounts;

    static void fields(auto& m, auto& io) { io(m.seat, m.card, m.accounts); }
};

/// A classic round ended without a knock.
struct QB_GameBoringOver_Request : MessageOf<QB_GameBoringOver_Request, QB_Request, QB_CMD_GAME_BORING_OVER> {
    std::vector<GameAccountInfo> accounts;

    static void fields(auto& m, auto& io) { io(m.accounts); }
};

/// A new-ways round ended; also QB_CMD_GAME_SILENT_BORING_OVER.
struct QB_GameSilentKnockOver_Request
    : MessageOf<QB_GameSilentKnockOver_Request, QB_Request, QB_CMD_GAME_SILENT_KNOCK_OVER> {
    using MessageOf::MessageOf;

    std::int8_t seat = 0;
    PokerCard card;
    std::vector<GameSilentAccountInfo> accounts;
    PokerCards cards;

    static void fields(auto& m, auto& io) { io(m.seat, m.card, m.accounts, m.cards); }
};

/// Also QB_CMD_PLAYER_TRUSTEE_OFF.
struct QB_PlayerTrusteeOn_Request : MessageOf<QB_PlayerTrusteeOn_Request, QB_Request, QB_CMD_PLAYER_TRUSTEE_ON> {
    using MessageOf::MessageOf;

    // The body holds the seat alone. Whether the trustee was switched on or off is told only by
    // cmd, in spite of the class name.
    std::uint8_t seat = 0;

    static void fields(auto& m, auto& io) { io(m.seat); }
};

struct QB_PlayerFaceShow_Request : MessageOf<QB_PlayerFaceShow_Request, QB_Message, QB_CMD_PLAYER_FACESHOW> {
    std::int8_t seat = 0;
    std::uint8_t faceId = 0;

    static void fields(auto& m, auto& io) { io(m.seat, m.faceId); }
};

struct QB_PlayerChat_Request : MessageOf<QB_PlayerChat_Request, QB_Message, QB_CMD_PLAYER_CHAT> {
    std::int8_t seat = 0;
    std::int8_t kind = 0;
    std::string text;
    std::int32_t value = 0;
    std::string text2;

    static void fields(auto& m, auto& io) { io(m.seat, m.kind, m.text, m.value, m.text2); }
};

// Names both players by user id, where the face and chat events give a seat.
struct QB_PlayerUseProps_Request : MessageOf<QB_PlayerUseProps_Request, QB_Message, QB_CMD_PLAYER_USE_PROPS> {
    std::int32_t senderUserId = 0;
    std::int32_t targetUserId = 0;
    std::string propName;

    static void fields(auto& m, auto& io) { io(m.senderUserId, m.targetUserId, m.propName); }
};

struct QB_PlayerPresentChips_Request
    : MessageOf<QB_PlayerPresentChips_Request, QB_Request, QB_CMD_PLAYER_PRESENT_CHIPS> {
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int64_t value3 = 0;
    std::int64_t value4 = 0;
    std::int64_t value5 = 0;

    static void fields(auto& m, auto& io) { io(m.value1, m.value2, m.value3, m.value4, m.value5); }
};

struct QB_PlayerTransmitMessage_Request
    : MessageOf<QB_PlayerTransmitMessage_Request, QB_Request, QB_CMD_PLAYER_TRANSMIT_MESSAGE> {
    // Starts at zero, whether or not the type has a name for that value.
    TransmitKind kind = {};
    std::uint16_t value1 = 0;
    std::string content;
    std::int32_t value2 = 0;

    static void fields(auto& m, auto& io) { io(m.kind, m.value1, m.content, m.value2); }
};

struct QB_PlayerPresentGiftNewInter_Request
    : MessageOf<QB_PlayerPresentGiftNewInter_Request, QB_Request, QB_CMD_PLAYER_PRESENT_GIFT_NEWINTER> {
    std::int32_t senderUserId = 0;
    std::int32_t giftId = 0;
    std::string giftImageUrl;
    std::vector<std::int32_t> receiverUserIds;

    static void fields(auto& m, auto& io) {
        // The receivers have a 16-bit count here and an 8-bit one in QB_PlayerPresentGift_Request,
        // which also lacks the image URL. A body of one decoded as the other goes wrong after
        // giftId.
        io(m.senderUserId, m.giftId, m.giftImageUrl, counted<std::uint16_t>(m.receiverUserIds));
    }
};

// Names no command of its own, so pass one to the constructor; a default-constructed object has
// cmd 0 until it is decoded.
struct QB_PlayerPresentGift_Request : MessageOf<QB_PlayerPresentGift_Request, QB_Request> {
    using MessageOf::MessageOf;

    std::int32_t senderUserId = 0;
    std::int32_t giftId = 0;
    std::vector<std::int32_t> receiverUserIds;

    static void fields(auto& m, auto& io) { io(m.senderUserId, m.giftId, counted<std::int8_t>(m.receiverUserIds)); }
};

struct QB_ShowRoomChrismasPresent_Request
    : MessageOf<QB_ShowRoomChrismasPresent_Request, QB_Request, QB_CMD_BROADCAST_ROOM_CHRISMAS_PRESENT> {
    std::uint16_t value1 = 0;
    std::uint16_t value2 = 0;
    std::uint16_t value3 = 0;
    std::string text;

    static void fields(auto& m, auto& io) { io(m.value1, m.value2, m.value3, m.text); }
};

struct QB_BroadcastPlayerGrabbedPresent_Request
    : MessageOf<QB_BroadcastPlayerGrabbedPresent_Request, QB_Request, QB_CMD_BROADCAST_PLAYER_GRABBED_PRESENT> {
    std::uint16_t value1 = 0;
    std::int32_t value2 = 0;
    std::string text;

    // The middle value is 32 bits wide, whereas the three numbers of
    // QB_ShowRoomChrismasPresent_Request are 16 bits each.
    static void fields(auto& m, auto& io) { io(m.value1, m.value2, m.text); }
};

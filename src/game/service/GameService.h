#pragma once

#include "cards/GameMode.h"
#include "data/CurrentInfoHandler.h"
#include "data/records/UserInfo.h"
#include "engine/scene/Node.h"
#include "game/extras/FaceEmotionType.h"
#include "game/service/GameMessageFacade.h"
#include "game/service/StepQueue.h"
#include "game/service/TableCommand.h"
#include "game/service/TableState.h"
#include "game/service/Throttles.h"
#include "game/table/TableEvents.h"
#include "net/protocol/LobbyMessages.h"
#include "net/protocol/TableEvents.h"
#include "net/socket/HeartBeater.h"

class ComunicationLayer;
class GameView;

/// The controller of one visit to a table. It keeps the session with the game server, shows the server's events on the
/// view one by one, and turns the events that the view raises into requests.
class GameService : public engine::Ref, public CurrentInfoHandler {
public:
    static constexpr int kSeats = 4;
    /// Whether a table has a seat of that number.
    static bool isSeat(int seat) { return seat >= 0 && seat < kSeats; }

    bool init(GAME_MODE mode);
    /// The scene has left the stage. Nothing happens to the table after this.
    void onExit();

    GameView* getGameView() const { return m_view; }
    ComunicationLayer* getComunicationView() const { return m_chatLayer; }
    userStatesEnum getState() const { return m_state.gameStatus(); }
    /// Whether the view shows the room, with every event that has arrived played out.
    bool isUpToDate() const {
        return m_state.isIn(TableState::kInRoom) && !m_state.isInBackground() && m_steps.isIdle();
    }

    /// Both are -1 when there is no such player.
    int getSeatidByUserid(std::int32_t userId) const;
    std::int32_t getUseridBySeatid(int seat) const;
    /// In the order of their seats.
    std::vector<std::int32_t> getPlayersID() const;

    /// The one door of the table's commands, which drops each one that is not legal now.
    void on_game_msg(const QB_Message& message);
    void WillEnterBackground();
    void applicationWillEnterForeground(long secondsAway);
    void handle_freechip_update(const FreeChipDatas& chips) override;

    void gobackToHall();
    void tryChangeRoom();
    /// Moves to a friend's table; during a round it asks first, and moves when the round is over.
    void followFriend(const std::string& address, std::int32_t roomId);

    // What the dialogs about a player offer.
    void applyInteractPropCallback(const std::string& propName, std::int32_t targetUserId);
    void addFriend(std::int32_t userId);
    void giveChips(std::int32_t userId, std::int64_t amount);
    /// Use up cards on the server.
    void flushInteractCount(int count);
    void flushBearfaceCount(int count);

    /// These two go by the names of the scene's children, which start with "GPOP" for a popup.
    void hideAllPopup();
    void restoreAllPopup();
    /// A little prize, from 1 to 6, hops into the corner.
    void showGetAwardAnimation(int prize);

private:
    using Snapshot = QB_FlushRoom_Request;

    struct RoomAddress {
        std::string server;
        std::int32_t roomId;
    };

    static constexpr char kRoomWaitTimer[] = "GET_MATCHROOM_DATA_COMPLETE_CUSTOM_TIMER";
    static constexpr char kQuitSpinnerTimer[] = "APPLY_TRY_QUIT_ROOM_CUSTOM_TIMER";

    static bool isMe(std::int32_t userId);
    bool isRoundRunning() const;
    void setGameStatus(userStatesEnum status);
    /// Null when the user has no seat here.
    UserInfo* playerOf(std::int32_t userId);
    std::vector<int> seatsOf(const std::vector<std::int32_t>& userIds) const;

    // GameServiceSession.cpp
    void waitForRoom();
    void connectToServer();
    void disconnect();
    void enterRoom();
    void on_session_open();
    void on_connect_reopen();
    void on_connect_close();
    void on_connect_failed();
    void showSelectReconnectDlg();
    void startHeartBeater();
    void updateNetWorkState(NetworkStateLevel level);
    void ON_QB_CMD_USER_LOGIN_GAMESVR(const QB_Message& message);
    void ON_QB_CMD_ENTER_AREA(const QB_Response& answer);
    void ON_QB_CMD_PLAYER_BUYIN(const QB_PlayerBuyin_Request& buyIn);
    /// What is heard while the application is in the background, in spite of its name.
    void handle_game_msg_inforeground(const QB_Message& message);

    // GameServiceLeaving.cpp
    enum class Exit { PreviousScene, RoomList, Login };
    bool isAtTable() const;
    void leave(Exit exit);
    void leaveAfter(float seconds, Exit exit);
    void giveUp(const std::string& tipKey, Exit exit = Exit::RoomList);
    void confirm(const std::string& questionKey, std::function<void()> onConfirm);
    void confirmQuit(Exit exit);
    /// Passes the answer on only while the player is still at this table.
    QB_APP_Game_Proxy::RpcCallback whileAtTable(void (GameService::*handler)(const SocketResponse&));
    void on_tryQuitRoom_reponse(const SocketResponse& response);
    void on_tryQuitRoomForChangeRoom(const SocketResponse& response);
    void on_changeRoom_hroom_reponse(const SocketResponse& response);
    void quitRoomAndReconnect(const RoomAddress& room);

    // GameServiceDispatch.cpp
    /// Every command that the table hears, each once.
    static std::span<const TableCommand> tableCommands();
    /// Queues the step behind those before it while the room is shown, and drops it otherwise. It takes no lock.
    void waitforMutex(StepQueue::Step step);

    // GameServiceSeats.cpp
    void ON_QB_CMD_FLUSH_ROOM(const Snapshot& room);
    /// `cameBack` when the line came back by itself, without asking to be ready.
    float showRoom(const Snapshot& room, bool cameBack);
    bool seatPlayers(const Snapshot& room);
    void showWaitingPlayers(const Snapshot& room);
    void showRunningRound(const Snapshot& room);
    /// How long a turn lasts in this table's mode, as the server counts it.
    float turnSeconds() const;
    void showPlayerStates(const Snapshot& room);
    float seatPlayer(const UserInfo& player);
    float ON_QB_CMD_PLAYER_SITDOWN(const QB_PlayerSitDown_Request& arrival);
    void ON_QB_CMD_PLAYER_QUIT_ROOM(const QB_PlayerQuitRoom_Request& departure);
    void unseatPlayer(std::int32_t userId);
    void ON_QB_CMD_PLAYER_GAME_READY(const QB_PlayerGameReady_Request& ready);
    void ON_QB_CMD_PLAYER_START_EASY(const QB_PlayerGameReady_Request& ready);
    void ON_QB_CMD_RESET_START_EASY();
    void ON_QB_CMD_PLAYER_TRUSTEE_ON(const QB_PlayerTrusteeOn_Request& trustee);
    void ON_QB_CMD_PLAYER_TRUSTEE_OFF(const QB_PlayerTrusteeOn_Request& trustee);
    void ON_QB_CMD_PLAYER_CHIPS_CHANGE(const QB_PlayerChipsChange_Request& change);
    /// The data center's hub shows the relief in the lobby, so the table does not hear this.
    void ON_QB_CMD_USER_BANKRUPT(const QB_UserBankrupt_Request& bankruptcy);
    void on_player_levelup(const QB_PlayerUpgrade_Request& upgrade);
    void on_playerInfo_updated(const UserBaseInfoS& profile);
    void on_playerGift_updated(std::int32_t userId, const GiftData& gift);

    // GameServiceRound.cpp
    void initGameRoom();
    void listenToMoves();
    void listenToButtons();
    /// What is done with the start and the ends of a round as soon as they come, before their turn to be shown. Each
    /// end books the others' chips, which no other message brings while they stay seated.
    void onArrival(const QB_StartGameMatch_Request&);
    void onArrival(const QB_GameKnockOver_Request& end);
    void onArrival(const QB_GameBoringOver_Request& end);
    void onArrival(const QB_GameSilentKnockOver_Request& end);
    float ON_QB_CMD_START_GAME_MATCH(const QB_StartGameMatch_Request&);
    float ON_QB_CMD_DEAL_CARDS(const QB_DealCards_Request& deal);
    float ON_QB_CMD_ACTIVE_PLAYER(const QB_ActivePlayer_Request& turn);
    float ON_QB_CMD_PLAYER_DIG_CARD(const QB_PlayerDigCard_Request& move);
    float ON_QB_CMD_PLAYER_PICK_CARD(const QB_PlayerPickCard_Request& move);
    float ON_QB_CMD_PLAYER_EAT_CARD(const QB_PlayerEatCard_Request& move);
    float ON_QB_CMD_PLAYER_POST_CARD(const QB_PlayerPostCard_Request& move);
    float ON_QB_CMD_PLAYER_DISCARD_CARD(const QB_PlayerDiscardCard_Request& move);
    void ON_QB_CMD_PLAYER_TRY_KNOCK(const QB_PlayerTryKnock_Request& knock);
    float ON_QB_CMD_GAME_KNOCK_OVER(const QB_GameKnockOver_Request& end);
    float ON_QB_CMD_GAME_BORING_OVER(const QB_GameBoringOver_Request& end);
    float ON_QB_CMD_GAME_SILENT_KNOCK_OVER(const QB_GameSilentKnockOver_Request& end);
    float ON_QB_CMD_GAME_SILENT_BORING_OVER(const QB_GameSilentKnockOver_Request& end);
    /// Adds what each other player won or lost in the round that ended to the chips at their seat.
    void bookOthersChips(const std::vector<GameAccountInfo>& accounts);
    void endRound();

    // GameServicePopups.cpp
    void showPlayerInfoDlg(std::int32_t userId);
    void showMyselfInfoDlg();
    void onPlayerGiftStoreClick(std::int32_t userId);
    void removeAllRoomPops();

    // GameServiceSocial.cpp
    void listenToSocialEvents();
    void sendChat(std::string text, bool preset);
    void sendFace(FaceEmotionType type, const std::string& name);
    enum class Extra { Prop = 1, Face };
    void payWithChips(Extra extra, std::function<void()> onPaid);
    bool getIsPropReady();
    void throwProp(const std::string& propName, std::int32_t targetUserId);
    void on_friend_added(const UserInfo& other, bool added);
    void send_apply_show_advanced_face(int faceId);
    void send_apply_add_friend(std::int32_t friendId);
    void send_apply_my_gift_change(const GiftData& gift);
    void ON_QB_CMD_PLAYER_CHAT(const QB_PlayerChat_Request& chat);
    void ON_QB_CMD_PLAYER_FACESHOW(const QB_PlayerFaceShow_Request& face);
    void ON_QB_CMD_PLAYER_USE_PROPS(const QB_PlayerUseProps_Request& prop);
    void ON_QB_CMD_PLAYER_PRESENT_GIFT(const QB_PlayerPresentGiftNewInter_Request& present);
    void ON_QB_CMD_PLAYER_TRANSMIT_MESSAGE(const QB_PlayerTransmitMessage_Request& relayed);
    void on_Rcv_player_show_advanced_face(const engine::Json& body);
    void on_Rcv_player_add_friend(const engine::Json& body);
    void on_Rcv_player_gift_change(const engine::Json& body);

    GAME_MODE m_gameMode = GAME_MODE::Classic;
    engine::RefPtr<GameView> m_view;
    engine::RefPtr<ComunicationLayer> m_chatLayer;
    GameMessageFacade m_facade{tableCommands(), [this](const QB_Message& message) { on_game_msg(message); }};

    TableState m_state;
    /// By seat.
    std::map<int, UserInfo> m_players;
    int m_mySeat = -1;
    StepQueue m_steps;
    /// The friend's table to go to after this round.
    std::optional<RoomAddress> m_trace;
    /// The last "your turn" notification.
    int m_pushId = -1;

    MessageThrottle m_chatThrottle;
    MessageThrottle m_faceThrottle;
    PropThrottle m_propThrottle;
    std::vector<engine::RefPtr<engine::Node>> m_hiddenPopups;

    engine::Timers m_timers;
    engine::Subscriptions m_listeners;
};

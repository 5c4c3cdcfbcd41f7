#pragma once

#include "data/CurrentUser.h"

/// The screen that the logged-in player is on, the room that it chose and how it sits down there. A part of
/// `CurrentPlayerInfo`, which holds the rest.
class PlayerRoom {
public:
    USER_STATUS get_user_status() const { return m_status; }
    void set_user_status(USER_STATUS value) { m_status = value; }
    ROOM_LEVEL get_room_type() const { return m_roomType; }
    void set_room_type(ROOM_LEVEL value) { m_roomType = value; }
    std::int64_t get_room_blind() const { return m_roomBlind; }
    void set_room_blind(std::int64_t value) { m_roomBlind = value; }
    GAME_TYPE get_game_type() const { return m_gameType; }
    void set_game_type(GAME_TYPE value) { m_gameType = value; }
    bool get_auto_sit_down() const { return m_autoSitDown; }
    void set_auto_sit_down(bool value) { m_autoSitDown = value; }
    bool get_auto_buy_in() const { return m_autoBuyIn; }
    void set_auto_buy_in(bool value) { m_autoBuyIn = value; }
    std::int64_t get_auto_buyin_count() const { return m_autoBuyInAmount; }
    void set_auto_buyin_count(std::int64_t value) { m_autoBuyInAmount = value; }

protected:
    PlayerRoom() = default;

private:
    USER_STATUS m_status = USER_STATUS::Login;
    ROOM_LEVEL m_roomType = 0;
    GAME_TYPE m_gameType = 0;
    std::int64_t m_roomBlind = 0;
    bool m_autoSitDown = true;
    bool m_autoBuyIn = true;
    std::int64_t m_autoBuyInAmount = 0;
};

/// The logged-in player's; see `CurrentPlayerInfo` for how long it lasts.
PlayerRoom& playerRoom();

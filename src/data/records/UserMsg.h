#pragma once

#include "engine/core/Json.h"

/// A message to the player, with its content still as JSON text.
class UserMsg {
public:
    enum class UserMsgType { System = 1, Interaction, Friend };

    UserMsgType get_msg_type() const { return m_type; }
    void set_msg_type(UserMsgType type) { m_type = type; }
    std::uint32_t get_msg_id() const { return m_id; }
    void set_msg_id(std::uint32_t id) { m_id = id; }
    std::int64_t get_msg_time() const { return m_time; }
    void set_msg_time(std::int64_t time) { m_time = time; }
    void set_json_str(std::string text) { m_json = std::move(text); }
    /// Absent when the text does not parse.
    engine::Json get_json_value() const { return engine::Json::parse(m_json); }

private:
    UserMsgType m_type = UserMsgType::System;
    std::uint32_t m_id = 0;
    std::int64_t m_time = 0;
    std::string m_json;
};

#pragma once

#include "net/protocol/QB_Message.h"

/// Knows which classes carry a command. It gives null, or an empty name, for a command that has none.
struct QB_APP_Factory {
    static std::unique_ptr<QB_Message> make_request(std::int32_t cmd);
    static std::unique_ptr<QB_Message> make_response(std::int32_t cmd);
    static std::string_view get_cmd_type_name(std::int32_t cmd);
};

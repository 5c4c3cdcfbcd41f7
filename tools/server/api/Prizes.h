#pragma once

#include <map>
#include <string>

namespace server {

/// Where to reach the winner of goods.
struct PrizeContact {
    std::string tel;
    std::string email;

    static void fields(auto& m, auto& io) { io("tel", m.tel)("email", m.email); }
};

struct PrizeContacts {
    static constexpr auto kName = "prizeContacts";

    /// By the prize's id, in decimal.
    std::map<std::string, PrizeContact> byPrize;

    static void fields(auto& m, auto& io) { io("byPrize", m.byPrize); }
};

} // namespace server

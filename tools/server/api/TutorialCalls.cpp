#include "server/api/Areas.h"

namespace server {
namespace {

/// The client's own record. No screen shows the room list's steps, so a newcomer starts past them.
struct Tutorial {
    static constexpr auto kName = "tutorial";

    std::map<std::string, int> progress{{"h_step", 0},
                                        {"h_count", 0},
                                        {"showfiend", 0},
                                        {"room_step", 19},
                                        {"room_count", 0},
                                        {"table_group1_step", 13},
                                        {"table_group2_step", 15},
                                        {"table_group3_step", 18},
                                        {"table_count", 0},
                                        {"finish", 0}};

    static void fields(auto& m, auto& io) { io("progress", m.progress); }
};

/// Stores what the call names, and answers with the whole record.
Reply exchangeProgress(Call& call) {
    auto& progress = call.player.areas.get<Tutorial>().progress;
    for (auto& [key, value] : progress)
        value = call.param[key].asInt().value_or(value);
    return toJson(progress);
}

} // namespace

void addTutorialCalls(Api& api) {
    api.add("Userinfo.getguide", exchangeProgress);
}

} // namespace server

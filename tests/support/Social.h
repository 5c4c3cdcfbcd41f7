#pragma once

#include "engine/widgets/ListView.h"
#include "server/api/Winnings.h"
#include "support/Harness.h"

#include <fmt/format.h>

/// What the tests and the tour of the ranks, friends and messages share.
namespace social {

inline constexpr char kLongName[] = "WWWWWWWWWWMMMMMMMMMM the Magnificent of Many Tables";

inline engine::Node& row(Harness& game, const std::string& list, int index) {
    if (engine::Node* item = game.get<engine::ListView>(list).item(index))
        return *item;
    throw std::runtime_error(fmt::format("no row {} in {}", index, list));
}

/// From now on the call succeeds with this result.
inline void answer(Harness& game, const char* call, const std::string& result) {
    game.spoil(call, server::Fault::answer(fmt::format(R"({{"flag":1,"success":{}}})", result)));
}

/// Players in every state, valid or not; every third has a name that is far too long.
inline void answerRanking(Harness& game, int count) {
    engine::JsonText list = engine::JsonText::array();
    for (int rank = 1; rank <= count; ++rank)
        list.push(server::texts({{"p", rank},
                                 {"a", 500 + rank},
                                 {"b", rank % 3 == 1 ? kLongName : "Ada"},
                                 {"c", 1 + rank % 9},
                                 {"l", rank % 5 - 1},
                                 {"r", 9'000'000'000 / rank}}));
    answer(game, "Famerank.getrank", engine::JsonText::object({{"ranklist", list}, {"myrank", "77"}}).text());
}

/// Gives the player that place in yesterday's race of chips won, just ahead of whoever comes next.
inline void placeYesterday(Harness& game, int place) {
    const bool placed = game.onPlayer([place](server::World& world, server::Player& player) {
        std::vector<std::int64_t> others;
        for (server::Player& other : world.players.allToChange())
            if (&other != &player)
                others.push_back(server::wonAtTables(world, other, 1));
        std::ranges::sort(others, std::ranges::greater());
        const std::int64_t won = others.at(static_cast<std::size_t>(place - 1)) + 1;
        player.areas.get<server::DailyWinnings>() = {.day = world.agenda.today(), .dayBefore = won};
        return place == 1 || won < others[static_cast<std::size_t>(place - 2)];
    });
    if (!placed)
        throw std::runtime_error("two others won alike yesterday");
}

/// Makes friends of the first bots, and returns their ids.
inline std::vector<server::PlayerId> befriend(Harness& game, int count) {
    return game.onPlayer([count](server::World& world, server::Player& player) {
        for (int i = 0; i < count; ++i)
            player.friends.push_back(world.players.all().at(i).id);
        return player.friends;
    });
}

} // namespace social

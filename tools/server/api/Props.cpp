/*
 * Stores how many cards of each kind a player holds, and describes a kind for the client. addProps
 * keeps at most one stack per card id and none without cards, so propCount can stop at the first
 * match.
 */
#include "server/api/Props.h"

#include "server/api/Api.h"

namespace server {
namespace {

struct Stack {
    std::int64_t cardId = 0;
    std::int64_t count = 0;

    static void fields(auto& m, auto& io) { io("cardId", m.cardId)("count", m.count); }
};

struct OwnedProps {
    static constexpr auto kName = "props";
    std::vector<Stack> stacks;

    static void fields(auto& m, auto& io) { io("stacks", m.stacks); }
};

} // namespace

std::int64_t propCount(Player& player, std::int64_t cardId) {
    const auto& stacks = player.areas.get<OwnedProps>().stacks;
    const auto found = std::ranges::find(stacks, cardId, &Stack::cardId);
    return found == stacks.end() ? 0 : found->count;
}

void addProps(Player& player, std::int64_t cardId, std::int64_t count) {
    // The new total is taken before the old stack is erased. Holding 5 and adding -5 gives 0, so
    // no stack is put back.
    const Stack stack{cardId, propCount(player, cardId) + count};
    auto& stacks = player.areas.get<OwnedProps>().stacks;
    std::erase_if(stacks, [&](const Stack& other) { return other.cardId == cardId; });
    if (stack.count > 0)
        stacks.push_back(stack);
}

JsonText describeProp(const Json& kind, std::int64_t count) {
    JsonText prop = texts({{"card_count", count}});
    // Strings are passed on without quotes, and other values as their JSON text, so the number
    // 3000 becomes "3000".
    for (const auto& [key, value] : kind.members())
        prop.add(key, value.asString().value_or(value.dump()));
    return prop;
}

} // namespace server

/*
 * Reads the card places of each position from marker sprites in the layout, once for the normal
 * hand and once for a hand with one card more.
 */
#include "game/newways/TraySlots.h"

#include <fmt/format.h>

using namespace engine;

namespace {

TraySlots::Row readRow(Node& layout, int position, int count) {
    Node* panel = layout.require(fmt::format("Panel_16To9/Panel_{}", count));
    TraySlots::Row row;
    for (int number = 1; number <= count; ++number) {
        const Node* mark = panel->require(fmt::format("Sprite_{}_{}", position, number));
        // The local player's cards stand 10 lower than their marks.
        row.push_back({mark->position() - Vec2(0, position == 0 ? 10 : 0), mark->rotation()});
    }
    return row;
}

} // namespace

TraySlots::TraySlots(Node& layout, int handSize) {
    for (int position = 0; position < kPositions; ++position) {
        m_normal[position] = readRow(layout, position, handSize);
        m_plusOne[position] = readRow(layout, position, handSize + 1);
    }
}

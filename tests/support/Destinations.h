#pragma once

#include "app/Tr.h"
#include "game/table/GameScene.h"
#include "hall/store/StoreChipPage.h"
#include "support/Harness.h"

/// Where a button that leads elsewhere may have taken the player, for the tables of what each button does.
namespace destinations {

/// A screen or dialog of that type shows.
template <class Target>
bool shows(Harness& game) {
    return game.topmost<Target>();
}

/// Seated at a table of the room whose blind is 500.
inline bool isInRoomOf500(Harness& game) {
    return shows<GameScene>(game) && game.onPlayer([](server::World& world, server::Player& player) {
        const server::Table* table = world.tables.of(player.id);
        return table && table->room().blind == 500;
    });
}

/// Told that the chips are too few for the blind, and from there taken to the store's chips.
inline bool isSentToTheStore(Harness& game) {
    game.waitForText(tr("common.goto_specifyroomless_fail_tips"));
    game.answerDialog(tr("common.go_store_label"));
    return shows<StoreChipPage>(game);
}

} // namespace destinations

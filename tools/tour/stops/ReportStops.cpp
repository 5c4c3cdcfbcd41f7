#include "game/report/MissedReportView.h"
#include "support/TablePlayer.h"
#include "support/WireNotation.h"
#include "tour/Stops.h"

using namespace engine;

namespace {

/// More than a round is likely to bring: every score item, long names and an overfull row.
void showCrowdedReport(Harness& game) {
    ReportLines lines{{{0, 2, 35, -1500000}, {.melded = {60, cardsOf("2s 3s 4s 9h 9c 9d Jh Qh Kh")}}},
                      {{1, 1, 240, 4500000}, {.melded = {90, cardsOf("As Ah Ac 5d 6d 7d")}, .extraScore = 150}},
                      {{3, 3, -125, -3000000}, {.held = {-125, cardsOf("2c 3h 4d 5s 6h 7c 8s 8c Js Jc Qs Qd Ks Kd")}}}};
    for (const int flag : {2, 4, 8, 16, 32, 64, 128, 256, 512, 2048, 4096, 8192})
        lines[flag < 16 ? 2 : 1].detail.scoreItems[flag] = flag < 16 ? -250 : 150;
    const std::vector<UserInfo> players{{.name = "Maximiliana Wolfenden", .imageId = 1},
                                        {.name = "Bo", .imageId = 2},
                                        {},
                                        {.name = "Charlotte", .imageId = 3}};
    game.showFelt();
    game.add(create<FinalReportView>(lines, players))->showTheReport();
    game.run(4);
}

void showCrowdedDetail(Harness& game) {
    showCrowdedReport(game);
    game.tap("blue");
    game.run(1.5f);
}

/// The line was cut under the report, and the snapshot of its return leaves only the choice to play on.
void showMissedRound(Harness& game) {
    game.logIn();
    TablePlayer player(game);
    player.arrange({.firstSeat = 0, .pileSize = 1});
    player.sitDown(GAME_MODE::Classic);
    player.playRound();
    game.onServer([](server::World& world) { world.gameServer.cutLines(); });
    game.waitUntil([&] { return game.topmost<MissedReportView>() != nullptr; }, "the choice to play on", 20);
    game.waitFor(fmt::format("{}/seconds", FinalReportView::kName));
    game.run(1);
}

const tour::Stops stops{{"report-crowded", showCrowdedReport},
                        {"report-crowded-detail", showCrowdedDetail},
                        {"report-missed-round", showMissedRound}};

} // namespace

/*
 * Plays out the end of a round, either by a knock or by a boring over. Both handlers freeze the
 * table through showFinalScores(), start their animation or banner, and leave the reset and the
 * report to afterRoundEnd(). After a knock the delays add up: first the knock, then any bombs,
 * then the report.
 */
#include "app/PlayAudioHelper.h"
#include "game/classic/TamoGameView.h"
#include "game/report/BoringReportView.h"
#include "game/table/OperatorManager.h"
#include "game/table/TableTimes.h"
#include "ui/ZOrder.h"

using namespace engine;

namespace {

/// Empty for a plain knock.
std::string specialMovement(std::uint16_t knockFlags) {
    // The order decides when several bits are set: 0x100 together with 0x80 gives "threes four",
    // not "menang".
    if (knockFlags & 0x100)
        return "threes four";
    if (knockFlags & 0x200)
        return "flush";
    return knockFlags & 0x80 ? "menang" : "";
}

} // namespace

float TamoGameView::onKnockOver(const QB_GameKnockOver_Request& message) {
    showFinalScores(message.accounts);
    const auto knocker = std::ranges::find(message.accounts, message.seat, &GameAccountInfo::seat);
    const int position = getPositionIdBySeatid(message.seat);
    // If the knocker has no account or no position, nothing is played and the time is 0, so bombs
    // start at once.
    const float knockSeconds =
        knocker != message.accounts.end() && position >= 0 ? playKnockAnimation(position, knocker->value) : 0;
    const bool bombs = scheduleBombs(message.accounts, knockSeconds);
    // The message is captured by value because the handler's reference may be gone when the delay
    // has passed.
    afterRoundEnd(knockSeconds + (bombs ? tableTimes::kBombs : 0.0f), [this, message] {
        resetGame();
        showReport(create<FinalReportView>(message, seatedUsers()), zOrder::roundEnd);
    });
    return tableTimes::kKnock;
}

float TamoGameView::onBoringOver(const QB_GameBoringOver_Request& message) {
    showFinalScores(message.accounts);
    showBoringOverBanner();
    afterRoundEnd(tableTimes::kBeforeReport, [this, message] {
        resetGame();
        showReport(create<BoringReportView>(message, seatedUsers()), zOrder::roundEnd);
    });
    return tableTimes::kBoringBanner;
}

void TamoGameView::showFinalScores(const std::vector<GameAccountInfo>& accounts) {
    stopAllUsersProcess();
    m_actionBar->showButtons(BarFlag::kHideAll);
    for (const GameAccountInfo& account : accounts) {
        if (SeatView* box = seatView(account.seat))
            box->setScore(account.roundScore);
    }
}

float TamoGameView::playKnockAnimation(int position, std::uint16_t knockFlags) {
    const bool mine = position == 0;
    // The player's own knock is shown full size near the middle; another player's is smaller and
    // stands at that player's area.
    const Vec2 at = mine ? size().center() + Vec2{0, 68} : m_zones->areaCenter(position) + Vec2{20, 0};
    const auto knock = [this, at, mine] { playKnock(at, mine ? 1 : 0.6f); };
    const std::string special = specialMovement(knockFlags);
    if (special.empty()) {
        knock();
        return tableTimes::kKnock;
    }
    // The knock isn't played here but handed on as a callback, unlike the plain case above, which
    // plays it directly.
    playEndFigure(mine ? special : special + "_small", at, 1, knock);
    playEffect("audio/table_rush.ogg");
    return tableTimes::kSpecialKnock;
}

/// At most one for each player. Returns whether there is any.
bool TamoGameView::scheduleBombs(const std::vector<GameAccountInfo>& accounts, float delay) {
    bool any = false;
    for (const GameAccountInfo& account : accounts) {
        const int position = getPositionIdBySeatid(account.seat);
        // The order of kBombs decides which bomb is shown when a player has several, as the search
        // stops at the first.
        const auto* bomb = std::ranges::find_if(
            TableZoneManager::kBombs, [&](const auto& each) { return account.scoreItems.contains(each.flag); });
        // This check must come before bomb->flag is read, since without a match bomb points past
        // the end of the table.
        if (position < 0 || bomb == std::end(TableZoneManager::kBombs))
            continue;
        afterRoundEnd(delay, [this, position, flag = bomb->flag] { m_zones->playSpecialAnimation(position, flag); });
        any = true;
    }
    return any;
}

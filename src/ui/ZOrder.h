#pragma once

/// Where things lie on the running scene, from the bottom up. A z inside a dialog is the dialog's own affair.
namespace zOrder {

/// The engine's own, where a dialog is just added to the scene: the lobby's profile and its notice board.
inline constexpr int sceneDefault = 0;
/// A prop thrown between seats, whose pieces lie from just under this to `thrownProp + 5`.
inline constexpr int thrownProp = 90;

/// The table's menu and its chat panel, over the table.
inline constexpr int tablePanel = 300;
/// A round's end at the classic table: the figure of the knock, then the report.
inline constexpr int roundEnd = 390;
/// What a button of the lobby opens: its dialogs and the activity center.
inline constexpr int lobbyDialog = 500;
/// What opens over the table from its seats and boxes: another player's card, the free chips, what a room is about.
inline constexpr int tableDialog = 600;
/// Another player's card opened from the ranking's champion panel.
inline constexpr int championCard = 600;
/// What pops over the table: a win or a loss, the new-ways report, the missed round's offer.
inline constexpr int tablePopup = 1000;
/// The count-down to the next round, just over those.
inline constexpr int prepareBar = tablePopup + 1;
/// The game's rules, opened from the table's menu.
inline constexpr int tableRules = 2100;
/// What asks the player over the lobby's dialogs: an invitation, a blind offered.
inline constexpr int invitation = 6000;
/// The notice that a robot plays for the player, over any report.
inline constexpr int robotNotice = 9000;
/// Another player's card opened from a row of the ranking.
inline constexpr int rankRowCard = 9008;
inline constexpr int dialog = 10000;
inline constexpr int loading = 10100;
/// Coins falling for a finished task, and for a reward collected from a dialog.
inline constexpr int taskCoins = 50001;
inline constexpr int rewardCoins = 60001;
/// An activity's prize that the lobby shows as the player comes back to it.
inline constexpr int loginAward = 70001;
/// What ends or stops a session, over every dialog: logged in elsewhere, the connection lost.
inline constexpr int sessionNotice = 1000000;
inline constexpr int oneButtonTip = 1000001;
/// The feedback form opened from the bank's password screen, over the one-button tips.
inline constexpr int bankFeedback = 1111111;
/// Choosing where to share, over everything but the tips.
inline constexpr int shareEntry = 10000000;
inline constexpr int floatTip = 100000000;
inline constexpr int toast = 100000001;

} // namespace zOrder

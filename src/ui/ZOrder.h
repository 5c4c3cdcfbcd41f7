#pragma once

/// Where things lie on the running scene.
namespace zOrder {
/// What a button of the lobby opens: its dialogs and the activity center.
inline constexpr int lobbyDialog = 500;
/// What asks the player over those: an invitation, a blind offered.
inline constexpr int invitation = 6000;
/// The table's menu and its chat panel, over the table.
inline constexpr int tablePanel = 300;
/// A round's end at the classic table: the figure of the knock, then the report.
inline constexpr int roundEnd = 390;
/// What pops over the table: a win or a loss, the new-ways report, the missed round's offer.
inline constexpr int tablePopup = 1000;
/// The notice that a robot plays for the player, over any report.
inline constexpr int robotNotice = 9000;
inline constexpr int dialog = 10000;
inline constexpr int loading = 10100;
inline constexpr int oneButtonTip = 1000001;
inline constexpr int floatTip = 100000000;
inline constexpr int toast = 100000001;
} // namespace zOrder

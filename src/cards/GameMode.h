#pragma once

/// The two kinds of table.
enum class GAME_MODE { Classic, NewWays };

/// Where a card taken at the new-ways table came from: the draw pile or the discard pile.
enum class DIG_STATUS { Dig, Pick };

/// What the new-ways hand tray offers: a tap on a pile, DISCARD, or KNOCK and PASS.
enum class BUTTON_TYPE { Draw, Discard, Knock };

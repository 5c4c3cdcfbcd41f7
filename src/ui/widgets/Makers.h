#pragma once

#include "ui/widgets/ButtonEx.h"

/// The colours of text that many screens share.
namespace ink {
inline constexpr engine::Color body{75, 70, 50}, brown{125, 82, 58}, caption{236, 247, 239};
} // namespace ink

/// A label in the local font.
engine::Label* makeLabel(std::string text, float fontSize, engine::Color color = engine::colors::white,
                         engine::Align align = engine::Align::Left);
/// The same, as wide as `width`, with as many lines as it takes.
engine::Label* makeWrappedLabel(std::string text, float fontSize, engine::Color color, float width,
                                engine::Align align = engine::Align::Left);

/// The pictures of a button that can be made any size.
struct ButtonSkin {
    const char* normal;
    const char* pressed;
    const char* disabled;
    engine::Rect insets;
};

namespace skins {
inline constexpr ButtonSkin green{"bt_bg_1.png", "bt_bg_1_s.png", "bt_bg_1_d.png", {35, 0, 7, 64}};
/// Green while disabled too, so that it does not flash grey as its dialog opens and closes.
inline constexpr ButtonSkin dialog{green.normal, green.pressed, green.pressed, green.insets};
inline constexpr ButtonSkin yellow{"bt_bg_1_yellow.png", "bt_bg_1_yellow_s.png", green.disabled, green.insets};
inline constexpr ButtonSkin smallGreen{"bt_bg_3_green.png", "bt_bg_3_green_s.png", "bt_bg_3_d.png", {35, 0, 7, 54}};
} // namespace skins

struct ButtonStyle {
    engine::Size size;
    float fontSize = 28;
    ButtonSkin skin = skins::green;
    engine::Color color = ink::caption;
    /// When above 0, the button grows until it is this much wider than its caption. Otherwise a long caption shrinks.
    float padding = 0;
};

/// A button with a caption, its `title()`, on all three looks.
///     panel->add(makeButton(tr("common.ok"), {.size = {200, 64}}, [this] { destroy(); }), {.at = {260, 54}});
ButtonEx* makeButton(std::string caption, const ButtonStyle& style, ClickCallback onClick = {});

/// The round button for a dialog's corner, named "close". It is twice as large as it looks.
ButtonEx* makeCloseButton(ClickCallback onClick);

/// The background of a list's row, lighter at even indexes.
engine::NineSlice* makeRowStripe(std::size_t index, engine::Size size);
/// For restriping a row that has moved: `stripe->swapPicture(rowStripePicture(index))`.
std::string rowStripePicture(std::size_t index);

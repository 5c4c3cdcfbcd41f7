/*
 * Builds the two-layer panel, a rim picture with a sheet inset by 11 on every side, and the thin
 * line that separates its rows.
 */
#include "game/extras/TablePanel.h"

using namespace engine;

Layout* makeTablePanel(Size size) {
    constexpr float kRim = 11;
    auto* panel = create<Layout>(size);
    panel->setBackground("table_menu_bk1.png", {50, 50, 32, 32});
    panel->add(create<NineSlice>("table_menu_bk2.png", size - Size(kRim, kRim) * 2, Rect{30, 30, 6, 6}),
               {.at = size.center()});
    panel->setTouchEnabled(true);
    return panel;
}

Node* makeTableSeparator(float width) {
    return create<NineSlice>("fengexian.png", Size{width, 2});
}

/*
 * Builds a rank row as a button and fills it with a player. init sets the button's look and size,
 * then CreateLayout creates the child nodes and stores them in the members shared with
 * RankEntryView. setItemDate writes into those nodes, so it must come after init, and it can be
 * called again to show another player.
 */
#include "hall/rank/FameListViewItem.h"

#include "ui/ZOrder.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kTextX = 156;
constexpr float kMiddle = kPlayerRowHeight / 2;
/// Keeps the name clear of the state's text.
constexpr float kStateHalfWidth = 55;

} // namespace

bool FameListViewItem::init(const std::string& background, float width) {
    Button::init("setting_bg1normal.png", "setting_bg1sel.png", "setting_bg1normal.png");
    setNineSlice();
    setSize({width, kPlayerRowHeight});
    setOnClick([this] { CreateWizardFriendInfo(*this, zOrder::rankRowCard); });
    // The background is created with size(), so setSize has to run first.
    normalLook()->add(create<NineSlice>(background, size()), {.at = size().center()});
    CreateLayout();
    return true;
}

void FameListViewItem::CreateLayout() {
    m_rankIcon = add(create<Sprite>("fame_rank_bg.png"), {.at = {38, kMiddle}, .name = "rank"});
    m_head = add(create<PlayerHead>(60.f), {.at = {106, kMiddle}});
    m_head->addFrame("head_bottom.png", {10, 10, 2, 2}, 2);
    m_nameLabel =
        add(makeLabel("", 28, kPlayerNameInk), {.at = {kTextX, kMiddle}, .anchor = anchor::bottomLeft, .name = "name"});
    m_fame = add(makeAmount("fame_item_gold_icon.png", 24),
                 {.at = {kTextX, kMiddle - 5}, .anchor = anchor::topLeft, .name = "fame"});
    m_stateLabel = add(makeLabel("", 24), {.at = {(width() + 430) / 2, kMiddle}, .name = "state"});
}

void FameListViewItem::setItemDate(const WorldRankFamous& entry) {
    // The name may reach from kTextX to 55 short of the state label's position. In a row 770 wide
    // that position is (770 + 430) / 2 = 600, which leaves 600 - 55 - 156 = 389.
    showEntry(entry, static_cast<int>(m_stateLabel->position().x - kStateHalfWidth - kTextX));
    setRankIcon(entry.rank);
}

void FameListViewItem::setRankIcon(int rank) {
    constexpr const char* kMedals[] = {"fame_glod.png", "fame_silver.png", "fame_bronze.png"};
    const bool hasMedal = rank >= 1 && rank <= std::ssize(kMedals);
    // Drops the number left by an earlier entry, which would otherwise show on top of a medal or a
    // new number.
    m_rankIcon->removeAllChildren();
    m_rankIcon->setPicture(hasMedal ? kMedals[rank - 1] : "fame_rank_normal_bg.png");
    if (!hasMedal)
        m_rankIcon->add(makeLabel(std::to_string(rank), 24), {.at = m_rankIcon->size().center()});
}

/*
 * Fills and opens the detail page of the round report. fillDetailBox writes one player's scores
 * and cards into the box of a given colour. Opening has two stages: showTheDetailReport puts the
 * page in its folded layout, hides the content and plays the timeline, then a timer calls
 * unfoldDetailPage, which spreads the frames and fades the content in. Both stages look nodes up
 * by the same names, so a renamed node has to change in both.
 */
#include "app/Language.h"
#include "app/StringUtils.h"
#include "cards/SlientCardCombination.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/report/FinalReportView.h"
#include "game/table/TableTimes.h"
#include "game/widgets/CheckedCard.h"
#include "ui/widgets/Scale9SpriteScaleTo.h"

using namespace engine;

namespace {

// A row starts at x 40, its last card stands no further right than 424, and 44 is the widest step
// between cards.
constexpr float kFirstX = 40;
constexpr float kLastX = 424;
constexpr float kStep = 44;

/// The nodes that carry the four frames, and their places with the page folded and open.
struct Corner {
    const char* node;
    Vec2 folded;
    Vec2 open;
};

constexpr Corner kCorners[] = {{"Node_1", {187, 251}, {41, 44}},
                               {"Node_2", {187, 466}, {41, 588}},
                               {"Node_3", {778, 258}, {915, 44}},
                               {"Node_4", {780, 463}, {920, 588}}};

// Keyed by the score flags of detailAccountInfo::scoreItems. A flag with no entry, such as 1024,
// is not drawn.
const std::map<std::uint16_t, const char*> kItemPictures = {{2, "fire_normal.png"},
                                                            {4, "fire_jqk.png"},
                                                            {8, "fire_a.png"},
                                                            {16, "knock_eat_normal.png"},
                                                            {32, "knock_eat_jqk.png"},
                                                            {64, "knock_eat_a.png"},
                                                            {128, "knock_fish.png"},
                                                            {256, "knock_noeat_normal.png"},
                                                            {512, "knock_noeat_straightflush.png"},
                                                            {2048, "knock_a.png"},
                                                            {4096, "knock_jqk.png"},
                                                            {8192, "knock_normal.png"}};

/// The cards of the pack among them, each once and in point order, which also bounds the meld search.
PokerCards soundCards(PokerCards cards) {
    std::erase_if(cards, [](const PokerCard& card) { return !card.isValid(); });
    // std::unique drops only equal neighbours, so the sort has to come before it.
    std::ranges::sort(cards, inPointOrder);
    cards.erase(std::unique(cards.begin(), cards.end()), cards.end());
    return cards;
}

/// A long row overlaps, to stay within its box.
void addCardRow(Node& box, const PokerCards& cards, float y) {
    // Up to 9 cards keep the step of 44, the ninth landing at 392; 13 cards get 384 / 12 = 32, the
    // last at 424. The signed size minus one is -1 for an empty row, and the max keeps the divisor
    // at 1 there and for a single card.
    const float step = std::min(kStep, (kLastX - kFirstX) / std::max<float>(1, std::ssize(cards) - 1));
    for (int i = 0; const PokerCard& card : cards)
        box.add(create<CheckedCard>(card), {.at = {kFirstX + step * i++, y}});
}

Node* makeScoreItem(const std::string& picture, int score) {
    // Zero is no gain: it prints as a plain 0 in the second colour. A loss brings its own minus
    // sign.
    const bool isGain = score >= 1;
    auto* item = create<Sprite>(picture);
    item->add(create<Label>(fmt::format("{}{}", isGain ? "+" : "", score), Language::instance().getAlphaBoldFont(), 16,
                            isGain ? Color(251, 208, 58) : Color(100, 227, 106)),
              {.at = {item->width() / 2, 8}});
    return item;
}

void addScoreItems(Node& box, const std::map<std::uint16_t, std::int16_t>& items) {
    auto* strip = box.add(create<ScrollView>(Size(430, 60), ScrollView::Direction::Horizontal), {.at = {15, 10}});
    strip->setBounce(true);
    if (items.size() >= 7)
        strip->setContentSize({70 * items.size() + 9, 60});
    // The index grows only for an item with a picture, so an unknown flag leaves no gap.
    for (int i = 0; const auto& [flag, score] : items)
        if (const auto picture = kItemPictures.find(flag); picture != kItemPictures.end())
            strip->content()->add(makeScoreItem(picture->second, score), {.at = {kFirstX + kStep * i++, 30}});
}

} // namespace

void FinalReportView::fillDetailBox(const std::string& color, const ReportLine& line, const UserInfo& player) {
    const detailAccountInfo& detail = line.detail;
    Node& box = *m_detailPage->require("Image_" + color);
    box.require<Sprite>("img_rank_" + color)->setPicture(rankPicture(line.base.rank, "small"));
    // Every box has the children's names of the yellow one.
    for (const char* label : {"TextNameBack_yellow_0", "TextName_yellow_0"})
        box.require<Label>(label)->setText(commUserNameToShort(player.name, 30, 240));
    box.require<Label>("TextName_yellow_0_0")->setText(std::to_string(line.base.roundScore));
    box.require<Label>("TextScore_yellow_0")->setText(std::to_string(detail.melded.score));
    box.require<Label>("TextScore_yellow_0_0")->setText(std::to_string(detail.held.score));
    box.require<Label>("TextScore_yellow_0_1")->setText(std::to_string(detail.extraScore));

    // soundCards sorts by points, so it must run before the melds are arranged, or its sort would
    // undo them.
    PokerCards melded = soundCards(detail.melded.cards);
    SlientCardCombination::get_sorted_combination_hand_pokers(melded);
    addCardRow(box, melded, 195);
    addCardRow(box, soundCards(detail.held.cards), 115);
    // The score strip and the special card share the bottom of the box, so at most one is drawn.
    // In a silent round the card needs rank 1 and an extra score of at least 1; an invalid card
    // leaves the row empty.
    if (!detail.silent)
        addScoreItems(box, detail.scoreItems);
    else if (line.base.rank == 1 && detail.extraScore >= 1)
        addCardRow(box, soundCards({detail.specialCard}), 40);
}

void FinalReportView::showTheDetailReport() {
    for (const std::string color : kColors) {
        m_detailPage->require("Image_" + color)->setVisible(false);
        m_detailPage->require("ImageView_" + color)->setSize({312, 128});
    }
    m_detailPage->require("Button_3")->setVisible(false);
    // An earlier unfolding leaves the frames at their open places, so they are set back before the
    // timeline plays.
    for (const Corner& corner : kCorners)
        m_detailPage->require(corner.node)->setPosition(corner.folded);
    m_timeline->play(75, 107);
    timers().once("final_detailreport_timer", tableTimes::kReportUnfoldStart, [this] { unfoldDetailPage(); });
}

void FinalReportView::unfoldDetailPage() {
    const auto showAfterwards = [&](const std::string& name) {
        Node* node = m_detailPage->require(name);
        // Set before the sequence runs, so that act::show does not flash the node at full strength
        // ahead of the fade. The delay equals the time the frames take to spread.
        node->setOpacity(0);
        node->run(act::sequence(act::delay(tableTimes::kReportUnfold), act::show(),
                                act::fadeIn(tableTimes::kReportPageFade)));
    };
    m_basePage->run(act::fadeOut(tableTimes::kReportPageFade));
    m_detailPage->setVisible(true);
    for (const Corner& corner : kCorners)
        m_detailPage->require(corner.node)->run(act::moveTo(tableTimes::kReportUnfold, corner.open));
    for (const std::string color : kColors) {
        // Grows from the 312 by 128 set in showTheDetailReport, in step with the moving corners.
        m_detailPage->require("ImageView_" + color)
            ->run(Scale9SpriteScaleTo::create(tableTimes::kReportUnfold, 456, 296));
        showAfterwards("Image_" + color);
    }
    showAfterwards("Button_3");
}

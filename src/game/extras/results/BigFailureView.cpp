/*
 * Shows how a match ended: a plate with a row for either side, the player's own score, a title
 * belt, and buttons to play again or go back. init builds the parts, and show must come after it,
 * since it puts the dialog on the running scene and moves those parts in with animateOpening.
 * theme supplies the pictures, the sound and the order of the rows, so the same code serves
 * victory and defeat. A press on a button removes the dialog and raises a table event.
 */
#include "game/extras/results/BigFailureView.h"

#include "app/Format.h"
#include "app/Language.h"
#include "app/StringUtils.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleEmitter.h"
#include "game/extras/results/Ornaments.h"
#include "game/table/TableEvents.h"
#include "ui/ZOrder.h"
#include "ui/widgets/ButtonEx.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr Size kPlate{592, 276};
constexpr Size kButton{200, 74};
constexpr Size kRow{580, 41};
constexpr int kRowFontSize = 24;
constexpr int kDialogTag = 9201;

/// A place in the dialog layer, on its centre line, counted from the top of the buttons.
Vec2 aboveButtons(float height) {
    return {kPlate.width / 2, kButton.height + height};
}

std::string digitsOf(std::int64_t amount) {
    // Cuts the sign off as text, -1500 to 1500, which also works for the lowest number, whose
    // positive counterpart would not fit.
    return std::to_string(amount).substr(amount < 0);
}

std::string amountText(std::int64_t amount) {
    return convertAmount2StrTran(digitsOf(amount), 2) + (amount > 0 ? "+" : amount < 0 ? "-" : "");
}

Node* makeFlagScore(int count, bool failure) {
    auto* row = create<Node>();
    float x = 1;
    for (const char digit : digitsOf(count)) {
        const auto* sprite =
            row->add(create<Sprite>(fmt::format("{}{}.png", failure ? "room_failure_" : "room_victory_", digit)),
                     {.at = {x, 0}, .anchor = anchor::bottomLeft});
        x += sprite->width() - 3;
        // The node needs a size so that it can be centred on the flag.
        row->setSize({row->width() + sprite->width(), std::max(row->height(), sprite->height())});
    }
    return row;
}

Node* makeScore(std::int64_t result) {
    const std::string prefix = result > 0 ? "big_win_layer_" : "big_failure_layer_";
    const float slot = picture("big_win_layer_0.png").size().width + 2;
    auto* score = create<Node>();
    float x = score->add(create<Sprite>("message_system_icon.png"), {.anchor = anchor::left})->width() + 4;
    // std::exchange places the digit at the old x and moves x on: from 40 with a slot of 30,
    // digits stand at 40, 70 and 100.
    for (const char digit : digitsOf(result))
        score->add(create<Sprite>(prefix + digit + ".png"),
                   {.at = {std::exchange(x, x + slot), 0}, .anchor = anchor::left});
    x += score
             ->add(create<Sprite>(prefix + (result > 0 ? "plus.png" : "minus.png")),
                   {.at = {x, 0}, .anchor = anchor::left})
             ->width();
    // The height is 0 because the pictures are centred on y = 0, so anchoring the node by its
    // centre centres them too.
    score->setSize({x, 0});
    return score;
}

} // namespace

BigFailureView::Theme BigFailureView::theme() const {
    // The values go by position. The closing bool is winnersOnTop, so here the losers take the
    // upper row.
    return {"room_failure_back.png",      "room_failure_hilight.png",
            "room_failure_title.png",     "room_failure_light.png",
            "room_failure_covas.png",     "room_failure_title_lb.png",
            "room_failure_close.png",     "room_failure_close_2.png",
            "audio/ani_matchFailure.ogg", false};
}

BigFailureView::Theme BigWinView::theme() const {
    return {"room_common_dlg_back.png", "room_common_dlg_hilight.png",
            "room_vict_title.png",      "room_vict_light.png",
            "room_vict_canvas.png",     "room_vict_title_lb.png",
            "room_victory_close.png",   "room_victory_close_2.png",
            "audio/ani_matchWin.ogg",   true};
}

bool BigFailureView::init(const MatchOutcome& outcome) {
    if (!ModelColorDlgBase::init())
        return false;
    Node* holder = getContainer();
    // The height is 276 + 74 + 10 = 360. The plate, centred at 74 + 148 = 222, covers 84 to 360,
    // and the buttons take the lowest 74.
    holder->setSize({kPlate.width, kPlate.height + kButton.height + 10});
    const Vec2 middle = holder->size().center();
    // As large as the holder and centred in it, so aboveButtons gives the same place in both, and
    // scaling grows from the middle.
    m_dialogLayer =
        holder->add(create<Node>(), {.at = middle, .anchor = anchor::center, .size = holder->size(), .z = 3});
    makeDialogLayer(outcome);
    m_score = holder->add(makeScore(outcome.ownResult), {.at = aboveButtons(180), .anchor = anchor::center, .z = 4});
    m_light = holder->add(makeRayLight(theme().ray), {.at = middle, .z = 2});
    m_belt = holder->add(makeBelt(), {.at = aboveButtons(270), .z = 7});
    // Placed 80 above the belt because the opening drops it by 60 in all, to rest 20 above.
    m_titleTag = holder->add(create<Sprite>(theme().titleTag), {.at = aboveButtons(270 + 80), .z = 8});
    holder->add(create<ParticleEmitter>("table/youlilizi/youli_0_0_0.plist"), {.at = middle, .z = 1});
    return true;
}

void BigFailureView::makeDialogLayer(const MatchOutcome& outcome) {
    const Theme look = theme();
    m_dialogLayer->add(makeTitledPlate(kPlate, look.back, look.highlight, look.titleBar),
                       {.at = aboveButtons(148), .z = 1});
    const Placement upper{.at = aboveButtons(120), .z = 3};
    const Placement lower{.at = aboveButtons(58), .z = 3};
    m_losersRow = m_dialogLayer->add(makeSideRow(outcome.losers, true), look.winnersOnTop ? lower : upper);
    m_dialogLayer->add(makeSideRow(outcome.winners, false), look.winnersOnTop ? upper : lower);
    makeButtons();
}

void BigFailureView::makeButtons() {
    m_againButton =
        m_dialogLayer->add(makeButton(tr("room.room_check_bt_again")), {.at = {148, kButton.height / 2}, .z = 4});
    m_goBackButton =
        m_dialogLayer->add(makeButton(tr("room.room_check_bt_goback")), {.at = {444, kButton.height / 2}, .z = 4});
    m_closeButton = m_dialogLayer->add(create<ButtonEx>(theme().close, theme().closePressed),
                                       {.at = {0, m_dialogLayer->height()}, .z = 10, .name = "close"});
    answerWith(m_againButton, TableEvent::kReportAgain);
    answerWith(m_goBackButton, TableEvent::kReportGoBack);
    answerWith(m_closeButton, TableEvent::kReportGoBack);
}

ButtonEx* BigFailureView::makeButton(const std::string& text) {
    auto* button = create<ButtonEx>("room_check_bt_bk.png", "room_check_bt_bk_2.png");
    button->setNineSlice({16, 0, 4, 74});
    button->setSize(kButton);
    button->add(create<Label>(text, localFont(), 28, Color(223, 199, 131)), {.at = kButton.center() + Vec2(0, 5)});
    // The same highlight serves two opposite corners, turned by 180 for the lower right. The
    // pressed picture takes the opposite anchor and the opposite turn, which cancel out, so it
    // covers the same corner.
    for (const auto& [at, turn] : {std::pair{Vec2(192, 10), 180}, {Vec2(8, 69), 0}}) {
        button->normalLook()
            ->add(create<Sprite>("room_check_bt_bk_hi.png"), {.at = at, .anchor = anchor::topLeft})
            ->setRotation(turn);
        button->pressedLook()
            ->add(create<Sprite>("room_check_bt_bkhi_2.png"), {.at = at, .anchor = anchor::bottomRight})
            ->setRotation(180 - turn);
    }
    return button;
}

void BigFailureView::answerWith(ButtonEx* button, Event<> event) {
    button->setCallBack([this, event] {
        destroy();
        events().raise(event);
    });
}

Node* BigFailureView::makeSideRow(const MatchOutcome::Side& side, bool lost) {
    using Pair = std::array<float, 2>;
    // Right edges of the texts, with index 0 on the right. Names have room for 116 and amounts for
    // 66: the first loser's name spans 342.2 to 458.2 and the amount 264.6 to 330.6. The winners'
    // row is the same, moved by 17.4.
    const Pair nameX = lost ? Pair{458.2, 203} : Pair{475.6, 220.4};
    const Pair amountX = lost ? Pair{330.6, 69.6} : Pair{348, 87};
    auto* row =
        create<NineSlice>(lost ? "room_failure_info_back.png" : "room_vict_info_back.png", kRow, Rect(4, 0, 4, 41));
    const auto addText = [&](const std::string& text, float x, float room) {
        const TextStyle style{.font = Language::instance().getAlphaFont(), .size = kRowFontSize, .fitWidth = room};
        row->add(create<Label>(text, style, lost ? Color(91, 57, 29) : Color(236, 64, 18)),
                 {.at = {x, kRow.height / 2}, .anchor = anchor::right});
    };
    // A side must have names and amounts for both places.
    for (const int i : {0, 1}) {
        addText(longStringFormatShort(side.names[i], kRowFontSize, 116), nameX[i], 116);
        addText(amountText(side.amounts[i]), amountX[i], 66);
    }
    auto* flag = row->add(create<Sprite>(lost ? "room_failure_flag.png" : "room_vict_flag.png"),
                          {.at = {lost ? 527.8f : 522, kRow.height}, .anchor = anchor::top, .z = 3});
    flag->add(makeFlagScore(side.count, lost), {.at = flag->size().center() + Vec2(0, 5), .anchor = anchor::center});
    m_flags.push_back(flag);
    return row;
}

Node* BigFailureView::makeBelt() const {
    auto* belt = create<Node>();
    // Two halves from one picture, the right one mirrored, meet at x = 0, so the node's position
    // is the middle of the belt.
    belt->add(create<Sprite>(theme().belt), {.anchor = anchor::right});
    belt->add(create<Sprite>(theme().belt), {.anchor = anchor::left})->setFlippedX(true);
    return belt;
}

bool BigFailureView::markEscape(int index) {
    // The index is the loser's place in makeSideRow. 0.79 * 580 = 458.2 and 0.35 * 580 = 203 are
    // the right edges of the names, and the mark stands 5 beyond. Other values add nothing.
    if (index == 0 || index == 1)
        m_losersRow->add(create<Sprite>("escape_flag.png"),
                         {.at = kRow.at({index == 0 ? 0.79 : 0.35, 0.5}) + Vec2(5, 0), .anchor = anchor::left});
    return true;
}

void BigFailureView::show() {
    runningScene()->add(this, {.z = zOrder::tablePopup, .tag = kDialogTag, .name = "GPOPROOM"});
    animateOpening();
    audio().playEffect(theme().sound);
}

void BigFailureView::animateOpening() {
    // A part that has to wait is hidden until its turn. The act:: is needed because a plain show
    // would find the member function.
    const auto enter = [](Node* node, float wait, Vec2 scale, ActionPtr then) {
        node->setVisible(wait == 0);
        node->setScale(scale.x, scale.y);
        node->run(sequence(delay(wait), act::show(), std::move(then)));
    };
    const Vec2 tiny(0.1, 0.1);
    enter(m_dialogLayer, 0, tiny, sequence(scaleTo(0.3f, 1.2f), scaleTo(0.233f, 1)));
    // Only the fan turns: it opens in 0.3 seconds, turns by 250 degrees over the next 10 and then
    // rests.
    enter(m_light->child(kRayFanTag), 0, tiny, sequence(spawn(scaleTo(0.3f, 1), rotateBy(0.3f, 7)), rotateBy(10, 250)));
    for (ButtonEx* button : {m_againButton, m_goBackButton})
        button->run(sequence(delay(0.3f), moveBy(0.233f, {0, -20})));

    // The score is no child of the layer, yet has to move as if it were scaled with it. The lift
    // is 74 high: at scale 0.1 that is 7.4, hence 90 percent back, and at 1.2 it is 88.8, hence a
    // rise of 1.1 * 74 = 81.4.
    const Vec2 lift = m_score->position() - m_dialogLayer->position();
    m_score->setPosition(m_score->position() - lift * 0.9f);
    enter(m_score, 0, tiny,
          sequence(spawn(scaleTo(0.3f, 1.2f), moveBy(0.3f, lift * 1.1f)), scaleTo(0.1f, 1.819f),
                   spawn(scaleTo(0.1f, 1), moveBy(0.1f, {0, -8}))));
    enter(m_belt, 0.3f, {0.016, 0.1},
          sequence(scaleTo(0.067f, 0.043f, 1.819f), scaleTo(0.183f, 1.26f, 0.815f), scaleTo(0.1f, 1)));
    enter(m_titleTag, 0.583f, {1, 1.27},
          sequence(moveBy(0.15f, {0, -60}), moveBy(0.083f, {0, 20}), moveBy(0.083f, {0, -20})));
    // Cleared beforehand so that fadeIn starts from nothing.
    m_closeButton->setOpacity(0);
    enter(m_closeButton, 0.75f, {1, 1}, fadeIn(0.25f));
    for (Node* flag : m_flags)
        enter(flag, 0.917f, {1, 0.1}, sequence(scaleTo(0.117f, 1, 1.25f), scaleTo(0.117f, 1)));
}

void BigFailureView::destroy() {
    // Disabled first, so that no further press raises a second event.
    for (Widget* button : {m_againButton, m_goBackButton, m_closeButton})
        button->setEnabled(false);
    removeFromParent();
}

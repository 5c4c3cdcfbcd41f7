/*
 * Drives one player's box: identity, score, card backs, turn ring, marks, alarm and gift button.
 * init() looks the parts up in the layout once, and later calls change or animate them. Position 0
 * is the current user's box, which enters without sliding and is the one with turn warning sounds.
 * Calls often interrupt a running animation, so methods stop old actions and restore position or
 * opacity before starting new ones. show(), hide() and moveToTheLeft() return their animation's
 * length, so that a caller can time its next step.
 */
#include "game/table/SeatView.h"

#include "app/Format.h"
#include "app/ImageHelper.h"
#include "app/PlayAudioHelper.h"
#include "app/bridge/DeviceBridge.h"
#include "data/CurrentUser.h"
#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "game/extras/ChatView.h"
#include "game/table/TableEffects.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "hall/share/ShareHelper.h"
#include "ui/widgets/ActionHelp.h"
#include "ui/widgets/ButtonEx.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// Where a player comes from and goes to, from the seat's home.
constexpr Vec2 kDoorway{0, 10};
constexpr float kGiftSide = 52;
/// With so few cards a player may be about to knock.
constexpr int kWarningHandCount = 3;

// May interrupt fadeOff(), hence the opacity is set back to full. The last scale step ends at 1
// whatever size the mark started from.
void popIn(Node& mark) {
    mark.stopAllActions();
    mark.setVisible(true);
    mark.setOpacity(255);
    mark.run(act::sequence(act::scaleTo(tableTimes::kMarkPop, 1.3f), act::scaleTo(tableTimes::kMarkSettle, 1)));
}

void fadeOff(Node& mark) {
    mark.stopAllActions();
    // The zero-length fade-in restores the opacity once the mark is hidden, so that simply making
    // it visible works later.
    mark.run(act::sequence(act::fadeOut(tableTimes::kMarkFade), act::hide(), act::fadeIn(0)));
}

// The step shrinks as the hand grows, to keep the row short: the last of 9 cards sits at 20 + 8 *
// 7 = 76, the last of 20 at 20 + 19 * 3 = 77.
Vec2 cardBackSlot(int index, int count) {
    const int step = count <= 9 ? 7 : count <= 19 ? 5 : 3;
    return {20 + index * step, 25};
}

} // namespace

SeatView::SeatView(int position, Node* layout) : BaseView(layout), m_position(position) {
    init();
}

// Defaulted here, where ChatView.h is included, because the unique_ptr needs the complete type to
// delete it.
SeatView::~SeatView() = default;

void SeatView::init() {
    // Taken before anything moves the node; show() and hide() measure from it.
    m_home = m_node->position();
    m_headButton = m_node->require<Widget>("HeadBtn");
    m_headImage = m_node->require<Sprite>("HeadImg");
    m_nameText = m_node->require<Label>("NameText");
    m_scoreText = m_node->require<Label>("ScoreText");
    m_chipsText = m_node->require<Label>("Text_chips");
    m_cardPanel = m_node->require("card_panel");
    m_robotMark = m_node->require("robot_panel");
    m_readyMark = m_node->require("ready_panel");
    m_quickMark = m_node->require("start_easy");
    m_scoreText->setText("0");
    m_chipsText->setText("0");
    m_readyMark->setVisible(false);
    m_quickMark->setVisible(false);

    m_ring =
        m_headButton->add(create<Progress>("room_timeProcess.png"), {.at = m_headButton->size().center(), .tag = 100});
    m_ring->setColor(colors::green);
    m_ring->setReversed(true);
    m_ring->setPercent(100);

    m_chatView = std::make_unique<ChatView>(m_node->require("chat_panel"), m_position);
    m_chatView->view()->setZ(3);

    // Status and player are read at the press, so the handler stays right when the box changes
    // hands.
    m_headButton->setOnClick([this] {
        if (m_status != SeatStatus::Empty)
            events().raise(TableEvent::kPlayerInfo, m_player.userId);
    });
    // Last, because it works on the ring and the other parts found above.
    reset();
}

float SeatView::show() {
    BaseView::show();
    // Also drops the end of a hide() still under way, which would otherwise make the box vanish
    // under its new player.
    m_node->stopAllActions();
    // Set outright, since an interrupted departure or shift may have left the node away from home.
    m_node->setPosition(m_position == 0 ? m_home : m_home + kDoorway);
    m_node->setOpacity(0);
    m_node->run(act::spawn(act::fadeIn(tableTimes::kSeatShow),
                           m_position == 0 ? nullptr : act::moveTo(tableTimes::kSeatShow, m_home)));
    if (m_inviteButton)
        m_inviteButton->setVisible(false);
    return tableTimes::kSeatShow;
}

float SeatView::hide() {
    hideProgress();
    hideReady();
    hideQuick();
    hideTimer();
    // Status and id are captured now: the action runs after the fade, when onPlayerStandUP() has
    // already set the box to Empty.
    const auto leave = [this, wasPlaying = m_status == SeatStatus::Playing, userId = m_player.userId] {
        BaseView::hide();
        if (wasPlaying)
            events().raise(TableEvent::kPlayerQuitRound, userId);
        if (m_inviteButton)
            m_inviteButton->setVisible(true);
    };
    m_node->stopAllActions();
    m_node->run(act::sequence(
        act::spawn(act::moveTo(tableTimes::kSeatHide, m_home + kDoorway), act::fadeOut(tableTimes::kSeatHide)),
        act::call(leave)));
    return tableTimes::kSeatHide;
}

// Making the gift button anew puts the default picture back in place of the last player's gift.
void SeatView::reset() {
    clear();
    initGiftStoreButton();
}

// Stopping the ring's actions also cancels warning sounds still to come. The card backs are hidden
// with their panel but stay in m_cardBacks, and the score value is kept.
void SeatView::clear() {
    m_node->stopAllActions();
    m_ring->stopAllActions();
    for (Node* part : std::initializer_list<Node*>{m_ring, m_scoreText, m_robotMark, m_cardPanel})
        part->setVisible(false);
}

// A negative distance moves right. The home position does not change, so the next show() undoes
// the shift. The time is returned even for a distance of 0.
float SeatView::moveToTheLeft(float distance) {
    if (distance != 0)
        m_node->run(act::moveBy(tableTimes::kSeatShift, {-distance, 0}));
    return tableTimes::kSeatShift;
}

void SeatView::updateInfo(const UserInfo& player) {
    m_player = player;
    m_node->setVisible(true);
    m_nameText->setText(commUserNameToShort(player.name, 24, 110));
    m_chipsText->setText(convertAmount2StrTrim(player.chips));
    m_headImage->setPicture(ImageHelper::standInFrame(player.userId));
    m_headImage->stretchTo({70, 70});
    ImageHelper::instance().updateUserHeadImage(m_headImage, player.imageId, player.userId, player.imageUrl,
                                                [](Sprite* head, bool) {
                                                    head->stretchTo({70, 70});
                                                });
}

void SeatView::initGiftStoreButton() {
    constexpr Size kSize{50, kGiftSide};
    if (m_giftButton)
        m_giftButton->removeFromParent();
    auto* button = create<ButtonEx>();
    button->setCallBack([this] { events().raise(TableEvent::kPlayerGiftStore, m_player); });
    // The button sits on the left edge, except at position 3, where it sits on the right.
    m_giftButton = m_node->add(
        button, {.at = m_node->size().at({m_position == 3 ? 1 : 0, 0.5}), .size = kSize, .name = "GiftBtn"});
    // Fetched again with each new button, since the picture is its child and went with the old
    // one.
    m_giftPicture = button->add(create<Sprite>("gift_1.png"), {.at = kSize.center(), .tag = 1});
    m_giftPicture->stretchTo(kSize);
}

void SeatView::updateGift(const GiftData& gift) {
    loadGiftPicture(m_giftPicture, gift, [](Sprite* picture, bool) { picture->fitInto({kGiftSide, kGiftSide}); });
}

// May never be called, so show() and hide() check the pointer. They keep the button hidden while
// the box is taken.
void SeatView::setInviteBt(Widget* button) {
    m_inviteButton = button;
    button->setOnClick([] {
        LogEventHelper::LogEvent("ClickInviteInTable");
        ShareHelper::createInviteDialog();
    });
}

void SeatView::setScore(int score) {
    // Stores the new score and yields the difference in one step: from 30 to 45 the label reads
    // "+15", from 45 to 25 it reads "-20".
    const int change = score - std::exchange(m_score, score);
    if (change == 0)
        return;
    auto* label =
        create<BitmapLabel>(fmt::format("{:+}", change), change > 0 ? "fonts/point_add.fnt" : "fonts/point_sub.fnt");
    m_node->add(label, {.at = m_scoreText->position(), .z = m_scoreText->z(), .hidden = true});
    using tableTimes::kSeatScoreChangeRise, tableTimes::kSeatScoreSwell;
    // Waits for the score to finish growing, then rises and fades from the same spot.
    label->run(act::sequence(act::delay(kSeatScoreSwell), act::show(),
                             act::spawn(act::moveBy(kSeatScoreChangeRise, {0, 35}), act::fadeOut(kSeatScoreChangeRise)),
                             act::remove()));
    m_scoreText->run(act::sequence(act::scaleTo(kSeatScoreSwell, 1.5f), act::scaleTo(kSeatScoreSwell, 1),
                                   act::call([this] { m_scoreText->setText(std::to_string(m_score)); })));
}

void SeatView::onNewRound() {
    // Set directly, not through setScore(), so no change label floats up for the return to 0.
    m_score = 0;
    m_scoreText->setText("0");
    m_readyMark->setVisible(false);
}

void SeatView::showHandCards() {
    m_cardPanel->setVisible(true);
    m_cardPanel->setOpacity(0);
    m_cardPanel->run(act::fadeIn(tableTimes::kCardPanelShow));
    m_scoreText->setVisible(true);
}

void SeatView::updateHandCards(int count) {
    // A count of 0 or less is ignored, and the cards already shown stay.
    if (count == handCount() || count <= 0)
        return;
    const Vec2 edge = m_cardPanel->size().at(anchor::right);
    // Surplus cards leave from the end of the row, so the rest keep their indices.
    for (; handCount() > count; m_cardBacks.pop_back())
        fadeAway(*m_cardBacks.back(), edge - m_cardBacks.back()->position(), tableTimes::kCardBacks);
    // The remaining cards move too, because the spacing depends on the count: going from 10 cards
    // to 9, the ninth slides from 60 to 76.
    for (int i = 0; i < handCount(); ++i)
        slideCard(*m_cardBacks[i], cardBackSlot(i, count), tableTimes::kCardBacks);
    // New cards come in from the right edge, each above the one before it.
    for (int i = handCount(); i < count; ++i) {
        m_cardBacks.push_back(m_cardPanel->add(create<Sprite>("card_small.png"), {.at = edge, .z = i}));
        fadeInTo(*m_cardBacks.back(), cardBackSlot(i, count), tableTimes::kCardBacks);
    }
    m_cardPanel->require("warning_light")->setVisible(count <= kWarningHandCount);
}

// The elapsed time lets the ring join a turn already under way. Opacity is restored because
// hideProgress() fades the ring out.
void SeatView::active(float total, float elapsed) {
    m_ring->stopAllActions();
    m_ring->setVisible(true);
    m_ring->setOpacity(255);
    m_ring->run(ActionHelp::makeProgressAction(m_ring, total, elapsed));
    if (m_position == 0)
        startWarningSounds(total, elapsed);
}

void SeatView::resetProgress(float total) {
    // active() cancels sounds that are still due, but a countdown already playing has to be
    // stopped here.
    PlayAudioHelper::getInstance().stopCounterTimerAudio();
    active(total, 0);
}

void SeatView::hideProgress() {
    // Must come before the fade, which runs on the same ring and would be stopped with the rest.
    m_ring->stopAllActions();
    m_ring->run(act::fadeOut(tableTimes::kRingFade));
    PlayAudioHelper::getInstance().stopCounterTimerAudio();
}

/// They run on the ring, so that stopping it drops the ones still to come.
void SeatView::startWarningSounds(float total, float elapsed) {
    PlayAudioHelper* audio = &PlayAudioHelper::getInstance();
    // The first warning is due when 3/8 of the time is left. With a total of 16 and 4 elapsed,
    // that is 16 - 4 - 6 = 6 seconds from now. From 10 elapsed onwards the countdown plays at
    // once.
    const float quietSeconds = total - elapsed - total * 3 / 8;
    if (quietSeconds <= 0)
        return audio->playCounterTimerAudio();
    // Each delay counts from the sound before it, not from the start of the turn.
    m_ring->run(
        act::sequence(act::after(quietSeconds, [audio] { audio->playFirstLevelAudio(); }),
                      act::after(tableTimes::kSecondWarningSeconds, [audio] { audio->playSeconLevelAudio(); }),
                      act::after(tableTimes::kCountdownSoundSeconds, [audio] { audio->playCounterTimerAudio(); })));
}

void SeatView::showReady() {
    popIn(*m_readyMark);
}

void SeatView::hideReady() {
    fadeOff(*m_readyMark);
}

void SeatView::showQuick() {
    popIn(*m_quickMark);
}

void SeatView::hideQuick() {
    fadeOff(*m_quickMark);
}

// The alarm is created on first use and kept for later calls. If it cannot be created, the box
// goes without one.
void SeatView::showTimer() {
    if (!m_alarm) {
        m_alarm = m_node->add(create<Armature>("kelvo_naozhong"),
                              {.at = m_quickMark->position(), .z = m_quickMark->z(), .name = "alarm"});
        if (!m_alarm)
            return;
        m_alarm->setOnComplete([this] {
            m_alarm->setVisible(false);
            // The alarm can run out in another player's box too, but only the current user is sent
            // back.
            if (m_player.userId == currentUserId())
                events().raise(TableEvent::kGoBack);
        });
    }
    m_alarm->setVisible(true);
    m_alarm->play("Animation1");
}

void SeatView::hideTimer() {
    // Null until showTimer() has made one; hide() and resetPlayerQuick() call this regardless.
    if (m_alarm) {
        m_alarm->setVisible(false);
        m_alarm->stop();
    }
}

void SeatView::chat(const std::string& text) {
    m_chatView->showChatMsg(text);
}

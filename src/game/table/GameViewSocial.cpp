/*
 * Plays what players send one another at the table: chat, faces, props, friend requests and gifts.
 * Seat numbers go through seatView(), and a seat without a box is skipped. A gift to another seat
 * first flies there as a picture, and PlayerInfoMgr hears of it when the flight ends. A gift
 * without a flight is reported at once.
 */
#include "app/ImageHelper.h"
#include "app/Language.h"
#include "app/PlayAudioHelper.h"
#include "data/PlayerInfoMgr.h"
#include "engine/actions/Actions.h"
#include "game/extras/props/PropsHelper.h"
#include "game/table/GameView.h"
#include "game/table/TableEffects.h"
#include "game/table/TableTimes.h"

using namespace engine;

namespace {

constexpr float kFlightHeight = 50;
/// The longer side of a downloaded gift picture in flight.
constexpr float kFlyingGiftSide = 80;

void handOver(int userId, const GiftData& gift) {
    PlayerInfoMgr::instance().notifyUserLastestGift(userId, gift);
}

} // namespace

void GameView::showChat(int seat, const std::string& text) {
    if (SeatView* box = seatView(seat))
        box->chat(Language::instance().dealWithChatContent(text));
}

void GameView::playCommonFaceAnimation(int seat, int faceId) {
    if (SeatView* box = seatView(seat))
        box->playFaceAnimation(FaceEmotionType::Common, faceId);
}

void GameView::playAdvancedFaceAnimation(int seat, int faceId) {
    if (SeatView* box = seatView(seat))
        box->playFaceAnimation(FaceEmotionType::Advanced, faceId);
}

void GameView::playPropAnimation(int fromSeat, int toSeat, const std::string& propName) {
    const SeatView* from = seatView(fromSeat);
    const SeatView* to = seatView(toSeat);
    if (from && to)
        PropsHelper::getInstance().runAnimation(propName, from->getPosition(), to->getHeadButtonWorldPosition());
}

// Needs both boxes, as the flight takes its two ends from them.
void GameView::playAddFriendAnimation(int fromSeat, int toSeat) {
    const SeatView* from = seatView(fromSeat);
    const SeatView* to = seatView(toSeat);
    if (!from || !to)
        return;
    auto* letter = add(create<Sprite>("mail.png"), {.at = from->getPosition(), .z = 600});
    // Starts invisible so that the fade-in has something to do.
    letter->setOpacity(0);
    using tableTimes::kLetterFlight;
    // The letter appears, then jumps, turns once and fades together over the same time, and
    // finally removes itself, so nobody has to keep a pointer to it.
    letter->run(act::sequence(act::fadeIn(tableTimes::kLetterShow),
                              act::spawn(act::sineOut(act::jumpTo(kLetterFlight, to->getPosition(), kFlightHeight, 1)),
                                         act::rotateBy(kLetterFlight, 360), act::fadeTo(kLetterFlight, 50)),
                              act::remove()));
}

// From seat 2 to {2, 3}, seat 3 gets a flight while seat 2 is handed the gift directly. When the
// sender has no box, there is nowhere to fly from and the receivers are handed it directly too.
void GameView::onPlayerPresentGift(int fromSeat, const std::vector<int>& toSeats, const GiftData& gift) {
    const SeatView* sender = seatView(fromSeat);
    for (const int seat : toSeats) {
        const SeatView* receiver = seatView(seat);
        if (!receiver)
            continue;
        if (sender && sender != receiver)
            sendGift(*sender, *receiver, gift);
        else
            handOver(receiver->getUserInfo().userId, gift);
    }
}

void GameView::sendGift(const SeatView& sender, const SeatView& receiver, const GiftData& gift) {
    // The picture may arrive later, so the two points and the user id are copied now rather than
    // read from boxes that may have changed hands. The weak pointer lets the callback notice that
    // the table has gone.
    const auto fly = [view = WeakPtr<GameView>(this), from = sender.getPosition(),
                      to = receiver.getHeadButtonWorldPosition(), userId = receiver.getUserInfo().userId,
                      gift](Sprite* picture, bool found) {
        if (!found || !view || !view->isRunning())
            return;
        // A gift with a picture address is fitted into the flying size; others keep the size of
        // their picture.
        if (!gift.pictureUrl.empty())
            picture->fitInto({kFlyingGiftSide, kFlyingGiftSide});
        // The final call carries its own copies of the id and gift and does not touch the view.
        view->add(picture, {.at = from, .z = 200})
            ->run(act::sequence(act::jumpTo(tableTimes::kGiftFlight, to, kFlightHeight, 1), act::remove(),
                                act::call([userId, gift] { handOver(userId, gift); })));
    };
    loadGiftPicture(create<Sprite>(), gift, fly);
}

void GameView::updateUserGift(int seat, const GiftData& gift) {
    if (SeatView* box = seatView(seat))
        box->updateGift(gift);
}

// The sound depends on the box too: a seat that cannot be resolved stays silent.
void GameView::on_playerLevelUp(int seat) {
    if (SeatView* box = seatView(seat)) {
        box->playLevelUpAnimation();
        PlayAudioHelper::getInstance().playLevelUpAudio();
    }
}

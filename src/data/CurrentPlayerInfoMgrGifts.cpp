/*
 * Keeps the player's gift list in order, up to date and published. Changes are made on a copy of
 * the held list, which is then stored and sent to the listeners through `publishGifts`. A change
 * to the list goes through the sorting `notify_event`, which puts the shown gift first, while the
 * minute timer publishes the list in the order it has.
 */
#include "data/CurrentPlayerInfoMgr.h"
#include "data/PlayerInfoMgr.h"
#include "data/player/PlayerBelongings.h"
#include "data/player/PlayerProfile.h"
#include "net/http/HttpServerMsgHandler.h"

namespace {

constexpr float kGiftTickSeconds = 60;
/// After 30 hours away the held minutes are not worth correcting.
constexpr long kLongAbsenceSeconds = 108000;

// A gift with `timed` at 0 has no end, whatever its minutes say.
bool hasExpired(const GiftData& gift) {
    return gift.timed != 0 && gift.minutesLeft <= 0;
}

std::vector<GiftData> aMinuteLater(std::vector<GiftData> gifts) {
    // Erasing comes before counting down, so a gift that reaches 0 stays in the list for one more
    // round. With 1 minute left it is published with 0 now and removed next time.
    std::erase_if(gifts, hasExpired);
    for (GiftData& gift : gifts)
        if (gift.timed != 0)
            --gift.minutesLeft;
    return gifts;
}

} // namespace

void CurrentPlayerInfoMgr::publishGifts(std::vector<GiftData> gifts) {
    playerBelongings().set_user_gifts(gifts);
    dispatch(UserInfoEvent::Gifts, &CurrentInfoHandler::handle_user_gift_update, gifts);
}

void CurrentPlayerInfoMgr::notify_event(std::vector<GiftData> gifts) {
    if (const auto shown = std::ranges::find(gifts, true, &GiftData::shown); shown != gifts.end())
        std::iter_swap(gifts.begin(), shown);
    // An empty list has no second position to sort from.
    if (!gifts.empty())
        std::stable_sort(gifts.begin() + 1, gifts.end(), SortByGiftPrice);
    publishGifts(std::move(gifts));
}

void CurrentPlayerInfoMgr::on_my_gift_data_change(GiftChange change, const GiftData& gift) {
    std::vector<GiftData> gifts = playerBelongings().get_user_gifts();
    if (change == GiftChange::Added) {
        // At most one gift may be shown, so a new shown gift takes the flag from the others.
        for (GiftData& other : gifts)
            if (gift.shown && other.rowId != gift.rowId)
                other.shown = false;
        gifts.push_back(gift);
    } else {
        std::erase_if(gifts, [&](const GiftData& other) { return other.rowId == gift.rowId; });
    }
    notify_event(std::move(gifts));
}

void CurrentPlayerInfoMgr::on_my_gift_status_update(bool shown, const GiftData& gift) {
    std::vector<GiftData> gifts = playerBelongings().get_user_gifts();
    // Sets the flag on the matching gift and clears it on the rest; with `shown` false no gift
    // keeps it.
    for (GiftData& other : gifts)
        other.shown = shown && other.rowId == gift.rowId;
    if (shown)
        return notify_event(std::move(gifts));
    // `notify_event` leaves the first place out of its sorting for the shown gift. With none
    // shown, the whole list is sorted here and published directly.
    std::ranges::stable_sort(gifts, SortByGiftPrice);
    publishGifts(std::move(gifts));
}

void CurrentPlayerInfoMgr::set_my_gift_schedule() {
    m_timers.every("set_gift_valid", kGiftTickSeconds, [this] {
        const std::vector<GiftData> gifts = playerBelongings().get_user_gifts();
        // Must look before `aMinuteLater` drops the expired gifts, or the end of the shown one
        // would go unnoticed.
        if (std::ranges::any_of(gifts, [](const GiftData& gift) { return gift.shown && hasExpired(gift); }))
            PlayerInfoMgr::instance().notifyUserLastestGift(playerProfile().get_user_id(), {});
        publishGifts(aMinuteLater(gifts));
    });
}

void CurrentPlayerInfoMgr::applicationWillEnterForeground(long secondsAway) {
    // Exactly 108000 seconds still counts as short.
    if (secondsAway > kLongAbsenceSeconds)
        return HttpServerMsgHandler::queryUserGifts(playerProfile().get_user_id());
    publishGifts(aMinuteLater(playerBelongings().get_user_gifts()));
    set_my_gift_schedule();
}

/*
 * Lays out the invitation row from two wrapped labels whose measured heights decide the height of
 * the row, then adds the button that logs the click and starts the invitation.
 */
#include "hall/friends/RequestFriendsItem.h"

#include "app/Format.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "hall/rank/PlayerParts.h"
#include "hall/share/ShareHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr int kUsualAward = 300;

void inviteFriends() {
    LogEventHelper::LogEvent("ClickInviteInFriendList");
    ShareHelper::inviteFriends();
}

} // namespace

bool RequestFriendsItem::init(float width, std::int32_t userId) {
    const float textWidth = width - 314;
    Label* id = makeWrappedLabel(tr("friends.my_request_id", userId), 24, kPlayerNameInk, textWidth);
    m_award = makeWrappedLabel("", 24, {156, 66, 75}, textWidth);
    // Must run after m_award exists and before its height is read below, because the label is
    // created empty.
    setInviteMoney(kUsualAward);
    const float textHeight = id->height() + m_award->height() + 10;
    // Text taller than the usual row stretches it, with 10 points to spare above and below.
    setSize({width, std::max(kPlayerRowHeight, textHeight + 20)});

    const float middle = height() / 2;
    add(makeRowStripe(0, size()), {.at = size().center()});
    add(create<Sprite>("friend_request_normal.png"), {.at = {50, middle}});
    add(id, {.at = {100, middle + textHeight / 2}, .anchor = anchor::topLeft});
    add(m_award, {.at = {100, middle - textHeight / 2}, .anchor = anchor::bottomLeft});
    add(makeButton(tr("friends.request_friends_button_label"), {.size = {142, 64}}, [] { inviteFriends(); }),
        {.at = {width - 20, middle}, .anchor = anchor::right, .name = "invite"});
    return true;
}

// Changes the text alone. The row height and the label positions stay as init worked them out for
// the usual award.
void RequestFriendsItem::setInviteMoney(std::int32_t money) {
    m_award->setText(tr("friends.my_request_award", convertAmount2StrTran(money, 1)));
}

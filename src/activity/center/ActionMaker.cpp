/*
 * Builds the click handler behind an activity's main button. makeAction first sends a claimable
 * activity to the award claim, and otherwise looks its action number up in a fixed table of
 * makers. The makers here hand a small body to handler(), directly or through openWheel(), which
 * binds it to a Context filled at that moment. A click therefore reads the activity as it was when
 * the handler was made, and reaches the center through a weak pointer that may have gone empty by
 * then. What is checked at the click itself is where the user is, lobby or table.
 */
#include "activity/center/ActionMaker.h"

#include "activity/center/ActivityCenterDlg.h"
#include "activity/wheel/WheelDlg.h"
#include "activity/wheel/WheelOfLove2016Dlg.h"
#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/CurrentUser.h"
#include "engine/scene/Director.h"
#include "hall/feedback/FeedBackDlg.h"
#include "hall/friends/FriendDlg.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/lobby/AppointedBlind.h"
#include "hall/lobby/HallEvents.h"
#include "hall/lobby/HallView.h"
#include "hall/messages/MessageDlg.h"
#include "hall/rank/FameDlg.h"
#include "hall/settings/WebDlg.h"
#include "hall/share/ShareHelper.h"
#include "hall/store/StoreDlg.h"
#include "net/http/HttpServerMsgHandler.h"
#include "roomlist/RoomListScene.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/CommShowDlg.h"

using namespace engine;

namespace {

// Added to the z a wheel starts from, so that it lies above the center it was opened from.
constexpr int kAboveCenter = 100;

/// What every handler keeps: the activity as it was when the panel was built, and the center, which it must not keep
/// alive since the center holds the handler.
struct Context {
    // Held by value: a click can come after the center's list has been replaced, and must not read
    // into the old one.
    ActivitData activity;
    WeakPtr<ActivityCenterDlg> center;

    // Takes the center off at once, without the fade of ActivityCenterDlg::playExitAnimation. Does
    // nothing when the center no longer exists, so a handler can call it without a check.
    void closeCenter() const {
        if (center)
            center->removeFromParent();
    }
};

/// A handler of the sender and the context.
template <class Body>
ClickCallback handler(const ActivitData& activity, ActivityCenterDlg* center, Body body) {
    // The Context is built here, when the handler is made, not at the click. The body is copied
    // into the closure, so whatever it captures must stay valid as long as the button does.
    return [context = Context{activity, WeakPtr(center)}, body](Node* sender) { body(context, sender); };
}

// Called first in a handler, so that a second tap on the button does not start the same move
// again. A sender that is null or no Widget fails the cast and is left alone.
void disable(Node* sender) {
    if (auto* button = dynamic_cast<Widget*>(sender))
        button->setEnabled(false);
}

bool isInLobby() {
    return currentUserStatus() == USER_STATUS::Hall;
}

// Shared by the wheel makers, which differ just in the dialog they create. Taking a plain function
// pointer means that make can capture nothing, so the closure may keep it for any length of time.
ClickCallback openWheel(const ActivitData& activity, ActivityCenterDlg* center, WheelDlg* (*make)()) {
    return handler(activity, center, [make](const Context& context, Node*) {
        WheelDlg* wheel = make();
        // Without a wheel the tap ends here, and the center stays as it was.
        if (!wheel)
            return;
        // The center's z says something about the wheel's place only if the center sits directly
        // on the running scene. With the center there at z 500 the wheel gets 600; with the center
        // gone or held by another parent it gets zOrder::dialog + 100.
        const bool onScene = context.center && context.center->parent() == runningScene();
        wheel->setZ((onScene ? context.center->z() : zOrder::dialog) + kAboveCenter);
        wheel->showAndFirstRequestData();
    });
}

} // namespace

ClickCallback ActionMaker::makeAction(int activityId, int second, const ActivitData& activity,
                                      ActivityCenterDlg* center) {
    // Tested before the table, so status 3 with action 3 claims the award and does not open the
    // store.
    if (activity.status == ActivitData::kClaimable)
        return makeActiveAwardAction(activityId, second, activity, center);
    // Built on the first call and shared by later ones. Two action numbers, 1 and 2, lead to the
    // same maker. Numbers in the gaps, such as 7, 8 or 10, find no entry.
    static const std::map<std::int32_t, Maker> kMakers{
        {kPlayNow, &goRoomWithPlaynow},      {kPlayNowToo, &goRoomWithPlaynow},
        {kStore, &makeGoStoreAction},        {kRichRanks, &goBoardAction},
        {kInvite, &makeFeedAction},          {kGiftStore, &makeGoGiftStore},
        {kRoomList, &makeGoRoomAction},      {kMessages, &makeGoSystemMsgClaimAward},
        {kFanPage, &makeShowFanPageBrowser}, {kFeedback, &makeShowFeedBackDlgAction},
        {kAppStore, &goGooglePlayAction},    {kFriends, &goMyFriendsAction},
        {kWebPage, &makeGoWebDlg},           {kAppointedBlind, &makeGoAppointRoomAction},
        {kWheel, &goWheelOfLoveAction},      {kEuro, &goEuroAction},
    };
    // An unknown number from the server is not an error: the caller gets an empty callback, which
    // it has to test for before calling.
    const auto maker = kMakers.find(activity.action);
    return maker == kMakers.end() ? ClickCallback() : maker->second(activityId, second, activity, center);
}

ClickCallback ActionMaker::goRoomWithPlaynow(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context& context, Node* sender) {
        disable(sender);
        context.closeCenter();
        // A user who already sits at a table has the center closed and nothing more, since a
        // play-now there would pull them out of their game.
        if (currentUserStatus() != USER_STATUS::Table)
            events().raise(kPlayNowEvent);
    });
}

ClickCallback ActionMaker::makeGoStoreAction(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context& context, Node* sender) {
        disable(sender);
        StoreDlg* store = StoreDlg::create();
        store->showOnScene();
        // The activity counts the store's tabs from 1, and its last two both mean the history.
        const std::int32_t tab = context.activity.actionParam;
        // Tabs 1, 2, 3 and 4 become 0, 1, 2 and 2. With any other parameter, such as the default
        // 0, no tab is selected here and the store opens on its own choice.
        if (tab >= 1 && tab <= 4)
            store->setTopTabSelect(std::min(tab - 1, 2));
        context.closeCenter();
    });
}

ClickCallback ActionMaker::goBoardAction(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context& context, Node*) {
        auto* ranks = create<FameDlg>();
        // The parameter counts tabs from 1 and the dialog from 0, so 2 selects tab 1.
        ranks->setSelectedTab(context.activity.actionParam - 1);
        // Runs long after the click, when the user follows someone from the ranks to a table, so
        // it holds its own weak pointer and not the handler's context. Until then the center stays
        // open beneath the ranks.
        ranks->traceCallback = [center = context.center](const std::string& gameServer, std::int32_t roomId) {
            if (center)
                center->removeFromParent();
            HallView::goToTable(gameServer, roomId);
        };
        ranks->showOnScene(zOrder::dialog);
    });
}

ClickCallback ActionMaker::makeFeedAction(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context&, Node*) { ShareHelper::inviteFriends(); });
}

ClickCallback ActionMaker::makeGoGiftStore(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context& context, Node*) {
        context.closeCenter();
        // Outside the lobby the tap just closes the center, because this form of the gift store
        // belongs to the hall.
        if (isInLobby())
            GiftStoreDlg::createOfSelfInHall()->showOnScene();
    });
}

ClickCallback ActionMaker::makeGoRoomAction(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context& context, Node* sender) {
        disable(sender);
        // The room list goes on top of the lobby's scene, so it is pushed only from there. The
        // center is closed in either case, and so is not waiting when the user comes back.
        if (isInLobby())
            director().pushScene(create<RoomListScene>(GAME_MODE::Classic));
        context.closeCenter();
    });
}

ClickCallback ActionMaker::makeGoSystemMsgClaimAward(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context& context, Node* sender) {
        disable(sender);
        create<MessageDlg>()->showOnScene(zOrder::dialog);
        context.closeCenter();
    });
}

ClickCallback ActionMaker::makeShowFanPageBrowser(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center,
                   [](const Context&, Node*) { create<FansWebDlg>("")->showOnScene(zOrder::dialog); });
}

ClickCallback ActionMaker::makeShowFeedBackDlgAction(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context&, Node*) { create<FeedBackDlg>()->showOnScene(zOrder::dialog); });
}

ClickCallback ActionMaker::goGooglePlayAction(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context&, Node*) {
        // The addresses are read at the click, so they follow the configuration of that moment and
        // not of the time when the panel was built.
        const ConfigHelpMgr& config = ConfigHelpMgr::getInstance();
        openAppStore(config.get_app_store_web_view_url(), config.get_app_store_url());
    });
}

ClickCallback ActionMaker::goMyFriendsAction(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context&, Node*) { create<FriendDlg>()->showOnScene(zOrder::dialog); });
}

ClickCallback ActionMaker::makeGoWebDlg(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context& context, Node*) {
        // The address is the activity's "just_url", taken from the handler's own copy.
        create<WebDlg>(context.activity.webUrl)->showOnScene(zOrder::dialog);
    });
}

ClickCallback ActionMaker::makeGoAppointRoomAction(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context& context, Node* sender) {
        disable(sender);
        const ActivitData::Blinds& blinds = context.activity.appointed;
        // An activity without a blind (can is -1) is passed on wherever the user is, while one
        // with a blind needs the lobby. At a table, can = 5000 therefore leads nowhere and the
        // center simply closes.
        if (blinds.can == ActivitData::kNoBlind || isInLobby())
            goToAppointedBlind(blinds.can, blinds.small);
        context.closeCenter();
    });
}

ClickCallback ActionMaker::goWheelOfLoveAction(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return openWheel(activity, center, [] { return static_cast<WheelDlg*>(create<WheelDlg>()); });
}

ClickCallback ActionMaker::goWheelOfLove2016Action(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    // The cast fixes the lambda's return type to WheelDlg*, without which it would not convert to
    // the function pointer that openWheel takes.
    return openWheel(activity, center, [] { return static_cast<WheelDlg*>(create<WheelOfLove2016Dlg>()); });
}

ClickCallback ActionMaker::goEuroAction(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context&, Node*) {});
}

ClickCallback ActionMaker::makeGoTipsDlg(int, int, const ActivitData& activity, ActivityCenterDlg* center) {
    return handler(activity, center, [](const Context& context, Node*) {
        // These texts come from the activity's "w" object and stay empty if it had none.
        const ActivityCustomData& texts = context.activity.custom;
        create<CommShowDlg1>(texts.title, texts.con, "", texts.tipsBtnDesc, "")->showOnScene(zOrder::dialog);
    });
}

std::string ActionMaker::getGamehostByRoomID(std::int64_t) {
    return {};
}

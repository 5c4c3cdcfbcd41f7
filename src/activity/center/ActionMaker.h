#pragma once

#include "activity/center/ActivitData.h"
#include "activity/center/CommomAward.h"
#include "ui/widgets/ClickCallback.h"

class ActivityCenterDlg;

/// Turns an activity into what its panel's main button does, which the server chooses per activity, and claims awards.
/// Each handler keeps its own copy of the activity, made when the panel was built.
class ActionMaker {
public:
    /// What the main button's "i" asks for; a claimable award is claimed whatever it says.
    enum Action : std::int32_t {
        kPlayNow = 1,
        kPlayNowToo = 2,
        kStore = 3,
        kRichRanks = 4,
        kInvite = 5,
        kGiftStore = 6,
        kRoomList = 9,
        kMessages = 11,
        kFanPage = 12,
        kFeedback = 13,
        kAppStore = 14,
        kFriends = 15,
        kWebPage = 16,
        kAppointedBlind = 17,
        kWheel = 100,
        kEuro = 108,
    };

    using Maker = ClickCallback (*)(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);

    /// Empty for an action that is not known.
    static ClickCallback makeAction(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    static void makeActiveAwardRequest(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center,
                                       engine::Node* button);

    static ClickCallback makeActiveAwardAction(int activityId, int, const ActivitData& activity,
                                               ActivityCenterDlg* center);
    static ClickCallback goRoomWithPlaynow(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    static ClickCallback makeGoStoreAction(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    static ClickCallback goBoardAction(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    static ClickCallback makeFeedAction(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    static ClickCallback makeGoGiftStore(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    static ClickCallback makeGoRoomAction(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    static ClickCallback makeGoSystemMsgClaimAward(int activityId, int, const ActivitData& activity,
                                                   ActivityCenterDlg* center);
    static ClickCallback makeShowFanPageBrowser(int activityId, int, const ActivitData& activity,
                                                ActivityCenterDlg* center);
    static ClickCallback makeShowFeedBackDlgAction(int activityId, int, const ActivitData& activity,
                                                   ActivityCenterDlg* center);
    static ClickCallback goGooglePlayAction(int activityId, int, const ActivitData& activity,
                                            ActivityCenterDlg* center);
    static ClickCallback goMyFriendsAction(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    static ClickCallback makeGoWebDlg(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    static ClickCallback makeGoAppointRoomAction(int activityId, int, const ActivitData& activity,
                                                 ActivityCenterDlg* center);
    static ClickCallback goWheelOfLoveAction(int activityId, int, const ActivitData& activity,
                                             ActivityCenterDlg* center);
    static ClickCallback goEuroAction(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    /// Not offered by `makeAction`.
    static ClickCallback makeGoTipsDlg(int activityId, int, const ActivitData& activity, ActivityCenterDlg* center);
    static ClickCallback goWheelOfLove2016Action(int activityId, int, const ActivitData& activity,
                                                 ActivityCenterDlg* center);

    /// A notice of what the awards were.
    static void showAward(const std::vector<CommomAward>& awards);
    /// Fetches the props or gifts again when the awards hold any.
    static void notifyPropUpdate(const std::vector<CommomAward>& awards);
    /// Rooms do not tell their game server; always empty.
    static std::string getGamehostByRoomID(std::int64_t roomId);
};

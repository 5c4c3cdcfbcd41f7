/*
 * Shows one activity as a picture with an optional corner flag, and turns a tap into opening the
 * activity center. The icon is filled in through ImageHelper, while the flag is chosen at once
 * from the activity's data.
 */
#include "roomlist/RoomActView.h"

#include "activity/center/ActivityCenterDlg.h"
#include "app/ImageHelper.h"
#include "engine/scene/Sprite.h"

using namespace engine;

bool RoomActView::init(const RoomActivityInfo& activity, Size size) {
    Layout::init(size);
    m_activity = activity;
    addIcon();
    addFlag();
    // Captures the id by value, so the handler needs nothing from the badge.
    setOnClick([id = activity.activityId] { openActivity(id); });
    return true;
}

void RoomActView::openActivity(std::int32_t activityId) {
    const ActivityCenterDlg* center = ActivityCenterDlg::getInstance();
    if (!center)
        return;
    const std::vector<ActivitData> activities = center->getActivities();
    const auto found = std::ranges::find(activities, activityId, &ActivitData::id);
    // The center is opened by position, not by id: among ids 7, 9 and 12, activity 9 gives 1.
    ActivityCenterDlg::open(found == activities.end() ? 0 : static_cast<int>(found - activities.begin()));
}

void RoomActView::addIcon() {
    auto* icon = add(create<Sprite>(), {.at = size().at(anchor::left), .anchor = anchor::left, .name = "icon"});
    // The sprite has no picture until the callback fits it into the badge's size.
    if (const std::string& url = m_activity.getIconImgName(); !url.empty())
        ImageHelper::instance().updateSpriteImage(icon, url, url,
                                                  [room = size()](Sprite* sprite, bool) { sprite->fitInto(room); });
}

void RoomActView::addFlag() {
    const bool isNew = m_activity.flag == RoomActivityInfo::FlagIcon_New;
    if (isNew || m_activity.flag == RoomActivityInfo::FlagIcon_Hot)
        add(create<Sprite>(isNew ? "roomlist_flag_new.png" : "roomlist_flag_hot.png"),
            {.at = size().at(anchor::topRight), .anchor = anchor::topRight});
}

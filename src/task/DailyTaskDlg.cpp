/*
 * Loads the daily tasks, lists them as sorted rows and claims their awards. showTask opens the
 * dialog and sends the request, and showList stores the answer in the player's tasks and gives
 * each row its two callbacks. A claim goes from the row to reviceTask, which updates the stored
 * task first and the row afterwards. Answers can arrive after the dialog has closed, so the
 * callbacks hold a reference to it and test isRunning before touching the list.
 */
#include "task/DailyTaskDlg.h"

#include "app/Tr.h"
#include "data/player/PlayerRoom.h"
#include "data/player/PlayerTasks.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ListView.h"
#include "hall/lobby/HallEvents.h"
#include "net/http/HttpRequestHelper.h"
#include "roomlist/RoomListScene.h"
#include "task/DailyTaskItem.h"
#include "ui/ZOrder.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr float kListMargin = 4;
constexpr float kCoinsSeconds = 2;

/// Claimable tasks first, then running ones, then claimed ones.
int rankOf(TaskStatus status) {
    switch (status) {
    case TaskStatus::Claimable:
        return 3;
    case TaskStatus::Running:
        return 2;
    case TaskStatus::Claimed:
        return 1;
    default:
        // The sort is descending, so these go to the end.
        return -1;
    }
}

bool isListed(TaskStatus status) {
    return status != TaskStatus::None && status != TaskStatus::NotStarted && status != TaskStatus::Withdrawn;
}

bool isInLobby() {
    return playerRoom().get_user_status() == USER_STATUS::Hall;
}

} // namespace

bool DailyTaskDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    titleNode->add(create<Sprite>("freechip_daily_task_title.png"), {.at = titleSize.center(), .z = 2});
    // The list is 8 lower than the content area and stands 4 above its bottom, which leaves a
    // margin of 4 at the top as well.
    m_list = contentLayer->add(
        create<ListView>(Size(DailyTaskItem::kSize.width, contentSize.height - 2 * kListMargin)),
        {.at = {contentSize.width / 2, kListMargin}, .anchor = anchor::bottom, .z = 3, .name = "tasks"});
    m_list->setBounce(true);
    m_list->setItemMargin(kListMargin);
    m_list->setCascadeOpacity(true);
    return true;
}

void DailyTaskDlg::showTask() {
    show();
    // The loading sign lies on this dialog, so it is left out when show has not given the dialog a
    // parent. The request goes out either way.
    if (parent())
        LoadingHelper::getInstance().ShowSmallLoading(false, this);
    HttpRequestHelper::requestTaskDatas([self = RefPtr(this)](int code, const std::vector<TaskData>& tasks) {
        self->hideLoading();
        if (!self->isRunning())
            return;
        if (code != 0)
            return TipsHelper::makeTips(tr("common.common_network_err_tips"));
        self->showList(tasks);
    });
}

void DailyTaskDlg::showList(const std::vector<TaskData>& tasks) {
    m_list->removeAllItems();
    // The player's tasks get the whole list in the order received; sorting and leaving out concern
    // the rows alone.
    playerTasks().setTaskData(tasks);
    std::vector<TaskData> sorted = tasks;
    // Stable, so tasks of one rank keep the order received: ranks 2, 3, 1, 3 become 3, 3, 2, 1
    // with the two 3s in their old order.
    std::ranges::stable_sort(sorted, std::greater<>(), [](const TaskData& task) { return rankOf(task.status); });
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        if (!isListed(sorted[index].status))
            continue;
        auto* row = m_list->addItem(create<DailyTaskItem>(sorted[index]));
        row->goCallback = goHandler(sorted[index].action);
        row->claimCallback = [this](DailyTaskItem* claimed) { reviceTask(claimed); };
        // The states that isListed rejects rank below claimable, running and claimed, so skipping
        // them leaves no gap in the stripes of those rows.
        row->setBackGround(rowStripePicture(index));
    }
    playerTasks().checkTaskStatue();
}

// The map holds member pointers and is built once; the dialog is bound to the one found on return.
// An action that is not in the map gives an empty function.
std::function<void(TaskData&)> DailyTaskDlg::goHandler(std::int32_t action) {
    using Handler = void (DailyTaskDlg::*)(TaskData&);
    static const std::map<std::int32_t, Handler> kHandlers = {
        {2, &DailyTaskDlg::playnow},   {9, &DailyTaskDlg::gotoHall},      {3, &DailyTaskDlg::openShop},
        {4, &DailyTaskDlg::openRank},  {5, &DailyTaskDlg::sendFeed},      {11, &DailyTaskDlg::openSystemMsg},
        {12, &DailyTaskDlg::openFans}, {13, &DailyTaskDlg::openFeedBack}, {15, &DailyTaskDlg::openMyFriend}};
    const auto found = kHandlers.find(action);
    if (found == kHandlers.end())
        return {};
    return [this, handler = found->second](TaskData& task) { (this->*handler)(task); };
}

// Away from the lobby this just closes the dialog.
void DailyTaskDlg::playnow(TaskData&) {
    if (isInLobby())
        events().raise(kPlayNowEvent);
    removeFromParent();
}

void DailyTaskDlg::gotoHall(TaskData&) {
    if (isInLobby())
        director().pushScene(create<RoomListScene>(GAME_MODE::Classic));
    removeFromParent();
}

void DailyTaskDlg::reviceTask(DailyTaskItem* row) {
    // The button stays off until the answer, so that a second tap can't claim the same award
    // again.
    row->setEnabled(false);
    const std::int32_t taskId = row->task().id;
    // The row is held as well, because a newly loaded list may remove it while the request is
    // under way.
    HttpRequestHelper::getTaskAward(
        taskId, [self = RefPtr(this), row = RefPtr(row), taskId](int code, const TaskAwardData& award) {
            if (code != 0) {
                TipsHelper::makeTips(tr("common.common_network_err_tips"));
                return row->setEnabled(true);
            }
            // Done before the isRunning test: the award has been given even if the dialog has
            // closed. The task may be missing from the list by now.
            if (TaskData* held = playerTasks().getTaskDataByid(taskId))
                held->status = TaskStatus::Claimed;
            playerTasks().checkTaskStatue();
            if (!self->isRunning())
                return;
            CoinsFalling* coins = CoinsFalling::create();
            coins->setAnimationEndCallback({});
            // Coins that already have a parent are left as they are, and this award's message is
            // then not shown.
            if (!coins->parent()) {
                runningScene()->add(coins, {.z = zOrder::taskCoins});
                coins->show(award.message, kCoinsSeconds);
            }
            row->setTaskState(TaskStatus::Claimed);
            row->setEnabled(true);
        });
}

void DailyTaskDlg::hideLoading() {
    LoadingHelper::getInstance().HideLoadingOn(*this);
}

void DailyTaskDlg::onExit() {
    // A request may still be under way when the dialog closes, so the sign is taken down here too.
    hideLoading();
    CommonPopupModelDlgBase::onExit();
}

#pragma once

#include "data/records/TaskData.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

namespace engine {
class ListView;
}
class DailyTaskItem;

/// The daily tasks, one row each, with the finished ones first. A row leads to its task or claims its award.
class DailyTaskDlg : public CommonPopupModelDlgBase {
public:
    bool init();

    /// Opens the dialog on its parent and loads the list.
    void showTask();
    void reviceTask(DailyTaskItem* row);

    // What a row's go button does, by the task's action.
    void playnow(TaskData& task);
    void gotoHall(TaskData& task);
    void openShop(TaskData&) {}
    void openRank(TaskData&) {}
    void sendFeed(TaskData&) {}
    void openSystemMsg(TaskData&) {}
    void openFans(TaskData&) {}
    void openFeedBack(TaskData&) {}
    void openMyFriend(TaskData&) {}

protected:
    void onExit() override;

private:
    void showList(const std::vector<TaskData>& tasks);
    std::function<void(TaskData&)> goHandler(std::int32_t action);
    void hideLoading();

    engine::ListView* m_list = nullptr;
};

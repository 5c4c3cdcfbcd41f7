#pragma once

#include "data/records/NewTask.h"
#include "task/TaskTip.h"
#include "ui/dialogs/CommonPopupDlgBase.h"
#include "ui/dialogs/TipDlg.h"

#include <array>

namespace engine {
class Button;
}

namespace NewTask {

class TaskItem;

/// The task center: three tasks with their awards, and below them a bar of claimed tasks that opens three boxes. Its
/// state is the player state's, which each answer of the server updates. There is one at a time.
class TaskDlg : public CommonPopupModelDlgBase {
public:
    static constexpr std::size_t kBoxCount = 3;

    /// The one on stage, or a new one.
    static TaskDlg* create();

    bool init();
    bool createUI();
    /// Ignored while the player is asked whether to replace a task.
    void destroy() override;

    void requestData();
    void updateUI();
    void clearData();
    void setFinishProgress(int progress, int target);
    void setBoxStatus(const std::string& frameName, int index, BoxStatus status);
    void setItemData(const ItemData& task, int index, bool animated);
    void setTaskItemEnable(bool enabled);

    void onRefresh(Node* sender, int index);
    void onGetAward(Node* sender, int index);
    void onBox(Node* sender, int index);

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Box {
        engine::Button* button = nullptr;
        engine::Vec2 buttonHome;
        engine::Node* shadow = nullptr;
        engine::Vec2 shadowHome;
    };

    bool addBoxArea();
    void addCaptions(Node& bottom);
    void addRows();
    void replaceTask(std::int32_t taskId);
    void onReplaced(std::int32_t oldId, int code, const ItemData& task);
    void onTaskClaimed(int index, const std::vector<AwardData>& awards, int code, ClaimKind kind,
                       const TaskData& reply);
    void onBoxOpened(int index, int code, const TaskData& reply);
    /// Takes the reply's boxes when it has as many as are held.
    void takeBoxes(const TaskData& reply, const std::function<void()>& otherwise);
    void showTip(int index);
    void redrawBoxes();
    void hideLoading();
    void showLoading();

    std::array<TaskItem*, 3> m_rows{};
    engine::Node* m_bar = nullptr;
    float m_fullBarWidth = 0;
    engine::Label* m_progressText = nullptr;
    std::array<Box, kBoxCount> m_boxes{};
    engine::WeakPtr<TaskTip> m_tip;
    int m_tipIndex = -1;
    engine::WeakPtr<TipDlg> m_confirmation;
};

} // namespace NewTask

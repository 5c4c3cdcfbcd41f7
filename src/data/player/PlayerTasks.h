#pragma once

#include "data/records/NewTask.h"

#include <vector>

/// The logged-in player's daily tasks and its task center. A part of `CurrentPlayerInfo`, which holds the rest.
class PlayerTasks {
public:
    void setTaskData(std::vector<TaskData> tasks) { m_dailyTasks = std::move(tasks); }
    /// Null when there is no such daily task.
    TaskData* getTaskDataByid(std::int32_t id);
    NewTask::TaskData& newTaskData() { return m_taskCenter; }
    /// Counts a finished game towards the daily tasks.
    void evalTaskDatas();
    /// These three publish whether a task's award is waiting: going by the daily tasks, the task center, or the server.
    void checkTaskStatue();
    void checkNewTaskStatus();
    void checkNewTaskStatusByServer();

protected:
    PlayerTasks() = default;

private:
    std::vector<TaskData> m_dailyTasks;
    NewTask::TaskData m_taskCenter;
};

/// The logged-in player's; see `CurrentPlayerInfo` for how long it lasts.
PlayerTasks& playerTasks();

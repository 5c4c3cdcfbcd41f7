#pragma once

#include "data/records/TaskData.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"

class ButtonEx;

/// One row of the daily tasks: icon, description, progress, and a button to go and do the task or to claim its award.
class DailyTaskItem : public engine::Layout {
public:
    std::function<void(TaskData& task)> goCallback;
    std::function<void(DailyTaskItem* row)> claimCallback;

    bool init(const TaskData& task);

    const TaskData& task() const { return m_task; }
    void setIcon(const std::string& frameName);
    void setDetail(const std::string& text);
    /// Shown as "progress/target".
    void setProgress(int target, int progress);
    void setBackGround(const std::string& frameName);
    /// The row shows the task as claimed, whatever the state given.
    void setTaskState(TaskStatus state);
    /// Only the button is switched.
    void setEnabled(bool enabled);
    void onButtonClicked() {}

    static constexpr engine::Size kSize{860, 108};

private:
    void addTexts();
    void addButton();
    void placeTexts();
    engine::Label* addClaimedMark(float fontSize);

    TaskData m_task;
    ButtonEx* m_button = nullptr;
    engine::Node* m_texts = nullptr;
};

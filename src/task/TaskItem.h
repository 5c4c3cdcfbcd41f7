#pragma once

#include "data/records/NewTask.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"

namespace engine {
class Button;
class Sprite;
} // namespace engine

namespace NewTask {

/// One task of the task center: its first award on a badge of its difficulty, its text and progress, and the buttons
/// that replace the task or claim its award. A new task can arrive with a flip of the row.
class TaskItem : public engine::Layout {
public:
    using Callback = std::function<void(engine::Node* sender)>;

    bool init();
    bool creatUI();
    void clearData();

    /// The callback runs once the row shows the task.
    void setData(const ItemData& task, std::function<void()> callback, bool animated);
    /// A task with no id or no award leaves the row as it is.
    void setUIData(const ItemData& task);
    void setTaskProgress(int progress, int target);
    void setAwardImage(const AwardData& award, Difficulty difficulty);
    void setAwardDesc(const std::string& text);
    void setAwardBackgroundImage(const std::string& frameName);
    void setContent(const std::string& text);
    void setBtnEnabled(bool enabled);
    void setRefreshCallback(Callback callback) { m_refreshCallback = std::move(callback); }
    void setGetAwardCallBack(Callback callback) { m_getAwardCallback = std::move(callback); }
    void onRefresh(engine::Node* sender) { engine::notify(m_refreshCallback, sender); }
    void onGetAward(engine::Node* sender) { engine::notify(m_getAwardCallback, sender); }

    /// Where the row lay before its first flip, if it has flipped.
    const std::optional<engine::Vec2>& homePosition() const { return m_homePosition; }
    void rememberHome() { m_homePosition = m_homePosition.value_or(position()); }

protected:
    void onExit() override;

private:
    engine::Button* findButton(Node& item, const std::string& name, void (TaskItem::*handler)(Node*));
    void replaceContentLabel(engine::Label& original);

    engine::Sprite* m_background = nullptr;
    engine::Button* m_refreshButton = nullptr;
    engine::Button* m_getAwardButton = nullptr;
    engine::Sprite* m_awardImage = nullptr;
    engine::Label* m_awardText = nullptr;
    engine::Label* m_content = nullptr;
    engine::Node* m_claimedMark = nullptr;
    engine::Node* m_progressPanel = nullptr;
    engine::Node* m_progressBar = nullptr;
    engine::Label* m_progressText = nullptr;
    float m_fullBarWidth = 0;
    std::optional<engine::Vec2> m_homePosition;
    Callback m_refreshCallback;
    Callback m_getAwardCallback;
};

/// The award's picture, as high as the others; a picture that does not exist leaves the sprite as it was.
void showAwardPicture(engine::Sprite& picture, const AwardData& award, Difficulty difficulty);
/// The width of a bar that shows progress towards a target: nothing for none, but never thinner than a sliver.
float barWidth(float progress, float target, float fullWidth);

} // namespace NewTask

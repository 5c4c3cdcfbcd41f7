#pragma once

#include "data/records/NewTask.h"
#include "engine/scene/Node.h"

namespace NewTask {

/// The awards of a treasure box in a small bubble over it. It hides itself after a while, or when a touch ends outside.
class TaskTip : public engine::Node {
public:
    /// Runs as the tip hides.
    std::function<void()> closeCallback;

    /// Fails for an empty list.
    bool init(const std::vector<AwardData>& awards);
    bool initWithData(const std::vector<AwardData>& awards);
    bool createWithData(const std::vector<AwardData>& awards);

    static void setItemData(engine::Node& entry, const AwardData& award);
    void hide();

protected:
    void onEnter() override;

private:
    void hideUnlessInside(const engine::Touch& touch);

    engine::Node* m_main = nullptr;
};

} // namespace NewTask

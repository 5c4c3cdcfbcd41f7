#pragma once

#include "engine/widgets/ListView.h"

/// A vertical list whose rows leave by sliding out to the left.
class MsgListView : public engine::ListView {
public:
    /// Slides the row out and the rows below it up, then removes it and calls back. Does nothing for a row that is not
    /// in the list.
    void slidingRemoveItem(engine::Node* row, std::function<void()> done = {});

protected:
    void update(float seconds) override;

private:
    /// How far a leaving row and those below it are from where the list puts them.
    struct Slide {
        engine::RefPtr<engine::Node> row;
        float left = 0;
        float up = 0;
    };

    /// Each lives as long as its action.
    std::vector<std::weak_ptr<Slide>> m_slides;
};

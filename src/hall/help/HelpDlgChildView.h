#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class ListView;
}

/// A page of the help: a column of titles on the left, and on the right the list of the chosen one.
class HelpDlgChildView : public engine::Layer {
public:
    bool init(engine::Size size, const std::vector<std::string>& titles);

    engine::Size listSize() const;
    /// Null when no title has that index; the two calls that follow then do nothing.
    engine::ListView* getListView(int index) const;
    void pushItemToListView(Node* row, int index);
    void replaceListView(engine::ListView* list, int index);

    void showListViewByIndex(int index);

private:
    engine::ListView* place(engine::ListView* list, bool shown);

    std::vector<engine::ListView*> m_lists;
};

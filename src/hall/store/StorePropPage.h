#pragma once

#include "data/records/StoreRecords.h"
#include "engine/scene/Layer.h"

class ListViewX;

/// The store's page of props. A click on a row unfolds its description and folds the others.
class StorePropPage : public engine::Layer {
public:
    bool init(engine::Size size);

    void SetPropListData(const std::vector<StorePropsData>& props);

private:
    void ListItemSelectHandler();

    ListViewX* m_list = nullptr;
    Node* m_emptyPanel = nullptr;
};

#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/ListView.h"
#include "hall/store/StoreEvents.h"

class StoreLeftTabGroup;

/// The packs that a page has been handed, by where they came from.
template <class Pack>
struct StorePackLists {
    std::vector<Pack> all;
    std::vector<Pack> local;
    std::vector<Pack> official;

    std::vector<Pack> soldBy(STORE_MERCHANT_TYPE merchant) const {
        std::vector<Pack> sold;
        for (const auto* packs : {&all, &local, &official})
            std::ranges::copy_if(*packs, std::back_inserter(sold),
                                 [&](const Pack& pack) { return pack.merchant == merchant; });
        return sold;
    }
};

/// What the chip page and the coin page share: the channels on the left, and on the right the chosen one's packs,
/// under whatever that channel puts above them.
class StoreGoodsPage : public engine::Layer {
public:
    void SetPayTypeData(const StoreChannels& channels);
    void SetDefaultSelectPayItem(const StorePayTypeData& channel);

protected:
    struct Look {
        GoodsType goods;
        /// The column takes two of this many parts of the width.
        int parts;
        const char* emptyPicture;
    };

    void build(engine::Size size, const StoreChannels& channels, const Look& look);
    const StorePayTypeData& selectedChannel() const { return m_selected; }
    /// Shows the selected channel's packs and forms.
    virtual void showChannel() = 0;

    engine::ListView& list() const { return *m_list; }
    void showEmptyPanel(bool empty) { m_emptyPanel->setVisible(empty); }

    /// Adds a hidden strip below those added so far.
    void addHeader(Node* header);
    /// Stacks the visible strips from the top, and leaves the rest to the list.
    void layoutRightListView();

private:
    void LeftTabBtnChangeHandler(const StorePayTypeData& channel);

    StoreLeftTabGroup* m_column = nullptr;
    engine::ListView* m_list = nullptr;
    Node* m_emptyPanel = nullptr;
    std::vector<Node*> m_headers;
    StorePayTypeData m_selected;
};

/// The panel that says that nothing is for sale.
engine::Node* makeEmptyGoodsPanel(const std::string& picture, engine::Size size);

/// Removes rows from the end of the list, or appends new ones, until it has that many.
void resizeList(engine::ListView& list, std::size_t count, const std::function<engine::Node*(int index)>& makeRow);

inline constexpr engine::Color kEmptyPageInk{89, 98, 123};

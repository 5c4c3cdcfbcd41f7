/*
 * Lists the coin packs of the channel picked on the left. A new list or a new pick runs
 * showChannel, which sees to the form, lays out the right side, and fills the rows with the held
 * packs whose merchant equals the channel's payId. Row i shows pack i.
 */
#include "hall/store/StoreCoinPage.h"

#include "hall/store/StoreChipAndGoldItem.h"
#include "hall/store/StoreDlg.h"
#include "hall/store/StoreInputLayers.h"

using namespace engine;

bool StoreCoinPage::init(Size size, const StoreChannels& channels) {
    build(size, channels, {GoodsType::Coins, 7, "setting_bg1normal.png"});
    list().setItemMargin(4);
    m_oneFieldForm = create<StoreOneTextInputLayer>(Size(list().width(), 100),
                                                    [](const std::string&) { StoreDlg::create()->showLoadingLayer(); });
    addHeader(m_oneFieldForm);
    // Picking a channel runs showChannel, which uses m_oneFieldForm, so the form has to exist by
    // now.
    SetDefaultSelectPayItem({});
    return true;
}

void StoreCoinPage::take(Coins& list, const Coins& coins) {
    list = coins;
    showChannel();
}

void StoreCoinPage::showChannel() {
    const StorePayTypeData& channel = selectedChannel();
    if (channel.modelType != StorePayTypeData::Model::TwoFields)
        m_oneFieldForm->setVisible(channel.modelType == StorePayTypeData::Model::OneField);
    layoutRightListView();
    SetCoinListData(m_lists.soldBy(channel.payId));
}

void StoreCoinPage::SetCoinListData(const Coins& coins) {
    showEmptyPanel(coins.empty());
    resizeList(list(), coins.size(), [&](int) { return create<StoreChipAndGoldItem>(Size(list().width(), 93)); });
    for (int i = 0; i < std::ssize(coins); ++i)
        list().item<StoreChipAndGoldItem>(i)->SetData(coins[i]);
    list().scrollToStart();
}

/*
 * Shows the chip packs of the channel picked on the left, under the activity banner and the card
 * form that the channel calls for. A new list of packs and a new pick both end in showChannel,
 * which filters the held lists by payId into m_shown, sets which headers are visible, lays out the
 * right side and refills the rows. m_shown is kept afterwards because a card order is made from
 * its first pack. init must run first, since showChannel uses the banner and both forms unchecked.
 */
#include "hall/store/StoreChipPage.h"

#include "activity/center/ActivityCenterDlg.h"
#include "activity/rewards/FreeChipMenu.h"
#include "app/ConfigHelpMgr.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Director.h"
#include "hall/store/StoreChipAndGoldItem.h"
#include "hall/store/StoreDlg.h"
#include "hall/store/StoreInputLayers.h"
#include "pay/ThBluePayHelper.h"

using namespace engine;

namespace {

constexpr char kFirstPayRow[] = "FirstPayItem";
constexpr float kRowHeight = 86;

// Stretches the middle piece over what the left and right ones leave free. At width 600 with
// pieces of 200 and 150 the gap is 250, centred at 200 + 125 = 325. With no gap the middle piece
// is not added.
Node* makeBannerPicture(Size size) {
    auto* picture = create<Layout>(size);
    const auto* left = picture->add(create<Sprite>("wheel_of_upoint_store_banner_bg_left.png"),
                                    {.at = size.at(anchor::left), .anchor = anchor::left, .z = 1});
    const auto* right = picture->add(create<Sprite>("wheel_of_upoint_store_banner_bg_right.png"),
                                     {.at = size.at(anchor::right), .anchor = anchor::right, .z = 1});
    if (const float gap = size.width - left->width() - right->width(); gap > 0)
        picture->add(create<Sprite>("wheel_of_upoint_store_banner_bg_mid.png"),
                     {.at = {left->width() + gap / 2, size.height / 2}, .size = {gap, left->height()}, .z = 1});
    picture->add(create<Sprite>("wheel_of_upoint_store_banner_bg_content.png"),
                 {.at = size.at(anchor::bottom), .anchor = anchor::bottom, .z = 2});
    return picture;
}

} // namespace

bool StoreChipPage::init(Size size, const StoreChannels& channels) {
    build(size, channels, {GoodsType::Chips, 6, "dlgbg-d-002.png"});
    const float width = list().width();
    m_banner = makeActivityBanner({width, 96});
    m_oneFieldForm =
        create<StoreOneTextInputLayer>(Size(width, 100), std::bind_front(&StoreChipPage::OnOneTextInputCallback, this));
    m_twoFieldForm =
        create<StoreTwoTextInputLayer>(Size(width, 128), std::bind_front(&StoreChipPage::OnTwoTextInputCallback, this));
    // The strips stack from the top in this order, so the banner lies above a form.
    for (Node* header : {m_banner, m_oneFieldForm, m_twoFieldForm})
        addHeader(header);
    SetDefaultSelectPayItem({});
    return true;
}

Node* StoreChipPage::makeActivityBanner(Size size) {
    auto* banner = create<ButtonEx>("common_toptabnormal.png", "common_toptabnormal.png");
    banner->setName("banner");
    banner->setZ(50);
    banner->setNineSlice();
    banner->setSize(size);
    banner->normalLook()->add(makeBannerPicture(size));
    banner->pressedLook()->add(makeBannerPicture(size));
    banner->pressedLook()->add(create<NineSlice>("wheel_of_upoint_store_banner_selmask.png", size, Rect(18, 18, 4, 4)),
                               {.at = size.center()});
    // The tab is looked up at the press, since no channel has set it yet when the banner is built.
    banner->setCallBack([this] { openActivityCenter(m_bannerTab.value_or(0)); });
    return banner;
}

void StoreChipPage::openActivityCenter(int tab) {
    constexpr int kTabCount = 3;
    constexpr int kAboveStore = 100;
    FreeChipMenu* menu = FreeChipMenu::create();
    ActivityCenterDlg* center = menu ? menu->createActivityDlg(0) : nullptr;
    if (!center)
        return;
    StoreDlg* store = StoreDlg::create();
    // The z is read before the store leaves its parent. The center goes 100 above it, or 100 above
    // the dialog level if the store is not directly on the running scene.
    const int storeZ = store->parent() == runningScene() ? store->z() : zOrder::dialog;
    store->removeFromParent();
    center->removeFromParent();
    // Tabs 0 to 2 pass; another value, such as 3 or -1, opens tab 0.
    center->setOnEnterSelectContentShow(tab >= 0 && tab < kTabCount ? tab : 0);
    runningScene()->add(center, {.z = storeZ + kAboveStore});
}

void StoreChipPage::take(Chips& list, const Chips& chips) {
    list = chips;
    showChannel();
}

void StoreChipPage::showChannel() {
    const StorePayTypeData& channel = selectedChannel();
    m_shown = m_lists.soldBy(channel.payId);
    const bool hasActivity = channel.activityCode == 1;
    // The banner leads to the activity of the first channel that showed it, whichever shows it later.
    if (hasActivity && !m_bannerTab)
        m_bannerTab = channel.activityTab;
    // layoutRightListView skips hidden headers, so visibility is settled before it runs.
    m_banner->setVisible(hasActivity);
    m_oneFieldForm->setVisible(channel.modelType == StorePayTypeData::Model::OneField);
    m_twoFieldForm->setVisible(channel.modelType == StorePayTypeData::Model::TwoFields);
    layoutRightListView();
    SetChipListData(m_shown);
}

void StoreChipPage::SetChipListData(const Chips& chips) {
    showEmptyPanel(chips.empty());
    // The first-pay row, if wanted, takes index 0 and the packs start at 1, so 5 packs make 6
    // rows. Subtracting first counts the stripes from the first pack.
    const int first = updateFirstPayRow();
    resizeList(list(), first + chips.size(), [&](int index) {
        return create<StoreChipAndGoldItem>(Size(list().width(), kRowHeight), rowStripePicture(index - first),
                                            Rect(4, 4, 4, 4));
    });
    // resizeList makes only the rows that were lacking, so the kept ones show the previous packs
    // until SetData.
    for (int i = 0; i < std::ssize(chips); ++i)
        list().item<StoreChipAndGoldItem>(first + i)->SetData(chips[i]);
    list().scrollToStart();
}

int StoreChipPage::updateFirstPayRow() {
    const bool wanted = ConfigHelpMgr::getInstance().getFirstPaySwitch();
    const bool present = list().content()->child(kFirstPayRow);
    if (wanted && !present) {
        Layout* row = loadLayout("views/RechargeGiftStoreView.csb");
        row->setName(kFirstPayRow);
        list().insertItem(row, 0);
    } else if (present && !wanted) {
        // Packs are added and removed at the end of the list, so the named row is still at index
        // 0.
        list().removeItem(0);
    }
    return wanted ? 1 : 0;
}

void StoreChipPage::OnTwoTextInputCallback(const std::string& card, const std::string& serial) {
    payByCard({{"card", card}, {"serial_no", serial}});
}

void StoreChipPage::payByCard(PayOrder typed) {
    StoreDlg::create()->showLoadingLayer();
    // front() below needs at least one pack.
    if (m_shown.empty() || !ThBluePayHelper::servesLanguage())
        return;
    typed.merge(makePayOrder(m_shown.front()));
    StoreChipAndGoldItem::payThroughBluePay(typed);
}

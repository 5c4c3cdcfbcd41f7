/*
 * Runs the shared gift store dialog: it builds two pages of two lists each, loads the gifts and
 * lays them out in rows. A createOf function sets the mode, and showOnScene then starts the
 * loading that this mode needs. Gifts for sale are kept once they have arrived, while owned gifts
 * are filled in again at each showing. Replies and hub updates end in fillView, which reuses the
 * rows already there.
 */
#include "hall/gifts/GiftStoreDlg.h"

#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/CurrentUser.h"
#include "data/player/PlayerBelongings.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "hall/LobbyTimes.h"
#include "net/http/Api.h"
#include "ui/rewards/SharedNode.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/CommonTabControl.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/RightTabView.h"

using namespace engine;

namespace {

constexpr Size kViewSize{608, 440};
constexpr Size kRowSize{608, 150};
constexpr float kRowGap = 4;
// Rows carry consecutive tags from here on, which is how fillView finds them again.
constexpr int kFirstRowTag = 1000;
constexpr char kOwnTabsKey[] = "gift_store_dlg.gift_store_my_top_tab_text";

// Works on its own copy, so one list can be filtered several times with different conditions.
std::vector<GiftData> giftsWhere(std::vector<GiftData> gifts, const auto& matches) {
    std::erase_if(gifts, std::not_fn(matches));
    return gifts;
}

} // namespace

GiftStoreDlg* GiftStoreDlg::createOfSelfInRoom(UserIds seated, Ref* table) {
    return prepare(Mode::SelfInRoom, 0, table, std::move(seated));
}

GiftStoreDlg* GiftStoreDlg::createOfSelfInHall() {
    return prepare(Mode::SelfInHall, 0);
}

GiftStoreDlg* GiftStoreDlg::createOfOtherInRoom(std::int32_t userId, Ref* table, UserIds seated) {
    return prepare(Mode::OtherInRoom, userId, table, std::move(seated));
}

GiftStoreDlg* GiftStoreDlg::createOfOtherInHall(std::int32_t userId) {
    return prepare(Mode::OtherInHall, userId);
}

// The dialog is shared, so everything that depends on the mode is overwritten here, including
// values the caller left at their defaults. m_hasStoreList is left alone and the store list
// survives a change of mode.
GiftStoreDlg* GiftStoreDlg::prepare(Mode mode, std::int32_t friendId, Ref* table, UserIds seated) {
    GiftStoreDlg* dialog = shared<SharedNode<GiftStoreDlg>>().node;
    dialog->m_mode = mode;
    dialog->m_friendId = friendId;
    dialog->m_table = table;
    dialog->m_seated = std::move(seated);
    int index = 0;
    // Needs m_mode to be set already. The titles from init are for one's own gifts, so they are
    // replaced on each call.
    for (const std::string& title :
         trList(dialog->showsOwnGifts() ? kOwnTabsKey : "gift_store_dlg.gift_store_other_top_tab_text"))
        dialog->m_tabs->setNode(makeLabel(title, 24), index++);
    return dialog;
}

bool GiftStoreDlg::init() {
    CommonPopupModelDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    m_storePage = addPage("GIFT_STORE_DLG_GIFT_PAGE", "gift_store_dlg.gift_type_tab_text", 10);
    m_giftsPage = addPage("GIFT_STORE_DLG_MY_GIFT_PAGE", "gift_store_dlg.gift_sale_type_text", 18);
    const auto showPage = [this](int tab) {
        m_storePage.node->setVisible(tab == 0);
        m_giftsPage.node->setVisible(tab != 0);
    };
    showPage(0);
    m_tabs = titleNode->add(makeTabBar(trList(kOwnTabsKey), 404, showPage),
                            {.at = titleSize.at(anchor::top), .name = "tab"});
    return true;
}

GiftStoreDlg::Page GiftStoreDlg::addPage(const std::string& name, const std::string& titlesKey, float listY) {
    Page page{contentLayer->add(create<Node>(), {.size = contentSize, .name = name})};
    page.node->setClip(Clip::Rectangle);
    for (ScrollView*& view : page.views) {
        view = page.node->add(create<ScrollView>(kViewSize),
                              {.at = {contentSize.width + 10, listY}, .anchor = anchor::bottomRight});
        view->setBounce(true);
    }
    // Takes the view pointers by value because page is a local variable that is gone when a tab is
    // touched.
    const auto showView = [views = page.views](int tab) {
        views[0]->setVisible(tab == 0);
        views[1]->setVisible(tab == 1);
    };
    showView(0);
    auto* strip =
        page.node->add(create<RightTabView>("dlgbg-d-008.png", Rect(12, 12, 2, 2), Size(285, contentSize.height), 2));
    strip->setItemsTitle(trList(titlesKey));
    strip->setLayoutCallback(showView);
    return page;
}

void GiftStoreDlg::showOnScene(int z) {
    // It may still be closing, or lie on a scene that has been left.
    removeFromParent();
    // A close animation still under way ends by removing the dialog, which would take it off the
    // scene again right after it was added.
    container->stopAllActions();
    CommonPopupModelDlgBase::show();
    runningScene()->add(this, {.z = z});
    if (!m_hasStoreList)
        loadStore();
    // Clears the previous friend's gifts, which would otherwise stay in view until the reply
    // comes.
    if (!showsOwnGifts())
        showOwnedGifts({}, GiftData::ListKind::OfFriend);
    loadOwnedGifts();
}

// Fades and shrinks at the same time, and leaves the scene when both are done. The dialog
// therefore still has a parent for a moment after this returns.
void GiftStoreDlg::hide() {
    container->run(act::sequence(act::spawn(act::fadeTo(lobbyTimes::kGiftStoreCloseSeconds, 100),
                                            act::scaleBy(lobbyTimes::kGiftStoreCloseSeconds, 0.9f)),
                                 act::call([this] { removeFromParent(); })));
}

void GiftStoreDlg::onEnter() {
    CommonPopupModelDlgBase::onEnter();
    // Updates arrive just while the dialog is on a scene. Changes missed in between are picked up
    // by showOnScene, which reads the owned gifts anew.
    playerHub().register_event_handler(UserInfoEvent::Gifts, *this);
}

void GiftStoreDlg::onExit() {
    CommonPopupModelDlgBase::onExit();

    playerHub().remove_event_handler(UserInfoEvent::Gifts, *this);
    // Leaving in the middle of a request would otherwise leave the indicator on; without such a
    // child here there is nothing to hide.
    if (child("loading"))
        LoadingHelper::getInstance().HideLoading();
}

void GiftStoreDlg::loadStore() {
    LoadingHelper::getInstance().ShowSmallLoading(false, this);
    const ConfigHelpMgr& config = ConfigHelpMgr::getInstance();
    const ApiParam param = {{"user_id", currentUserId()},
                            {"language_v", config.get_language_v()},
                            {"by_channel", JsonText::verbatim(config.get_channel_v())}};
    // The RefPtr keeps the dialog alive until the reply, even if it has left the scene by then.
    callApi("getGiftData", "Gift", "getstoregifts", param, [self = RefPtr(this)](const HttpResponseData& reply) {
        LoadingHelper::getInstance().HideLoading();
        std::vector<GiftData> gifts = decodeRecords<GiftData>(reply.result());
        // m_hasStoreList stays false on an empty list, so the next showOnScene asks again.
        if (gifts.empty())
            return;
        self->m_hasStoreList = true;
        // OnItemTouchHandler goes by this kind to open an offer, and the card goes by it to leave
        // out the timer.
        for (GiftData& gift : gifts)
            gift.listKind = GiftData::ListKind::ForSale;
        // The category is also the index of the tab. A gift with any other category appears in
        // neither list.
        for (const int category : {0, 1})
            self->fillView(*self->m_storePage.views[category],
                           giftsWhere(gifts, [&](const GiftData& gift) { return gift.category == category; }));
    });
}

// One's own gifts come from memory and are shown at once; a friend's gifts have to be requested.
void GiftStoreDlg::loadOwnedGifts() {
    if (showsOwnGifts())
        return showOwnedGifts(playerBelongings().get_user_gifts(), GiftData::ListKind::Own);
    // A purchase can lead here after the dialog has been hidden, and then no indicator is put on
    // it.
    if (isRunning())
        LoadingHelper::getInstance().ShowSmallLoading(false, this);
    callApi("getUserGiftData", "Gift", "getusergifts", {{"player_id", m_friendId}},
            [self = RefPtr(this), owner = m_friendId](const HttpResponseData& reply) {
                LoadingHelper::getInstance().HideLoading();
                // The dialog may have been prepared for somebody else since the request. The reply
                // is shown just if it still belongs to the friend on display.
                if (!self->showsOwnGifts() && self->m_friendId == owner)
                    self->showOwnedGifts(decodeRecords<GiftData>(reply.result()), GiftData::ListKind::OfFriend);
            });
}

// The hub reports the player's own gifts, so they must not replace a friend's list.
void GiftStoreDlg::handle_user_gift_update(const std::vector<GiftData>& gifts) {
    if (showsOwnGifts())
        showOwnedGifts(gifts, GiftData::ListKind::Own);
}

// Stamps the kind on every gift before splitting the list: those that can be sold go to the first
// tab, the rest to the second.
void GiftStoreDlg::showOwnedGifts(std::vector<GiftData> gifts, GiftData::ListKind kind) {
    for (GiftData& gift : gifts)
        gift.listKind = kind;
    const auto canBeSold = std::mem_fn(&GiftData::canBeSold);
    fillView(*m_giftsPage.views[0], giftsWhere(gifts, canBeSold));
    fillView(*m_giftsPage.views[1], giftsWhere(gifts, std::not_fn(canBeSold)));
}

void GiftStoreDlg::fillView(ScrollView& view, const std::vector<GiftData>& gifts) {
    constexpr int kCards = GiftItemRowSprite::kCards;
    constexpr float kPitch = kRowSize.height + kRowGap;
    // Rounds up: 9 gifts give (9 + 3) / 4 = 3 rows, and an empty list gives none. The constant is
    // an int so that the sum stays signed.
    const int rows = (std::ssize(gifts) + kCards - 1) / kCards;
    view.setContentSize({kViewSize.width, rows * kPitch});
    Node& content = *view.content();
    // Removes rows left from a longer list. Going from 5 rows to 3 drops tags 1003 and 1004; the
    // search stops at the first missing tag, so the tags must have no holes.
    for (int surplus = rows; content.child(kFirstRowTag + surplus); ++surplus)
        content.removeChild(kFirstRowTag + surplus);
    for (int i = 0; i < rows; ++i) {
        auto* row = content.child<GiftItemRowSprite>(kFirstRowTag + i);
        if (!row)
            row =
                content.add(create<GiftItemRowSprite>(kRowSize), {.anchor = anchor::topLeft, .tag = kFirstRowTag + i});
        // Rows hang from the top of the content, so reused ones are placed again too, as the
        // height may have changed. Each lies 154 below the one before.
        row->setPosition({0, content.height() - i * kPitch});
        row->setGifts(std::span(gifts).subspan(i * kCards), [this](const GiftData& gift) { OnItemTouchHandler(gift); });
    }
}

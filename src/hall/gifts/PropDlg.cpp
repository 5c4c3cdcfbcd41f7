/*
 * Builds a dialog with a page of gifts and a page of props, makes both at once and switches
 * between them by visibility. Data comes in on two paths: events of the player-state hub, heard
 * between onEnter and onExit, and a direct request for the gifts. Both end in a page's setter, so
 * init has to run before either.
 */
#include "hall/gifts/PropDlg.h"

#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/CurrentUser.h"
#include "hall/gifts/PropDlgPages.h"
#include "net/http/Api.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/CommonTabControl.h"

using namespace engine;

bool PropDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    m_giftsPage = contentLayer->add(create<PropDlgGiftsPage>(contentSize));
    m_propsPage = contentLayer->add(create<PropDlgPropsPage>(contentSize), {.hidden = true});
    const auto showPage = [this](int tab) {
        m_giftsPage->setVisible(tab == 0);
        m_propsPage->setVisible(tab == 1);
    };
    titleNode->add(makeTabBar(trList("user_info_detail_page.user_prop_dlg_tab_group"), 404, showPage),
                   {.at = titleSize.at(anchor::top)});
    return true;
}

void PropDlg::onEnter() {
    CommonPopupDlgBase::onEnter();
    for (const UserInfoEvent event : {UserInfoEvent::Props, UserInfoEvent::Gifts})
        playerHub().register_event_handler(event, *this);
}

void PropDlg::onExit() {
    CommonPopupDlgBase::onExit();
    // The same two events as in onEnter, so a new one has to be added in both places.
    for (const UserInfoEvent event : {UserInfoEvent::Props, UserInfoEvent::Gifts})
        playerHub().remove_event_handler(event, *this);
}

void PropDlg::handle_user_gift_update(const std::vector<GiftData>& gifts) {
    m_giftsPage->SetGiftData(gifts);
}

void PropDlg::handle_user_prop_update(const std::vector<PropData>& props) {
    m_propsPage->SetPropData(props);
}

void PropDlg::RequestData() {
    LoadingHelper::getInstance().ShowSmallLoading(false, this);
    // The callback holds a reference to the dialog, so m_giftsPage can still be filled if the
    // dialog is closed before the reply.
    callApi("getUserGiftData", "Gift", "getusergifts", {{"user_id", currentUserId()}},
            [self = RefPtr(this)](const HttpResponseData& reply) {
                if (const auto gifts = reply.records<GiftData>())
                    self->m_giftsPage->SetGiftData(*gifts);
                // Outside the check, so that a reply without readable gifts ends the loading too.
                LoadingHelper::getInstance().HideLoading();
            });
}

/*
 * Shows a guest the button that starts a share. The button reads the stored request only when
 * pressed, so the request may be set after `init`, as `createShareDialog` does.
 */
#include "hall/share/ShareEntryDlg.h"

#include "app/Tr.h"
#include "hall/share/ShareHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

bool ShareEntryDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::small, POPUP_TITLE_TYPE::Standing);
    setBackBtnEnable(true);
    addTitle(tr("friends.feed_entry_dlg_title"))->setColor({255, 252, 238});
    createFbButton();
    return true;
}

void ShareEntryDlg::createFbButton() {
    auto* button = contentLayer->add(create<ButtonEx>("feed_entry_fb_icon1.png", "feed_entry_fb_icon2.png"),
                                     {.at = contentSize.center(), .name = "share"});
    button->setCallBack([this] {
        ShareHelper::makeFbShareDialog(m_share);
        // This comes last because the call above still reads the dialog's own request by
        // reference.
        removeFromParent();
    });
    contentLayer->add(makeLabel(tr("friends.feed_entry_menu_fb_title"), 24, ink::body),
                      {.at = button->position() - Vec2(0, button->height() / 2 + 16), .anchor = anchor::top});
}

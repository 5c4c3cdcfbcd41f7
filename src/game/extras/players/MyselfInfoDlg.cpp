/*
 * Fills the shared profile dialog from the current player's own data. It goes through initUI
 * rather than the base init, then listens on playerHub for the profile and the props, and a props
 * update rebuilds the whole row. Both registrations are undone by unregisterHandler, which the
 * base onExit calls when the dialog leaves the scene.
 */
#include "game/extras/players/MyselfInfoDlg.h"

#include "app/Tr.h"
#include "bank/BankHelper.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerProfile.h"
#include "hall/friends/FriendDlg.h"
#include "hall/gifts/GoodsPicture.h"
#include "hall/gifts/PropItemDetailDlg.h"
#include "hall/store/StoreDlg.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr float kRowY = 11;
constexpr float kPropScale = 0.45f;

} // namespace

bool MyselfInfoDlg::init() {
    initUI(playerProfile().get_user_id(), playerProfile().get_user_name());
    setCaption(m_presentButton, "room.buyPresent_info");
    setCaption(m_secondButton, "room.myFriends_charactors");
    m_secondButton->setOnClick([this] { openFriends(); });
    // The nodes from initUI must exist by now, since both handlers write to them.
    playerHub().register_event_handler(UserInfoEvent::BaseInfo, *this, true);
    playerHub().register_event_handler(UserInfoEvent::Props, *this);
    return true;
}

Widget* MyselfInfoDlg::makeBankButton(Vec2 position) {
    constexpr Size kSize{182, 44};
    auto* button = create<Button>("add-friend-bt-1.png", "add-friend-bt-2.png");
    button->setNineSlice({24, 0, 2, 44});
    button->setSize(kSize);
    button->setAnchor(anchor::bottomRight);
    button->setPosition(position);
    const Node* icon = button->add(create<Sprite>("my_userinfo_bank_btn.png"),
                                   {.at = {kSize.width - 20, kSize.height / 2}, .anchor = anchor::right});
    // Centred in the space left of the icon: an icon 40 wide gives (182 - 20 - 40) / 2 = 61, the
    // middle of 0 to 122.
    button->add(makeLabel(tr("user_info_detail_page.bank_title"), 24, {109, 117, 117}),
                {.at = {(kSize.width - 20 - icon->width()) / 2, kSize.height / 2}});
    button->setOnClick([button] { BankHelper::openBank(button); });
    return button;
}

void MyselfInfoDlg::handle_user_prop_update(const std::vector<PropData>& props) {
    // The row must be emptied first, or the new buttons would be placed after the old ones.
    clearPropButtons();
    for (const PropData& prop : props) {
        const std::string picture = getFrameNameByPropId(prop.imageId);
        m_propButtons.push_back(addPropButton(picture, picture, kRowY, kPropScale));
        m_propButtons.back()->setCallBack([prop] { create<PropItemDetailDlg>(prop)->showOnScene(); });
    }
    // Kept out of m_propButtons, so disableTouchesInside leaves it alone. With an empty list it is
    // the only button.
    auto* more = addPropButton("wuping-tianjia.png", "wuping-tianjia-1.png", kRowY);
    more->setName("moreProps");
    more->setOnClick([] { StoreDlg::create()->showOnScene(); });
}

void MyselfInfoDlg::openFriends() {
    auto* dialog = create<FriendDlg>();
    dialog->traceCallback = traceCallback;
    dialog->showOnScene();
    notify(m_onFriendDlg, dialog);
}

void MyselfInfoDlg::unregisterHandler() {
    playerHub().remove_event_handler(UserInfoEvent::BaseInfo, *this);
    playerHub().remove_event_handler(UserInfoEvent::Props, *this);
}

#include "game/extras/players/MyselfInfoDlg.h"

#include "data/CurrentPlayerInfo.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "hall/store/StoreDlg.h"
#include "ui/widgets/ButtonEx.h"

using namespace engine;

namespace {

constexpr float kRowY = 11;
constexpr float kPropScale = 0.45f;

} // namespace

bool MyselfInfoDlg::init() {
    initUI(currentPlayer().get_user_id(), currentPlayer().get_user_name());
    setCaption(m_presentButton, "room.buyPresent_info");
    setCaption(m_secondButton, "room.myFriends_charactors");
    playerHub().register_event_handler(UserInfoEvent::BaseInfo, *this, true);
    playerHub().register_event_handler(UserInfoEvent::Props, *this);
    return true;
}

std::string MyselfInfoDlg::getFrameNameByPropId(int pictureId) {
    const std::string name = fmt::format("user_prop_{}.png", pictureId);
    return hasPicture(name) ? name : "user_prop_4000.png";
}

void MyselfInfoDlg::handle_user_prop_update(const std::vector<PropData>& props) {
    clearPropButtons();
    for (const PropData& prop : props) {
        const std::string picture = getFrameNameByPropId(prop.imageId);
        m_propButtons.push_back(addPropButton(picture, picture, kRowY, kPropScale));
    }
    auto* more = addPropButton("wuping-tianjia.png", "wuping-tianjia-1.png", kRowY);
    more->setName("moreProps");
    more->setOnClick([] { StoreDlg::create()->show(); });
}

void MyselfInfoDlg::unregisterHandler() {
    playerHub().remove_event_handler(UserInfoEvent::BaseInfo, *this);
    playerHub().remove_event_handler(UserInfoEvent::Props, *this);
}

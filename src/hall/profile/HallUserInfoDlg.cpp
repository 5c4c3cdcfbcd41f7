#include "hall/profile/HallUserInfoDlg.h"

#include "app/Format.h"
#include "app/ImageHelper.h"
#include "app/PlayAudioHelper.h"
#include "app/StringUtils.h"
#include "app/Tr.h"
#include "bank/BankHelper.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerProfile.h"
#include "engine/layout/LayoutFile.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "hall/gifts/PropDlg.h"
#include "hall/profile/ProfileTexts.h"
#include "hall/profile/UserInfoEditDlg.h"
#include "hall/profile/UserInfoNewsBox.h"
#include "net/http/Api.h"
#include "net/http/HttpServerMsgHandler.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/UserLevelProgressSprite.h"

using namespace engine;

bool HallUserInfoDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::Plain, popupSize::plain, POPUP_TITLE_TYPE::None);
    m_root = contentLayer->add(loadLayout("views/HallUserInfo.csb"), {.at = {3, 13}});
    if (m_root->children().empty())
        return false;
    initNameEdit();
    initLevelBadge();
    initButtons();
    initNewsBox();
    return true;
}

void HallUserInfoDlg::initNameEdit() {
    m_nameField.attach(*m_root->require("Panel_name"), 36, 450,
                       {.pencilRoom = 46, .pencil = {10, 0}, .nameXAfterEntry = 5});
    m_nameField.setEnterCallback([this](const std::string& name) { SaveUserNameInfo(name); });
}

void HallUserInfoDlg::initLevelBadge() {
    Node* place = m_root->require("Text_lv");
    m_root->add(create<UserLevelProgressSprite>(198, 1, 0, 1),
                {.at = place->position(), .anchor = anchor::left, .name = "Level_progress"});
    place->removeFromParent();
}

void HallUserInfoDlg::initButtons() {
    m_root->require<Widget>("Button_head")->setOnClick([this] { onEditImage(); });
    m_root->require<Widget>("Button_proterty")->setOnClick([this] { onShowProperty(); });
    auto* bank = m_root->require<Widget>("Button_bank");
    bank->setOnClick([bank] { BankHelper::openBank(bank); });
}

void HallUserInfoDlg::initNewsBox() {
    Node* place = m_root->require("Panel_dashbord");
    // The open box lies over the statistics.
    const auto hideWhatIsCovered = [data = m_root->require("Panel_data")](bool open) { data->setVisible(!open); };
    m_newsBox = m_root->require("Panel_detail")
                    ->add(create<UserInfoNewsBox>(Size(351, 52), hideWhatIsCovered),
                          {.at = place->position(), .anchor = place->anchor()});
    place->removeFromParent();
}

void HallUserInfoDlg::updateValues(const UserBaseInfo& profile) {
    const auto setText = [this](const char* name, std::string text) { m_root->require<Label>(name)->setText(text); };
    m_nameField.showName(profile.name);
    showChips(profile.chips);
    setText("Text_maxchips", tr("user_info_detail_page.user_max_chips", convertAmount2StrNoTran(profile.maxChips)));
    setText("Text_win", winShareText(profile));
    setText("Text_escape", escapeShareText(profile));
    setText("Text_UID", tr("common.common_uid", profile.userId));

    if (const std::string icon = fmt::format("user_sex_icon_{}.png", profile.sex); hasPicture(icon))
        m_root->require<Sprite>("Sprite_sex_icon")->setPicture(icon);
    auto* badge = m_root->require<UserLevelProgressSprite>("Level_progress");
    badge->SetLevelValue(profile.level);
    badge->SetLevelPercent(profile.exp, profile.expUpgrade);
    ImageHelper::instance().updateMyselfHeadImage(m_root->require<Sprite>("Sprite_head"), [](Sprite* head, bool) {
        head->stretchTo({135, 135});
    });
}

void HallUserInfoDlg::showChips(std::int64_t chips) {
    m_root->require<Label>("Text_chips")->setText(convertAmount2StrNoTran(chips));
}

void HallUserInfoDlg::onEnter() {
    CommonPopupModelDlgBase::onEnter();
    playerHub().register_event_handler(UserInfoEvent::BaseInfoSecondGroup, *this, true);
    // The data center says at once what chips were spent or won behind this card; the profile comes later, if at all.
    playerHub().register_dc_notify_handler(QB_CMD_PLAYER_CHIPS_CHANGE, *this,
                                           [this](const QB_PlayerChipsChange_Request& change) {
                                               showChips(static_cast<std::int64_t>(change.totalChips));
                                           });
    RequestDashboardData();

    // A social account brings its own name and picture.
    const bool editable = playerProfile().get_user_type() != UserBaseInfo::kFacebook;
    m_root->require<Widget>("Button_head")->setEnabled(editable);
    m_root->require("Sprite_edit")->setVisible(editable);
    m_nameField.setEditable(editable);
}

void HallUserInfoDlg::onExit() {
    playerHub().remove_event_handler(UserInfoEvent::BaseInfoSecondGroup, *this);
    playerHub().unRegister_dc_notify_handler(QB_CMD_PLAYER_CHIPS_CHANGE, *this);
    CommonPopupModelDlgBase::onExit();
}

void HallUserInfoDlg::RequestDashboardData() {
    callApi("getDashboardData", "Dashboard", "getdashboard", {}, [self = RefPtr(this)](const HttpResponseData& reply) {
        const Json news = reply.result();
        if (!self->isRunning() || !news)
            return;
        std::vector<std::string> lines;
        appendStrings(news, lines);
        if (lines.empty())
            lines.push_back(tr("message.no_message_label"));
        self->m_newsBox->SetData(lines);
    });
}

void HallUserInfoDlg::SaveUserNameInfo(const std::string& name) {
    LoadingHelper::getInstance().ShowNormalLoading(false, this);
    callApi("editUser_info", "Userinfo", "edituserinfo", {{"name", name}},
            [self = RefPtr(this)](const HttpResponseData& reply) {
                // The lobby shows the name too, so it is fetched even when this dialog has gone.
                if (reply.ok())
                    HttpServerMsgHandler::queryUserBaseInfo();
                if (self->isRunning())
                    showSaveOutcome(reply.ok());
                else if (LoadingHelper::getInstance().isBelow(self))
                    LoadingHelper::getInstance().HideLoading();
            });
}

void HallUserInfoDlg::onEditImage() {
    PlayAudioHelper::getInstance().playAudioUISliding();
    if (auto* dialog = create<UserInfoEditDlg>())
        dialog->showOnScene(z());
}

void HallUserInfoDlg::onShowProperty() {
    PlayAudioHelper::getInstance().playAudioUISliding();
    create<PropDlg>()->showIn(*this, {.z = 100});
}

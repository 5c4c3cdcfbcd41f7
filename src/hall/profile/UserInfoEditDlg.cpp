/*
 * Collects a new name, sex and head picture in members and sends them when the confirm button is
 * tapped. OnSaveUserInfo compares them with the stored profile and then takes one of two paths: a
 * photo is written to a file and uploaded, with saveProfile following from onUploaded, while
 * anything else goes to saveProfile directly. Each save has a number that travels with its
 * requests, and isAwaited uses it to drop replies that have been overtaken. An album photo arrives
 * in two steps, first stored by one event and then taken over by another.
 */
#include "hall/profile/UserInfoEditDlg.h"

#include "app/AppEvents.h"
#include "app/ImageHelper.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/player/PlayerProfile.h"
#include "engine/core/FileIo.h"
#include "engine/http/HttpClient.h"
#include "engine/layout/LayoutFile.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/widgets/CheckBox.h"
#include "hall/profile/ProfileTexts.h"
#include "net/http/HttpRequestHelper.h"
#include "net/http/HttpServerMsgHandler.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr Size kHeadSize{119, 119};
constexpr int kPresetCount = 9;
// The same numbers are read from the stored profile and sent as "sex" by saveProfile, so they
// can't be swapped freely.
constexpr int kMale = 0;
constexpr int kFemale = 1;

/// A copy, laid over white.
Image opaque(const Image& photo) {
    // Four bytes are written per pixel, in the order red, green, blue, alpha, and rows follow each
    // other without padding.
    Image copy(photo.width(), photo.height());
    std::uint8_t* out = copy.pixels();
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            const Color pixel = photo.at(x, y);
            // Alpha sets how much of the distance from white is kept. A channel of 100 with alpha
            // 128 gives 255 - 155 * 128 / 255 = 178; alpha 0 gives 255 and alpha 255 leaves the
            // channel as it was.
            for (const int channel : {pixel.r, pixel.g, pixel.b})
                *out++ = static_cast<std::uint8_t>(255 - (255 - channel) * pixel.a / 255);
            *out++ = 255;
        }
    }
    return copy;
}

std::string failureWithReason(const HttpResponseData& reply) {
    return tr("common.common_save_info_faile") + ' ' + reply.success;
}

} // namespace

bool UserInfoEditDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::Plain, popupSize::plain, POPUP_TITLE_TYPE::None);
    setBackBtnEnable(true);
    m_root = contentLayer->add(loadLayout("views/UserImgEditDlg.csb"), {.at = {23, 20}});
    // Stops before the lookups below, which need the nodes of the layout.
    if (m_root->children().empty())
        return false;

    m_nameField.attach(*m_root->require("Panel_name"), 35, 400, {.pencilRoom = 65, .pencil = {37.5, -5}, .nameX = 12});
    // Only a name that the field hands over here is saved. While m_acceptedName is empty,
    // OnSaveUserInfo uses the stored name.
    m_nameField.setEnterCallback([this](const std::string& name) { m_acceptedName = name; });
    initSexCheckBox();
    initHeadLayout();
    recoverMyInfo();
    m_root->require<Widget>("Button_confrim")->setOnClick([this] { OnSaveUserInfo(); });
    return true;
}

void UserInfoEditDlg::onEnter() {
    CommonPopupModelDlgBase::onEnter();
    subscriptions().listen(kHeadImgAlbumSelectEvent, [this](const AlbumPicture& result) { m_albumResult = result; });
    subscriptions().listen(kEnterForegroundReady, [this] { takeAlbumResult(); });
}

void UserInfoEditDlg::onExit() {
    // Undoes both listens of onEnter, so that the callbacks, which hold a plain this, don't run
    // while the dialog is off the scene.
    subscriptions().clear();
    CommonPopupModelDlgBase::onExit();
}

void UserInfoEditDlg::initSexCheckBox() {
    // Unchecking one box chooses the other sex, so the two boxes act as a pair and one can't
    // simply be switched off.
    m_root->require<CheckBox>("CheckBox_male")->setOnChange([this](bool on) { setSex(on ? kMale : kFemale); });
    m_root->require<CheckBox>("CheckBox_fmale")->setOnChange([this](bool on) { setSex(on ? kFemale : kMale); });
}

void UserInfoEditDlg::setSex(int sex) {
    m_sex = sex;
    // A value other than the two is still kept in m_sex but leaves the boxes alone. It then equals
    // the stored one and doesn't count as a change when saving.
    if (sex != kMale && sex != kFemale)
        return;
    m_root->require<CheckBox>("CheckBox_male")->setChecked(sex == kMale);
    m_root->require<CheckBox>("CheckBox_fmale")->setChecked(sex == kFemale);
}

void UserInfoEditDlg::initHeadLayout() {
    m_head = m_root->require<Sprite>("Sp_head");
    Node* choices = m_root->require("Panel_imgs");
    for (int icon = 1; icon <= kPresetCount; ++icon)
        choices->require<Widget>(fmt::format("Button_icon_{}", icon))->setOnClick([this, icon] { choosePreset(icon); });
    m_addButton = choices->require<Widget>("Button_add");
    m_addButton->setOnClick([this] {
        // Stays disabled until takeAlbumResult runs, so that a second tap can't start another
        // selection meanwhile.
        m_addButton->setEnabled(false);
        startAlbumSelection(platform::AlbumPurpose::HeadPicture);
    });
}

void UserInfoEditDlg::choosePreset(int icon) {
    m_selectedIcon = icon;
    // Without this the save would take the upload path and ignore the preset.
    m_photo.reset();
    m_head->setPicture(fmt::format("user_head_img_{}.png", icon));
    m_head->stretchTo(kHeadSize);
}

void UserInfoEditDlg::takeAlbumResult() {
    // Comes before the early returns, because the button must work again even if no picture has
    // come back.
    m_addButton->setEnabled(true);
    // Emptying the slot makes each result count once; the next return to the foreground finds
    // nothing unless a new picture was chosen.
    const std::optional<AlbumPicture> picked = std::exchange(m_albumResult, std::nullopt);
    if (!picked)
        return;
    if (picked->result == AlbumPicture::Result::Cancelled)
        return TipsHelper::makeTips(tr("user_info_detail_page.select_album_image_cancel_err"));
    if (!picked->image)
        return TipsHelper::makeTips(tr("user_info_detail_page.select_album_image_format_err"));
    m_selectedIcon = kNoIcon;
    m_photo = picked->image;
    // Shows the same flattened picture that uploadPhoto will send, while m_photo keeps the
    // original with its alpha.
    m_head->setFrame(makeRef<Texture>(opaque(*m_photo)).get());
    m_head->stretchTo(kHeadSize);
}

void UserInfoEditDlg::recoverMyInfo() {
    setSex(playerProfile().get_user_sex());
    ImageHelper::instance().updateMyselfHeadImage(m_head, [](Sprite* head, bool) { head->stretchTo(kHeadSize); });
}

void UserInfoEditDlg::OnSaveUserInfo() {
    const PlayerProfile& player = playerProfile();
    const std::string name = m_acceptedName.empty() ? player.get_user_name() : m_acceptedName;
    // Choosing the preset already in use is no change by itself.
    const bool hasNewIcon = m_selectedIcon != kNoIcon && m_selectedIcon != player.get_user_img_id();
    if (name == player.get_user_name() && m_sex == player.get_user_sex() && !m_photo && !hasNewIcon)
        return;
    // Has to come before the requests, since it raises m_saveNumber and their callbacks capture
    // the raised value.
    showLoading();
    m_photo ? uploadPhoto(name) : saveProfile(name, false);
}

void UserInfoEditDlg::showLoading() {
    ++m_saveNumber;
    LoadingHelper& loading = LoadingHelper::getInstance();
    loading.ShowNormalLoading(true);
    loading.setCloseButtonVisible(true);
    // The loading helper is shared and can outlive this dialog, hence the weak pointer. If save 1
    // is given up, the number becomes 2, the reply to 1 no longer matches, and the next save is
    // number 3.
    loading.closeCallback = [self = WeakPtr(this)] {
        if (self)
            ++self->m_saveNumber;
    };
}

bool UserInfoEditDlg::isAwaited(int save) const {
    // The spinner is left alone here, as it may already belong to a newer save.
    if (save != m_saveNumber)
        return false;
    // The save is current but the dialog has left the scene, so no outcome will be shown and the
    // spinner has to be taken down here.
    if (!isRunning())
        LoadingHelper::getInstance().HideLoading();
    return isRunning();
}

void UserInfoEditDlg::uploadPhoto(const std::string& name) {
    const std::filesystem::path file = files().dataFolder() / "head_upload.png";
    std::optional<HttpRequest> request;
    // If the file can't be written, the request stays empty and nothing is sent.
    if (writeFileAtomically(file, opaque(*m_photo).encodePng()))
        request = HttpRequestHelper::makeUploadRequestApi(file);
    if (!request) {
        m_photo.reset();
        recoverMyInfo();
        return showSaveOutcome(false, tr("common.user_feedback_select_photo_big_tips"));
    }
    // The strong reference keeps the dialog alive until the response, and the name is copied
    // because the player may accept another one before then.
    http().send(*request, [self = RefPtr(this), save = m_saveNumber, name](const HttpResponse& response) {
        if (self->isAwaited(save))
            self->onUploaded(response, name);
    });
}

void UserInfoEditDlg::onUploaded(const HttpResponse& response, const std::string& name) {
    // The photo is kept after a failed transfer, so another tap on confirm tries the same upload
    // again.
    if (!response.succeeded())
        return showSaveOutcome(false, tr("user_info_detail_page.save_user_head_image_err_tips"));
    if (const HttpResponseData reply = HttpRequestHelper::parseApiResponseData(response); !reply.ok()) {
        recoverMyInfo();
        return showSaveOutcome(false, failureWithReason(reply));
    }
    // The player may have chosen a preset meanwhile, if the spinner has timed out.
    if (const auto photo = std::exchange(m_photo, nullptr))
        textures().put("user_head_img_myself.png", opaque(*photo));
    // Follows even if only the photo has changed. m_photo is empty by now, so a failure of this
    // call doesn't lead to a second upload of that photo.
    saveProfile(name, true);
}

void UserInfoEditDlg::saveProfile(const std::string& name, bool followsUpload) {
    JsonText param = JsonText::object({{"name", name}, {"sex", m_sex}});
    // After a photo upload there is normally no preset number, and the field is then left out
    // altogether.
    if (m_selectedIcon != kNoIcon)
        param.add("image", m_selectedIcon);
    callApi("editUser_info", "Userinfo", "edituserinfo", param,
            [self = RefPtr(this), save = m_saveNumber, followsUpload](const HttpResponseData& reply) {
                if (!self->isAwaited(save))
                    return;
                if (reply.ok()) {
                    HttpServerMsgHandler::queryUserBaseInfo();
                    return showSaveOutcome(true);
                }
                showSaveOutcome(false, followsUpload ? failureWithReason(reply) : "");
                self->recoverMyInfo();
            });
}

#include "hall/profile/ShowOrSubmitAwardDlg.h"

#include "app/ImageHelper.h"
#include "app/Tr.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/TextField.h"
#include "hall/messages/MessageEvents.h"
#include "net/http/Api.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr Size kFieldSize{466, 62};
constexpr Size kPictureRoom{290, 240};
constexpr float kTopMargin = 58;

} // namespace

bool ShowOrSubmitAwardDlg::init(int prizeId, const std::string& goodsName, const std::string& pictureUrl,
                                const std::string& phone, const std::string& email) {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    setBackBtnEnable(true);
    m_prizeId = prizeId;
    m_hasContact = !phone.empty() || !email.empty();
    titleNode->add(create<Sprite>("objects_check_dlg_title.png"), {.at = titleSize.center()});
    addPicture(pictureUrl);

    const Node* heading = contentLayer->add(
        makeWrappedLabel(tr("christmas_activity.christmas_activity_get_award_dlg_top_content", goodsName), 28,
                         {215, 81, 23}, kFieldSize.width),
        {.at = {365, contentSize.height - kTopMargin}, .anchor = anchor::topLeft});
    m_emailField =
        addField(*heading, "email",
                 m_hasContact ? email : tr("christmas_activity.christmas_activity_get_award_dlg_input_text_email"));
    m_phoneField =
        addField(*m_emailField, "phone",
                 m_hasContact ? phone : tr("christmas_activity.christmas_activity_get_award_dlg_input_text_phone"));

    const std::string caption = tr(m_hasContact ? "christmas_activity.christmas_activity_confirm_btn_label"
                                                : "christmas_activity.christmas_activity_send_btn_label");
    contentLayer->add(makeButton(caption, {.size = {152, 64}, .fontSize = 24}, [this] { onBottomBtnClick(); }),
                      {.at = {contentSize.width / 2, 90}});
    contentLayer->add(
        makeLabel(tr("christmas_activity.christmas_activity_get_award_dlg_bottom_content"), 22, ink::brown),
        {.at = {contentSize.width / 2, 22}, .anchor = anchor::bottom});
    return true;
}

void ShowOrSubmitAwardDlg::addPicture(const std::string& url) {
    const Vec2 corner(38, contentSize.height - kTopMargin - kPictureRoom.height);
    auto* goods = contentLayer->add(create<Sprite>(), {.at = corner + kPictureRoom.center()});
    ImageHelper::instance().updateSpriteImage(goods, url, url, [](Sprite* sprite, bool found) {
        if (found)
            sprite->fitInto(kPictureRoom);
    });
}

TextField* ShowOrSubmitAwardDlg::addField(const Node& above, std::string name, std::string placeholder) {
    constexpr Color kInk{132, 142, 185};
    auto* field = create<TextField>(kFieldSize, TextStyle{.font = localFont(), .size = 24}, kInk);
    field->setBackground(m_hasContact ? "goods_info_input2.png" : "goods_info_input1.png");
    field->setPadding(14);
    field->setPlaceholder(std::move(placeholder));
    field->setEnabled(!m_hasContact);
    return contentLayer->add(
        field, {.at = above.position() - Vec2(0, above.height() + 20), .anchor = anchor::topLeft, .name = name});
}

void ShowOrSubmitAwardDlg::onBottomBtnClick() {
    if (m_hasContact)
        destroy();
    else if (m_emailField->text().empty() || m_phoneField->text().empty())
        TipsHelper::makeTips(tr("christmas_activity.christmas_activity_text_input_empty_tips"));
    else
        applySaveUserInfoOfAward(m_prizeId, m_emailField->text(), m_phoneField->text());
}

void ShowOrSubmitAwardDlg::applySaveUserInfoOfAward(int prizeId, const std::string& email, const std::string& phone) {
    LoadingHelper::getInstance().ShowSmallLoading(false);
    callApi("applyAwardList", "Activitycenter", "cardgoods",
            {{"act", "save"}, {"id", prizeId}, {"tel", phone}, {"email", email}},
            [self = RefPtr(this)](const HttpResponseData& reply) {
                LoadingHelper::getInstance().HideLoading();
                if (!reply.ok())
                    return TipsHelper::makeTips(tr("christmas_activity.christmas_activity_save_user_info_error_tips"));
                TipsHelper::makeTips(tr("christmas_activity.christmas_activity_get_award_success_tips"));
                events().raise(kMessageRefreshEvent);
                if (self->isRunning())
                    self->destroy();
            });
}

#include "hall/profile/RechargeCardAwardDlg.h"

#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "engine/scene/Sprite.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"

using namespace engine;

bool RechargeCardAwardDlg::init(const std::string& text, const std::string& cardNumber) {
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::medium, POPUP_TITLE_TYPE::Standing);
    setBackBtnEnable(true);
    titleNode->add(create<Sprite>("objects_check_dlg_title.png"), {.at = titleSize.center()});

    const Node* card = contentLayer->add(create<Sprite>("goods_recharge_card_big_10K.png"),
                                         {.at = {38, contentSize.height - 58}, .anchor = anchor::topLeft});
    const Vec2 corner = card->position() + Vec2(card->width() + 33, 0);
    const float room = contentSize.width - corner.x - 24;
    const Node* label =
        contentLayer->add(makeWrappedLabel(text, 24, ink::brown, room), {.at = corner, .anchor = anchor::topLeft});
    const TextStyle bold{.font = localBoldFont(), .size = 30, .fitWidth = room};
    contentLayer->add(create<Label>(cardNumber, bold, Color(58, 25, 7)),
                      {.at = corner - Vec2(0, label->height() + 20), .anchor = anchor::topLeft});

    const auto copy = [cardNumber] {
        copyStringToClipboard(cardNumber);
        TipsHelper::makeFloatTips(tr("freechip.active_rank_award_copy_ok"));
    };
    contentLayer->add(makeButton(tr("christmas_activity.christmas_activity_copy_btn_label"),
                                 {.size = {152, 64}, .fontSize = 24}, copy),
                      {.at = {contentSize.width / 2, 60}});
    return true;
}

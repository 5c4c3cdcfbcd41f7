/*
 * Opens the dialog that fits an award and carries out its buttons: sharing, copying a text or
 * sending the winner's contact details. showAwardDlg chooses by the award's type. The two contact
 * forms go on to askForContact, which checks the input, and confirmContact, which sends it; once
 * saved, a last dialog reports it and its button calls m_rewardEndCallback. Closing a form first
 * asks whether to discard the award. Dialogs are stacked by z-order, each kZAbove over its owner.
 */
#include "activity/wheel/ShowGetPhoneDlg.h"
#include "activity/wheel/WheelDlg.h"
#include "activity/wheel/WheelShowDlg.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/player/PlayerProfile.h"
#include "engine/scene/Director.h"
#include "hall/share/ShareHelper.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

// Values of an award's dlgType. kPropDialog has no case of its own in showAwardDlg, where the
// default branch takes it together with unknown types.
enum AwardDialog { kPropDialog = 1, kGoodsForm = 2, kCardForm = 3, kCardMessage = 4 };
// Values of the button types in awards and save replies; others trigger nothing extra.
enum AwardButton { kShareButton = 2, kCopyButton = 3 };

constexpr int kZAbove = 100;

// The server's text wins, and the translation of the key stands in when it is empty.
std::string orText(const std::string& text, const std::string& key) {
    return text.empty() ? tr(key) : text;
}

} // namespace

void WheelDlg::placeAbove(Node* owner, DlgBase* dialog) {
    // An owner's z only compares with the new dialog's when both are children of the running
    // scene; otherwise the general dialog level is the base. An owner on the scene at z 50 puts
    // the dialog at 150.
    const bool onScene = owner && owner->parent() == runningScene();
    placeAt(dialog, (onScene ? owner->z() : zOrder::dialog) + kZAbove);
}

void WheelDlg::placeAt(DlgBase* dialog, int z) {
    // Taking the dialog from its parent could drop the last reference to it, so this one holds it
    // until it is shown again.
    const RefPtr<DlgBase> keep(dialog);
    if (dialog->parent())
        dialog->removeFromParent();
    dialog->showOnScene(z);
}

void WheelDlg::runAwardButton(std::int32_t buttonType, const WheelGetAwardData& award) {
    if (buttonType == kShareButton)
        makeFeed(award.feedParam);
    else if (buttonType == kCopyButton)
        copyAwardTextToClipBoard(award.content2);
}

void WheelDlg::showAwardDlg(const WheelAwardItemData& sector, const WheelGetAwardData& award) {
    switch (award.dlgType) {
    case kGoodsForm:
        return showRealAwardDlg(this, award);
    case kCardForm:
        return showCardAwardDlg(this, award);
    case kCardMessage:
        return showCardAwardDlg2(this, award);
    default:
        return showPropAwardDlg(this, sector.top, sector.getPropImgName(), award, [] {});
    }
}

void WheelDlg::showPropAwardDlg(Node* owner, const std::string& imageUrl, const std::string& imageKey,
                                const WheelGetAwardData& award, std::function<void()> closedCallback) {
    WheelShowDlg* dialog =
        WheelShowDlg::create(award.title, award.content1, award.content2, award.btnDesc1, "common_toptabnormal.png");
    if (!dialog)
        return;
    dialog->setDlgSize(524, 322);
    placeAbove(owner, dialog);
    // Without an address the key is used as the name of a picture frame instead.
    if (!imageUrl.empty())
        dialog->setImgUrl(imageUrl, imageKey);
    else
        dialog->setImgFrame(imageKey);
    dialog->closedCallback = [dialog, closedCallback] {
        notify(closedCallback);
        dialog->closedCallback = nullptr;
    };
    dialog->button1Callback = [award](Node*) { runAwardButton(award.btnType1, award); };
}

void WheelDlg::showRealAwardDlg(Node* owner, const WheelGetAwardData& award) {
    ShowGetPhoneDlg* form = ShowGetPhoneDlg::create(
        award.title, award.content1, orText(award.email, "freechip.wheel_award_phone_input_email"),
        orText(award.tel, "freechip.wheel_award_phone_input_phone_no"), award.btnDesc1, ShowGetPhoneDlg::kAnyText,
        ShowGetPhoneDlg::kAnyText);
    if (!form)
        return;
    // A wheel as owner gives its own z directly, whether or not it is a direct child of the
    // running scene.
    if (dynamic_cast<WheelDlg*>(owner))
        placeAt(form, owner->z() + kZAbove);
    else
        placeAbove(owner, form);
    askForContact(form, award, false);
}

void WheelDlg::showCardAwardDlg(Node*, const WheelGetAwardData& award) {
    ShowGetPhoneDlg* form =
        ShowGetPhoneDlg::create(award.title, award.content1, orText(award.email, "freechip.wheel_award_input_phone_no"),
                                orText(award.tel, "freechip.wheel_award_input_phone_no_again"), award.btnDesc1,
                                ShowGetPhoneDlg::kPhoneNumber, ShowGetPhoneDlg::kAnyText);
    if (!form)
        return;
    placeAt(form, z() + kZAbove);
    askForContact(form, award, true);
}

void WheelDlg::askForContact(ShowGetPhoneDlg* form, const WheelGetAwardData& award, bool forCard) {
    // The form stays open behind the question, and only the discard button removes it. It is
    // captured as a plain pointer because it owns this callback; a RefPtr would make it keep
    // itself alive.
    form->setCloseCallback([self = RefPtr(this), form, award](Node*) {
        self->makeDiscardAwardDlg(
            form, award, [] {}, [form] { form->removeFromParent(); });
    });
    form->setConfirmCallback([self = RefPtr(this), form, forCard](const std::string& first, const std::string& second) {
        // A rejected input only brings up a tip, so the form keeps what was typed. For a card,
        // "0712" and "0713" pass this check but fail the next.
        if (first.empty() || second.empty())
            return TipsHelper::makeFloatTips(tr("freechip.wheel_award_contact_input_is_empty"));
        if (forCard && !ShowGetPhoneDlg::checkPhoneIsEqual(first, second))
            return TipsHelper::makeFloatTips(tr("freechip.wheel_award_phone_no_not_same"));
        // A card wants the number twice and no e-mail address.
        self->confirmContact(form, first, second, !forCard);
    });
}

void WheelDlg::confirmContact(ShowGetPhoneDlg* form, const std::string& first, const std::string& second,
                              bool withEmail) {
    LoadingHelper::getInstance().ShowNormalLoadingAndBlackButtom(true);
    sendUserContactInfo(
        [self = RefPtr(this), keepForm = RefPtr(form)](int result, const WheelSendInfoResponse* saved,
                                                       const std::string& reason) {
            LoadingHelper::getInstance().HideLoading();
            // Only a saved contact takes the form away; after a failure it stays, and the winner
            // can send again.
            if (result == 0 && saved) {
                keepForm->removeFromParent();
                return self->showRealAwardSendOkDlg(self.get(), *saved);
            }
            // Only code -2 comes with a reason from the server, so other failures show the network
            // text.
            TipsHelper::makeTips(result == -2 ? reason : tr("common.no_network_tips"));
        },
        first, second, withEmail);
}

void WheelDlg::showCardAwardDlg2(Node* owner, const WheelGetAwardData& award) {
    constexpr Size kSize{552, 346};
    TipDlgModel* dialog = TipDlgModel::makeDlg(award.title, award.content1, award.btnDesc1, kSize);
    if (!dialog)
        return;
    placeAbove(owner, dialog);
    dialog->setButton1Callback([award](Node*) { runAwardButton(award.btnType1, award); });
}

void WheelDlg::showRealAwardSendOkDlg(Node* owner, const WheelSendInfoResponse& reply) {
    constexpr Size kSize{712, 432};
    auto* dialog = create<TipDlg>(reply.title, reply.content, reply.btnDesc, kSize);
    if (!dialog)
        return;
    placeAbove(owner, dialog);
    // The reply is copied, as the original is gone by the time of the press. m_rewardEndCallback
    // is read at the press, so one set after the dialog opened is called too.
    dialog->setButton1Callback([self = RefPtr(this), reply](Node*) {
        if (reply.btnType == kShareButton)
            makeFeed(reply.feedParam);
        notify(self->m_rewardEndCallback);
    });
}

void WheelDlg::makeDiscardAwardDlg(Node* form, const WheelGetAwardData& award, std::function<void()> keepCallback,
                                   std::function<void()> discardCallback) {
    constexpr Size kSize{642, 383};
    auto* dialog = create<TipDlg>(award.disTitle, award.disCont, award.disBtnText1, award.disBtnText2, kSize);
    if (!dialog)
        return;
    placeAbove(form, dialog);
    // The first button keeps the award and the second gives it up, so the texts disBtnText1 and
    // disBtnText2 must come in that order.
    dialog->setButton1Callback([keepCallback](Node*) { notify(keepCallback); });
    dialog->setButton2Callback([discardCallback](Node*) { notify(discardCallback); });
}

void WheelDlg::makeNoEnoughAwardTipDlg(Node* owner, const WheelNoTimesTipData& tip) {
    constexpr Size kSize{600, 400};
    auto* dialog = create<TipDlg>(tip.title, tip.content, tip.btnDesc, kSize);
    if (!dialog)
        return;
    placeAbove(owner, dialog);
    // The tip passes itself as the node to close, leaving it to activeButtonAction when or whether
    // it goes. The action is copied, so it does not depend on the tip data lasting until the
    // press.
    dialog->setButton1Callback([self = RefPtr(this), dialog, action = tip.action](Node*) {
        self->activeButtonAction(self.get(), dialog, nullptr, action);
    });
}

void WheelDlg::makeFeed(const CommonAwardFeedParam& feed) {
    ShareCommonParam share;
    share.name = feed.name;
    share.pic = feed.pic;
    share.count = feed.count;
    // The outcome of sharing is ignored.
    share.callback = [](int, const std::string&) {};
    ShareHelper::createShareDialog(share, playerProfile().get_user_type());
}

void WheelDlg::copyAwardTextToClipBoard(const std::string& text) {
    copyStringToClipboard(text);
    TipsHelper::makeFloatTips(tr("freechip.active_rank_award_copy_ok"));
}

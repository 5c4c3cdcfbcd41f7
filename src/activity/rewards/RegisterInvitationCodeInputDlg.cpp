/*
 * Turns a one-button dialog into a form: the build step puts an edit box above the content text
 * and sends the button to the submit handler, which reads a number from the box, turns away the
 * player's own id and posts any other. While the request runs, a loading sign is up and touches
 * inside are off. The reply takes the sign down and shows a tip, and a dialog still on screen gets
 * its touches back and closes if the code was accepted.
 */
#include "activity/rewards/RegisterInvitationCodeInputDlg.h"

#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "engine/widgets/TextField.h"
#include "net/http/Api.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr Size kEditBoxSize{276, 46};
constexpr float kEditBoxBelowTop = 30;
constexpr float kContentGap = 10;
/// A button that some openers add to the content.
constexpr int kExtraButtonTag = 503;

/// The leading digits, as the server reads an id; none is 0.
std::int64_t leadingNumber(const std::string& text) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::uint32_t>::max();
    std::int64_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        // Capping after each digit keeps the next step within 64 bits. "12a3" gives 12, "abc" and
        // an empty text give 0, and "99999999999" gives 4294967295.
        number = std::min(number * 10 + (c - '0'), kLargest);
    }
    return number;
}

} // namespace

bool RegisterInvitationCodeInputDlg::init(const std::string& title, const std::string& content,
                                          const std::string& buttonText, const std::string& image) {
    if (!build(title, content, buttonText, image))
        return false;
    show();
    return true;
}

bool RegisterInvitationCodeInputDlg::build(const std::string& title, const std::string& content,
                                           const std::string& buttonText, const std::string& image) {
    CommShowDlg1::init(title, content, "", buttonText, image);
    // The edit box is placed by this label, so without it the build fails and init never shows the
    // dialog.
    auto* contentLabel = contentLayer->child<Label>(kFirstTextTag);
    if (!contentLabel)
        return false;
    addEditBox(*contentLabel);
    titleNode->child(kTitleTag)->setVisible(false);
    titleNode->add(create<Sprite>("cdkey_dlg_title.png"), {.at = titleSize.center(), .z = 20});
    button1->setPictures(skins::dialog.normal, skins::dialog.pressed, "bt_bg_1_s.png");
    // From here on the opener's button1Callback is run by onSubmit.
    button1->setCallBack([this](Node* sender) { onSubmit(sender); });
    return true;
}

void RegisterInvitationCodeInputDlg::addEditBox(Label& content) {
    m_editBox = contentLayer->add(create<EditBox>(kEditBoxSize, "common_editbox_bg.png"),
                                  {.at = {content.boundingBox().x, contentSize.height - kEditBoxBelowTop},
                                   .anchor = anchor::topLeft,
                                   .z = 11,
                                   .name = "code"});
    m_editBox->setTextStyle({.font = localFont(), .size = 24}, colors::black);
    m_editBox->setPlaceholder("", {94, 101, 116});
    m_editBox->setPadding(10);

    // The texts hang from the edit box's left edge downwards. The first must be sized and placed
    // before its bounding box is read for the second.
    const Rect box = m_editBox->boundingBox();
    content.setBox({box.width + kContentGap, 0});
    content.setAnchor(anchor::topLeft);
    content.setPosition({box.x, box.y - kContentGap});
    if (auto* second = contentLayer->child<Label>(kSecondTextTag)) {
        second->setBox({content.width(), 0});
        placeTopLeft(*second, {box.x, content.boundingBox().y});
    }
}

void RegisterInvitationCodeInputDlg::enableButtons(bool enabled) {
    // The edit box must exist by now, while the extra button may be absent.
    CommShowDlg1::enableButtons(enabled);
    m_editBox->setEnabled(enabled);
    if (auto* extra = contentLayer->child<ButtonEx>(kExtraButtonTag))
        extra->setEnabled(enabled, true);
}

void RegisterInvitationCodeInputDlg::onSubmit(Node* sender) {
    if (!button1Callback)
        return;
    button1Callback(sender);
    const std::int64_t friendId = leadingNumber(m_editBox->text());
    if (friendId == currentUserId())
        return TipsHelper::makeTips(tr("rookie_award.invitation_code_err"));
    onPostInvitationCode(friendId);
}

void RegisterInvitationCodeInputDlg::onPostInvitationCode(std::int64_t friendId) {
    LoadingHelper& loading = LoadingHelper::getInstance();
    loading.ShowNormalLoading(true);
    loading.setCloseButtonVisible(true);
    disableTouchesInside();
    callApi("ActiveRegisterAward", "Friend", "reginvite", {{"friend_id", friendId}},
            [self = RefPtr(this)](const HttpResponseData& reply) {
                LoadingHelper::getInstance().HideLoading();
                // A reply that arrives with another success value gets the same tip as a failed
                // request.
                const bool accepted = reply.ok() && reply.success == "1";
                TipsHelper::makeTips(
                    tr(accepted ? "rookie_award.invitation_code_ok" : "rookie_award.invitation_code_err"));
                if (!self->isRunning())
                    return;
                self->enableTouchesInside();
                if (accepted)
                    self->destroy();
            });
}

#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

class CDKeyInputDlg;

namespace engine {
class ScrollView;
}

/// How a gift code is taken: the settings check its characters, the notice board only its length.
struct GiftCodeTerms {
    bool lettersAndDigitsOnly = true;
    std::string picture = "freechip_bankruptcy.png";
};

/// The settings: the account, the switches, and rows that lead to other dialogs. Each row is named after its icon, as
/// "bt_music" or "bt_feedback".
class SettingDlg : public CommonPopupModelDlgBase {
public:
    bool init();

    /// Brings the feedback row into view.
    void scrollToBottom();

    /// Opens the input of a gift code, whose second button leads to the fan page.
    static void onCDKey(const GiftCodeTerms& terms = {}, int z = zOrder::dialog);
    /// Sends a gift code, and shows what it brings or why not. The dialog that it was typed in takes no touches until
    /// the answer, and closes on success.
    static void redeemCode(const std::string& code, CDKeyInputDlg* codeDialog, const GiftCodeTerms& terms = {});

private:
    void CreateScrollView();
    std::vector<Node*> makeEntries();
    float rowWidth() const { return contentSize.width - 48; }
    Node* createItemNode(const std::string& background, const std::string& name, const std::string& text) const;
    ButtonEx* createItemButton(const std::string& background, const std::string& name, const std::string& textKey,
                               ClickCallback action = {}) const;
    Node* createSwitchItem(const std::string& background, const std::string& name, bool on,
                           std::function<void(bool on)> apply) const;
    Node* createAccountItem();
    Node* createFeedBackItem();
    Node* createUpdateItem();

    void onAccountLogout();
    static void onFans();
    void onShowSystemNotice() const;
    void onFeedback();
    void openHelp();
    void onHelp() const;
    static void onUpdate();

    engine::ScrollView* m_list = nullptr;
    /// Kept, so that a message not yet sent is still there the next time.
    engine::RefPtr<DlgBase> m_feedbackDlg;
};

#pragma once

// The popups that show what a payment channel answered. Each is only built: the caller shows it with `showOnScene`.

#include "ui/dialogs/CommonPopupDlgBase.h"

/// What the small ones share. Their button is named "confirm".
class StoreResultPopup : public CommonPopupDlgBase {
protected:
    /// With a white title on the frame's plate.
    void initPopup(const std::string& title);
    /// With a blue title a little below the middle of the title strip, on a plate of these notices on which it reads.
    void initBlueTitledPopup(const std::string& title);
    /// A dark board for light text, laid out at that size, and made smaller where the frame has not the room.
    Node* addBoard(engine::Size size);
    /// Puts a button that closes the popup at the foot of the area, and the label in the room above it.
    void addMessage(Node& area, engine::Label* label);
};

/// Whether the goods were bought.
class StoreOperationDlg : public StoreResultPopup {
public:
    static StoreOperationDlg* createOperationDlg(const std::string& goods, bool succeeded);
    bool init(const std::string& goods, bool succeeded);
};

/// A plain message.
class StoreCommOperationDlg : public StoreResultPopup {
public:
    static StoreCommOperationDlg* createCommOperationDlg(const std::string& message);
    bool init(const std::string& message);
    void onEnter() override;

private:
    /// Shows the kept message again, whatever was written over it while the popup was away.
    void refreshLabel();

    std::string m_message;
};

/// A channel's web page; the fan page for anything but a web address.
class StoreSmsOperationDlg : public CommonPopupDlgBase {
public:
    static StoreSmsOperationDlg* createSmsOperationDlg(const std::string& url);
    bool init(const std::string& url);
};

/// Asks for the player's phone number, for the text message that completes a purchase.
class StoreSmsUpCodeOperationDlg : public StoreResultPopup {
public:
    using Callback = std::function<void(const std::string& number, const std::string& text)>;

    static StoreSmsUpCodeOperationDlg* createSmsUpCodeOperationDlg(const std::string& code, const std::string& number,
                                                                   const std::string& price, Callback onConfirm);
    bool init(const std::string& code, const std::string& number, const std::string& price, Callback onConfirm);
};

/// How to pay by bank transfer.
class StoreBankOperationDlg : public StoreResultPopup {
public:
    static StoreBankOperationDlg* createBankOperationDlg(const std::string& lead, const std::string& reference,
                                                         const std::string& account, const std::string& amount);
    bool init(const std::string& text);
};

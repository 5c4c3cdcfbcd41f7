#pragma once

#include "net/http/HttpRequestHelper.h"
#include "ui/dialogs/BaseDialog.h"

namespace engine {
class Widget;
}

/// The names by which `DialogManager` knows the bank's dialogs.
namespace bankDialog {
inline constexpr char bank[] = "BankDlg", guide[] = "BankGuideDlg", check[] = "BankPwdAuthenLayer",
                      newPassword[] = "BankPwdLayer.csb", changeOrRemove[] = "Bank_SetPwd.csb";
}

/// What the bank's dialogs share.
class BankDialog : public BaseDialog {
public:
    static void open(const std::string& name, const std::any& data = {});

    bool initAsset(const std::string& layoutFile, const std::any& data, bool colourMask, bool fadeIn) final;

protected:
    using Answer = HttpRequestHelper::BankAnswer;

    virtual void wireWidgets() = 0;
    void close();
    void setText(std::string_view label, const std::string& key);
    engine::Widget* onClick(std::string_view button, std::function<void()> handler);
    /// Shows the spinner and switches the button off. The callback undoes both and then runs the handler; it keeps the
    /// dialog alive.
    HttpRequestHelper::BankCallback awaitAnswer(engine::Widget* button, HttpRequestHelper::BankCallback handler);
    /// The server's words in a message box, or the toast about the network for a failure without any.
    static void showVerdict(const std::string& titleKey, const Answer& answer);
    static void showNoNetwork();
};

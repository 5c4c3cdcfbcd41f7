/*
 * Hands the texts and picture to the two-button base dialog, passes empty strings for the rest,
 * and shows it.
 */
#include "activity/rewards/RegisterInvitationCodeTipsDlg.h"

bool RegisterInvitationCodeTipsDlg::init(const std::string& title, const std::string& content,
                                         const std::string& button1Text, const std::string& button2Text,
                                         const std::string& image) {
    CommShowDlg4::init(title, content, "", "", button1Text, button2Text, image, "");
    show();
    return true;
}

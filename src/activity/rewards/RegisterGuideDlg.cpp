/*
 * Fills the inherited dialog with the caller's texts and picture, then shows it.
 */
#include "activity/rewards/RegisterGuideDlg.h"

bool RegisterGuideDlg::init(const std::string& title, const std::string& content, const std::string& buttonText,
                            const std::string& image) {
    CommShowDlg1::init(title, content, "", buttonText, image);
    show();
    return true;
}

#include "activity/wheel/WheelDlg.h"

bool WheelDlg::init() {
    return CommonPopupDlgBase::init(POPUP_TYPE::Plain, popupSize::plain, POPUP_TITLE_TYPE::None);
}

void WheelDlg::showAndFirstRequestData() {}

#include "activity/wheel/WheelOfLove2016Dlg.h"

bool WheelOfLove2016Dlg::init() {
    return CommonPopupDlgBase::init(POPUP_TYPE::Frameless, {606, 410}, POPUP_TITLE_TYPE::None);
}

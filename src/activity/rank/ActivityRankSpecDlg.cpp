#include "activity/rank/ActivityRankSpecDlg.h"

bool ActivityRankSpecDlg::init(const std::vector<std::array<std::string, 2>>&) {
    return CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::medium, POPUP_TITLE_TYPE::Standing);
}

#include "activity/rank/ActivityRankListDlg.h"

bool ActivityRankListDlg::init(engine::Size, int type) {
    m_type = type;
    return CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::HangingTall);
}

ActivityRankListDlg* ActivityRankListDlg::create(int type) {
    return engine::create<ActivityRankListDlg>(engine::Size(720, 486), type);
}

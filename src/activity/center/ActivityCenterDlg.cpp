#include "activity/center/ActivityCenterDlg.h"

ActivityCenterDlg* ActivityCenterDlg::getInstance() {
    return nullptr;
}

void ActivityCenterDlg::open(int) {}

void ActivityCenterDlg::setOnEnterSelectContentShow(int) {}

void ActivityCenterDlg::loadActivitiesData() {}

void ActivityCenterDlg::updateActivity(const ActivitData&) {}

bool ActivityCenterDlg::init() {
    return DlgBase::init();
}

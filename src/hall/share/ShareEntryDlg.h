#pragma once

#include "hall/share/ShareRecords.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

/// Offers a guest the social network to share on.
class ShareEntryDlg : public CommonPopupDlgBase {
public:
    bool init();
    void setShareParams(ShareCommonParam share) { m_share = std::move(share); }

private:
    void createFbButton();

    ShareCommonParam m_share;
};

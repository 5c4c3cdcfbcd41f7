#pragma once

#include "ui/dialogs/CommonPopupDlgBase.h"

/// A web page, over the two buttons of its history. Only the close button closes it.
class WebDlg : public CommonPopupModelDlgBase {
public:
    /// An empty address means the fan page.
    bool init(const std::string& url);
};

/// The same under the fan page's title.
class FansWebDlg : public WebDlg {
public:
    bool init(const std::string& url);
};

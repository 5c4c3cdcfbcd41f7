/*
 * Shows a web page in a dialog, with a back and a forward button along the bottom. WebDlg::init
 * creates the page, loads the address and ties both buttons to that page's history. FansWebDlg
 * reuses it and adds a title picture.
 */
#include "hall/settings/WebDlg.h"

#include "app/ConfigHelpMgr.h"
#include "app/bridge/DeviceBridge.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/WebView.h"

using namespace engine;

namespace {

constexpr float kButtonHeight = 58;

enum Tag { kBackButton = 101, kForwardButton = 102, kWebView = 1000 };

ButtonEx* makeHistoryButton(const std::string& face, const Rect& insets, const std::string& icon, float width,
                            ClickCallback onClick) {
    // A face stands for two pictures: "btbg-A-005" needs "btbg-A-005.png" and, for the second
    // look, "btbg-A-005-2.png".
    auto* button = create<ButtonEx>(face + ".png", face + "-2.png");
    button->setNineSlice(insets);
    button->setSize({width, kButtonHeight});
    button->add(create<Sprite>(icon), {.at = button->size().center()});
    button->setCallBack(std::move(onClick));
    return button;
}

} // namespace

bool WebDlg::init(const std::string& url) {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    // Leaves a strip 58 high under the page for the buttons, and 1 at the left and right, as the
    // page starts at x = 1.
    const Size area = contentSize - Size(2, kButtonHeight);
    auto* page = contentLayer->add(create<WebView>(area), {.at = {1, kButtonHeight}, .tag = kWebView});
    page->setOnOpenInBrowser(&openWebView);
    page->load(url.empty() ? ConfigHelpMgr::getInstance().get_fans_url() : url);

    contentLayer->add(makeHistoryButton("btbg-A-005", {10, 0, 2, 58}, "setting_fanspage_goback_button_normal.png",
                                        area.width / 2, [page] { page->goBack(); }),
                      {.at = {0, 0}, .anchor = anchor::bottomLeft, .tag = kBackButton});
    contentLayer->add(makeHistoryButton("btbg-A-006", {7, 0, 2, 58}, "setting_fanspage_forward_button_normal.png",
                                        area.width / 2, [page] { page->goForward(); }),
                      {.at = {area.width, 0}, .anchor = anchor::bottomRight, .tag = kForwardButton});
    return true;
}

bool FansWebDlg::init(const std::string& url) {
    // Must come first, because it sets up the titleNode that gets the picture.
    WebDlg::init(url);
    titleNode->add(create<Sprite>("fansweb_dlg_title.png"), {.at = titleSize.center()});
    return true;
}

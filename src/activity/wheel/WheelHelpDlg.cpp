/*
 * Shows the wheel's rules in a framed dialog with a scrolling text and a close button. init builds
 * the content and fits the scroll area to the text's height; showDlg then puts the dialog on the
 * running scene, and closing destroys it.
 */
#include "activity/wheel/WheelHelpDlg.h"

#include "app/Tr.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "ui/ZOrder.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr Size kFrameSize{762, 508};
constexpr Size kInnerSize{754, 404};
constexpr float kTextMargin = 20;

} // namespace

WheelHelpDlg* WheelHelpDlg::create() {
    // The namespace is spelled out because inside this class a plain create would find the static
    // member instead.
    return engine::create<WheelHelpDlg>();
}

bool WheelHelpDlg::init() {
    NModelColorDlgBase::init();
    Node& frame = *container;
    frame.setSize(kFrameSize);
    frame.add(engine::create<NineSlice>("wheel2016_of_upoint_showdlgBK2.png", kFrameSize, Rect(25, 0, 2, 508)),
              {.at = kFrameSize.center(), .anchor = anchor::center});
    auto* titleBack = frame.add(engine::create<Sprite>("wheel2016_of_upoint_showdlg_titleBK.png"));
    titleBack->setPosition({kFrameSize.width / 2, kFrameSize.height - titleBack->height() / 2 - 4});
    frame.add(engine::create<Sprite>("wheel2016_of_upoint_helpdlg_title.png"), {.at = titleBack->position()});

    m_innerSize = kInnerSize;
    const Size scrollSize(kInnerSize.width - 24, kInnerSize.height - 8);
    m_scrollView = frame.add(engine::create<ScrollView>(scrollSize),
                             {.at = {kInnerSize.width / 2, 26}, .anchor = anchor::bottom, .name = "wheel_help_scroll"});
    m_scrollView->setBounce(true);
    m_scrollView->setContentSize({scrollSize.width, kInnerSize.height});
    m_scrollView->setCascadeOpacity(true);

    m_text = makeWrappedLabel(tr("wheel_of_love_2016.wheel_help"), 22, {218, 169, 225}, kInnerSize.width - 80);
    // The limit is a text height of 364. A text of 500 gets a content height of 540 and starts 20
    // above its bottom; a text of 300 is centred in the 396 point view, starting at 48.
    if (m_text->height() + 2 * kTextMargin > kInnerSize.height) {
        m_scrollView->setContentSize({scrollSize.width, m_text->height() + 2 * kTextMargin});
        m_scrollView->content()->add(m_text, {.at = {scrollSize.width / 2, kTextMargin}, .anchor = anchor::bottom});
    } else {
        m_scrollView->content()->add(m_text, {.at = {scrollSize.width / 2, (scrollSize.height - m_text->height()) / 2},
                                              .anchor = anchor::bottom});
    }

    auto* close = engine::create<ButtonEx>("close-bt-1.png", "close-bt-2.png");
    close->setName("close");
    close->setCallBack([this](Node*) { destroy(); });
    frame.add(close, {.at = {kFrameSize.width, kFrameSize.height}, .anchor = anchor::center});
    return true;
}

void WheelHelpDlg::showDlg() {
    // A node that already has a parent must not be added again, so a repeated call does nothing.
    if (parent())
        return;
    runningScene()->add(this, {.z = zOrder::dialog});
    show();
}

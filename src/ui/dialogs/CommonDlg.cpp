/*
 * Builds a plain dialog as layers in the container: back, strip, a second frame picture over the
 * strip's edges, then the content and the close button. Both forms of `init` go through `build`
 * and differ in the strip's picture, height and place.
 */
#include "ui/dialogs/CommonDlg.h"

#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr Rect kFrameInsets{26, 26, 4, 4};
constexpr float kStripMargin = 4;

} // namespace

template <class Kind>
bool PlainDlg<Kind>::init(Size size) {
    // The strip hangs 4 below the top edge: for a height of 400, from 396 down to 328.
    build(size, "pop_up_dlg_title_bg.png", size.height - kStripMargin, 68);
    return true;
}

template <class Kind>
void PlainDlg<Kind>::build(Size size, const std::string& stripPicture, float stripTop, float stripHeight) {
    Kind::init();
    Node& frame = *this->container;
    frame.setSize(size);
    frame.add(create<NineSlice>("popupDlgBack.png", size, kFrameInsets), {.at = size.center(), .z = 1});
    frame.add(create<NineSlice>(stripPicture, Size(size.width - 2 * kStripMargin, stripHeight), Rect(22, 14, 4, 4)),
              {.at = {kStripMargin, stripTop}, .anchor = anchor::topLeft, .z = 10});
    frame.add(create<NineSlice>("popupDlgBack2.png", size, kFrameInsets), {.at = size.center(), .z = 11});
    m_contentLayer = frame.add(create<Node>(), {.size = size, .z = 30});
    m_closeButton = frame.add(makeCloseButton([this] { this->destroy(); }), {.at = size.at(anchor::topRight), .z = 40});
}

// The template's bodies are in this source file, so each kind that other files use has to be
// instantiated here.
template class PlainDlg<ModelDlgBase>;
template class PlainDlg<NModelColorDlgBase>;

bool CommonPlayerInfoDlg::init(Size size, float stripTop, float stripHeight) {
    build(size, "popupDlgButtonMenuBg.png", stripTop, stripHeight);
    return true;
}

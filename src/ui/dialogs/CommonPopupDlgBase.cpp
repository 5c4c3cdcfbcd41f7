/*
 * Assembles the popup in its container: a frame chosen by type, the close button, and separate
 * nodes for title, content and top layer. `init` fixes the container's size first, because the
 * frame builder measures it; `addFrame` then settles `contentSize` and `titleSize`, from which the
 * later nodes are made. Subclasses add their pieces to `contentLayer` after `init`. Whether the
 * close button shows depends on two flags, the dialog's own wish and whether another dialog covers
 * it.
 */
#include "ui/dialogs/CommonPopupDlgBase.h"

#include "app/Tr.h"

using namespace engine;

namespace {

// Depths among the container's children. The side pieces of the wide frames lie over the content,
// and the close button over everything else here.
enum Depth { kFrameZ = 1, kTitleZ = 30, kContentZ = 31, kSidesZ = 32, kTopZ = 33, kCloseZ = 40 };

constexpr float kTitleMargins = 40;
constexpr const char* kTitlePlateName = "titlePlate";

/// A frame with a title bar.
struct WideArt {
    std::string side;
    std::string titleHalf;
    std::string bottom;
    float bottomWidth;
    float panelHeight;
    // The height of the panel's centre relative to the popup's centre; negative is below it.
    float panelY;
};

/// Draws a popup's frame on a node whose origin is the popup's centre.
class FrameBuilder {
public:
    // The members are initialised in the order of their declaration, and `m_frame` reads `m_size`,
    // so `m_size` has to stay declared before it.
    explicit FrameBuilder(Node& container)
        : m_container(container), m_size(container.size()),
          m_frame(*container.add(create<Node>(), {.at = m_size.center(), .size = m_size, .z = kFrameZ})) {}

    void addFoliage() {
        const Vec2 left(-m_size.width / 2, m_size.height / 2);
        // With the origin at the popup's centre, half the size is the top right corner: (380,
        // 256.5) for 760 by 513.
        const Vec2 right = m_size.center();
        const std::tuple<const char*, Vec2, float> pieces[] = {
            {"shuye1.png", left + Vec2(5, 0), 0},     {"tengtiao1.png", left + Vec2(60, 0), 0},
            {"shuye2.png", left + Vec2(45, 0), 0},    {"tengtiao2.png", left + Vec2(0, -25), 0},
            {"shuye1.png", right + Vec2(-90, 0), 45}, {"tengtiao3.png", right + Vec2(-90, 3), 0},
            {"shuye2.png", right + Vec2(-75, 0), 0},  {"shuye1.png", right + Vec2(6, -60), 145}};
        for (const auto& [picture, position, angle] : pieces)
            m_frame.add(create<Sprite>(picture), {.at = position})->setRotation(angle);
    }

    void addBoard(const std::string& middle, const std::string& end, Size panelSize) {
        m_frame.add(create<NineSlice>(middle, m_size - Size(25, 0), Rect(10, 0, 10, 0)));
        // Puts the outer edges of the ends on the popup's edges. At a width of 760, an end 100
        // wide is centred 330 from the middle and reaches 380, past the middle board's 367.5.
        addMirrored(m_frame, end, {}, (m_size.width - picture(end).size().width) / 2);
        m_frame.add(create<NineSlice>("mukuang4-neikuang.png", panelSize, Rect(32, 57, 4, 4)));
    }

    void addTitlePlate() {
        m_frame.add(create<Sprite>("xiaobiaotimukuang.png"),
                    {.at = {0, m_size.height / 2 - 10}, .anchor = anchor::bottom, .name = kTitlePlateName});
    }

    void addWide(const WideArt& art) {
        // These go on the container and not on the frame node, whose depth would put them under
        // the content. The container's origin is its corner, hence the centre as the middle.
        addMirrored(m_container, art.side, m_size.center(), (m_size.width - picture(art.side).size().width) / 2,
                    kSidesZ);
        const Size half = picture(art.titleHalf).size();
        // Half a picture's width from the middle makes the two halves meet there, with their tops
        // on the popup's top edge.
        addMirrored(m_frame, art.titleHalf, {0, (m_size.height - half.height) / 2}, half.width / 2);
        m_frame.add(create<NineSlice>(art.bottom, Size(art.bottomWidth, 18), Rect(10, 0, 10, 0)),
                    {.at = {0, -m_size.height / 2}, .anchor = anchor::bottom});
        m_frame.add(create<NineSlice>("mukuang1-neikuang.png", Size(883, art.panelHeight), Rect(30, 20, 12, 5)),
                    {.at = {0, art.panelY}});
    }

private:
    static void addMirrored(Node& parent, const std::string& picture, Vec2 middle, float distance, int z = 0) {
        // The left copy keeps a scale of 1, and the right one gets -1, which flips it.
        for (const float side : {-1.f, 1.f})
            parent.add(create<Sprite>(picture), {.at = middle + Vec2(side * distance, 0), .z = z})->setScale(-side, 1);
    }

    Node& m_container;
    Size m_size;
    Node& m_frame;
};

} // namespace

bool CommonPopupDlgBase::init(POPUP_TYPE type, Size size, POPUP_TITLE_TYPE titleType) {
    NModelColorDlgBase::init();
    setName("GPOP");
    // `requestedSize` keeps what the caller asked for. The other two are starting values that
    // `addFrame` may replace; a frameless popup keeps them.
    requestedSize = contentSize = titleSize = size;
    if (type == POPUP_TYPE::TitlePlate && size != popupSize::medium)
        size = popupSize::small;
    container->setSize(size);
    if (type != POPUP_TYPE::Frameless)
        addFrame(type);

    // Goes through `requestClose`, so `closeRequestCallback` runs before the popup begins to
    // close.
    closeButton = makeCloseButton([this] { requestClose(); });
    closeButton->setTouchAreaScale(1.5, 1.5);
    container->add(
        closeButton,
        {.at = {size.width, size.height - closeButton->height() / 2}, .anchor = anchor::bottom, .z = kCloseZ});
    addTitleNode(titleType);
    // The offset centres the content between the frame's sides: 13 + 521 + 13 = 547 for the small
    // plate.
    contentLayer = container->add(create<Node>(), {.at = {13, 17}, .size = contentSize, .z = kContentZ});
    topLayer = container->add(create<Node>(), {.size = size, .z = kTopZ});
    return true;
}

Label* CommonPopupDlgBase::addTitle(std::string text, float fontSize, TitleFace face) {
    const TextStyle style{.font = face == TitleFace::Bold ? localBoldFont() : localFont(),
                          .size = fontSize,
                          .align = Align::Center,
                          .fitWidth = titleSize.width - kTitleMargins,
                          .shadowColor = colors::black.withAlpha(110)};
    return titleNode->add(create<Label>(std::move(text), style), {.at = titleSize.center(), .z = 20});
}

void CommonPopupDlgBase::setTitlePlate(const std::string& picture) {
    container->require<Sprite>(kTitlePlateName)->setPicture(picture);
}

void CommonPopupDlgBase::setCloseBtVisible(bool visible) {
    // The wish is stored apart from the cover, so that uncovering the popup does not bring back a
    // button that was hidden on request.
    m_closeWanted = visible;
    closeButton->setVisible(m_closeWanted && !m_covered);
}

// A dialog over this one shows its own close button, and this one's would stand beside it.
void CommonPopupDlgBase::setCovered(bool covered) {
    m_covered = covered;
    closeButton->setVisible(m_closeWanted && !m_covered);
}

// The reference is read at the click, so it must name something that lives as long as the popup,
// such as its own member. `destroy` only starts the fade, and the callback runs right after it,
// not at its end.
ClickCallback CommonPopupDlgBase::closeThen(const ClickCallback& member) {
    return [this, &member](Node* sender) {
        destroy();
        notify(member, sender);
    };
}

void CommonPopupDlgBase::addFrame(POPUP_TYPE type) {
    FrameBuilder frame(*container);
    frame.addFoliage();
    if (type == POPUP_TYPE::Plain) {
        contentSize = {733, 478};
        frame.addBoard("mukuang5-1.png", "mukuang5.png", contentSize);
    } else if (type == POPUP_TYPE::TitlePlate) {
        // Read from the container, because `init` may have replaced the requested size by the
        // small one.
        const bool medium = container->size() == popupSize::medium;
        titleSize = {368, 15};
        contentSize = medium ? Size(616, 350) : Size(521, 310);
        frame.addBoard(medium ? "mukuang2-1.png" : "mukuang4-2.png", medium ? "mukuang2.png" : "mukuang4.png",
                       contentSize - Size(0, 4));
        frame.addTitlePlate();
    } else {
        const bool tall = type == POPUP_TYPE::TallTitleBar;
        titleSize = {880, tall ? 104 : 73};
        contentSize = {857, 452};
        // The panel leaves room for the title bar. At a height of 542 its top is 226 - 28 = 198
        // above the centre, and 271 - 198 = 73 is the bar's height.
        frame.addWide(tall ? WideArt{"mukuang3.png", "mukuang3-2.png", "mukuang3-3.png", 840, 454, -43}
                           : WideArt{"mukuang1.png", "mukuang1-2.png", "mukuang1-3.png", 780, 452, -28});
    }
}

void CommonPopupDlgBase::addTitleNode(POPUP_TITLE_TYPE type) {
    titleNode = container->add(create<Node>(), {.size = titleSize, .z = kTitleZ});
    if (type == POPUP_TITLE_TYPE::None)
        return;
    // Both hanging types take the same path; their difference in height comes from `titleSize`.
    const bool stands = type == POPUP_TITLE_TYPE::Standing;
    titleNode->setAnchor(stands ? anchor::bottom : anchor::top);
    titleNode->setPosition(container->size().at(anchor::top) + Vec2(0, stands ? 5 : -5));
}

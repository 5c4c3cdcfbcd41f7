#pragma once

#include "ui/dialogs/DlgBase.h"
#include "ui/widgets/Makers.h"

/// A popup's frame, by number, with the size that its art is cut for.
enum class POPUP_TYPE {
    Plain = 0,        ///< `popupSize::plain`
    TallTitleBar = 1, ///< `popupSize::tall`
    TitleBar = 2,     ///< `popupSize::wide`
    TitlePlate = 3,   ///< `popupSize::medium`; any other size becomes `popupSize::small`
    Frameless = 4,
};

/// Where the title node sits: at the bottom left, hanging from the top edge, or standing on it.
enum class POPUP_TITLE_TYPE { None = 0, HangingTall = 1, Hanging = 2, Standing = 3 };

namespace popupSize {
inline constexpr engine::Size small{547, 342}, medium{642, 383}, plain{760, 513}, wide{883, 542}, tall{883, 574};
} // namespace popupSize

/// The face of a popup's title: most dialogs set theirs in the language's own font, a few of ours in its bold one.
enum class TitleFace { Local, Bold };

/// The wooden popup that most dialogs are built on, named "GPOP". A touch outside closes it.
class CommonPopupDlgBase : public NModelColorDlgBase {
public:
    engine::Size requestedSize;
    /// The size of `contentLayer`, which `getContainer` returns.
    engine::Size contentSize;
    engine::Size titleSize;
    ButtonEx* closeButton = nullptr;
    Node* contentLayer = nullptr;
    /// Over the content, and as large as the popup.
    Node* topLayer = nullptr;
    Node* titleNode = nullptr;

    bool init(POPUP_TYPE type, engine::Size size, POPUP_TITLE_TYPE titleType);

    Node* getContainer() override { return contentLayer; }
    /// Puts a white title in the middle of the title node.
    engine::Label* addTitle(std::string text, float fontSize = 28, TitleFace face = TitleFace::Local);
    /// Gives the plate under the title of a `TitlePlate` frame another picture.
    void setTitlePlate(const std::string& picture);

    void setCloseBtVisible(bool visible);
    void setCloseBtEnable(bool enabled) { closeButton->setEnabled(enabled); }
    bool getCloseBtEnable() const { return closeButton->isEnabled(); }

protected:
    void setCovered(bool covered) override;
    /// A click that closes the popup and then runs whatever that member of it holds by then.
    ClickCallback closeThen(const ClickCallback& member);

private:
    void addFrame(POPUP_TYPE type);
    void addTitleNode(POPUP_TITLE_TYPE type);

    bool m_closeWanted = true;
    bool m_covered = false;
};

/// The same popup, which a touch outside does not close.
class CommonPopupModelDlgBase : public CommonPopupDlgBase {
public:
    bool onTouchBegan(const engine::Touch&) override { return true; }
};

#pragma once

#include "ui/dialogs/DlgBase.h"

namespace engine {
class Label;
class ScrollView;
} // namespace engine

/// The seasonal wheel's rules, in a scrolling text.
class WheelHelpDlg : public NModelColorDlgBase {
public:
    static WheelHelpDlg* create();
    bool init();

    /// Puts it on the running scene, unless it is somewhere already.
    void showDlg();
    void hideDlg() { destroy(); }

private:
    engine::Size m_innerSize;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Label* m_text = nullptr;
};

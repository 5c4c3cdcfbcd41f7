#pragma once

#include "ui/dialogs/DlgBase.h"

/// A plain frame of any size, with a strip across it and a close button, on one of the kinds of dialog.
template <class Kind>
class PlainDlg : public Kind {
public:
    /// With a title strip along the top.
    bool init(engine::Size size);

    engine::Node* getContainer() override { return m_contentLayer; }
    void setCloseBtnVisible(bool visible) {
        m_closeWanted = visible;
        m_closeButton->setVisible(m_closeWanted && !m_covered);
    }

protected:
    void setCovered(bool covered) override {
        m_covered = covered;
        if (m_closeButton)
            m_closeButton->setVisible(m_closeWanted && !m_covered);
    }
    void build(engine::Size size, const std::string& stripPicture, float stripTop, float stripHeight);

private:
    engine::Node* m_contentLayer = nullptr;
    engine::Node* m_closeButton = nullptr;
    bool m_closeWanted = true;
    bool m_covered = false;
};

class CommonModelDlg : public PlainDlg<ModelDlgBase> {};

class CommonDlg : public PlainDlg<NModelColorDlgBase> {};

/// With a strip for buttons, which hangs from any height, in place of the title strip.
class CommonPlayerInfoDlg : public PlainDlg<NModelColorDlgBase> {
public:
    bool init(engine::Size size, float stripTop, float stripHeight);
};

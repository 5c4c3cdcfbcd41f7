#pragma once

#include "ui/widgets/ModelLayer.h"

#include <any>

/// A dialog built from a layout file, which `DialogManager` opens by name. The back key closes it.
class BaseDialog : public ModelColorLayer {
public:
    /// Overrides call this first, and then wire the layout's widgets.
    virtual bool initAsset(const std::string& layoutFile, const std::any& data, bool colourMask, bool fadeIn);
    /// Adds the dialog to the running scene.
    virtual void show();
    virtual void hide() { removeFromParent(); }

    void onKeyReleased(engine::KeyEvent& event) override;

protected:
    void onEnter() override;
    void onExit() override;

    Node* layoutRoot = nullptr;
    /// What the opener handed in.
    std::any userData;

private:
    bool m_fadeIn = false;
};

/*
 * Puts a dialog built from a layout file on the running scene, over a mask that is tinted or
 * clear. initAsset must come before show, which uses the fade choice and the layout root it
 * stores.
 */
#include "ui/dialogs/BaseDialog.h"

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Director.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/DlgBase.h"

using namespace engine;

bool BaseDialog::initAsset(const std::string& layoutFile, const std::any& data, bool colourMask, bool fadeIn) {
    ModelColorLayer::init(colourMask ? kMaskColor : colors::clear);
    m_fadeIn = fadeIn;
    userData = data;
    layoutRoot = add(loadLayout(layoutFile));
    setKeyboardEnabled(true);
    return true;
}

void BaseDialog::show() {
    if (m_fadeIn && layoutRoot) {
        layoutRoot->setPosition((size() - layoutRoot->size()).center());
        // Made transparent before the dialog joins the scene, so the fade starts from nothing.
        layoutRoot->setOpacity(0);
        layoutRoot->run(act::fadeIn(0.2f));
    }
    runningScene()->add(this, {.z = zOrder::dialog});
}

// The dialogs below hide their close buttons while this one lies over them.
void BaseDialog::onEnter() {
    ModelColorLayer::onEnter();
    DlgBase::refreshCovers(*this);
}

void BaseDialog::onExit() {
    ModelColorLayer::onExit();
    DlgBase::refreshCovers(*this);
}

void BaseDialog::onKeyReleased(KeyEvent& event) {
    // Every key stops here, not just Back, so none travels on to what lies below.
    event.stopped = true;
    if (event.key == Key::Back)
        DialogManager::instance().removeDialog(this);
}

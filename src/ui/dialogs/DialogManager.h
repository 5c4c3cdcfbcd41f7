#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <map>

/// How to make the dialog of one name.
struct ClassInfo {
    std::string name;
    std::function<BaseDialog*()> factory;
    std::string layoutFile;
    bool fadeIn = true;
    bool colourMask = true;
};

/// Opens and closes dialogs by name, at most one of each.
class DialogManager {
public:
    static DialogManager& instance() { return engine::shared<DialogManager>(); }

    /// The first registration of a name wins.
    void Register(const ClassInfo& info) { m_classes.try_emplace(info.name, info); }

    /// Closes an open one of that name first. An unknown name opens nothing.
    void showDialog(const std::string& name, const std::any& data = {});
    void hideDialog(const std::string& name);
    void removeDialog(const BaseDialog* dialog);

private:
    std::map<std::string, ClassInfo> m_classes;
    /// Weak, since a change of scene frees a dialog without asking.
    std::map<std::string, engine::WeakPtr<BaseDialog>> m_openDialogs;
};

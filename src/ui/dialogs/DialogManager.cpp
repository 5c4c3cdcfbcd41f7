/*
 * Keeps a table of how to make each dialog and another of the open ones. `showDialog` makes,
 * initialises, records and then shows a dialog, in that order.
 */
#include "ui/dialogs/DialogManager.h"

void DialogManager::showDialog(const std::string& name, const std::any& data) {
    hideDialog(name);
    const auto found = m_classes.find(name);
    if (found == m_classes.end())
        return;
    const ClassInfo& info = found->second;
    BaseDialog* dialog = info.factory();
    if (!dialog)
        return;
    dialog->initAsset(info.layoutFile, data, info.colourMask, info.fadeIn);
    m_openDialogs[name] = dialog;
    dialog->show();
}

void DialogManager::hideDialog(const std::string& name) {
    // The entry leaves the map before `hide` runs, and a dialog already freed is skipped.
    if (const auto entry = m_openDialogs.extract(name); entry && entry.mapped())
        entry.mapped()->hide();
}

void DialogManager::removeDialog(const BaseDialog* dialog) {
    const auto found = std::ranges::find_if(m_openDialogs, [&](const auto& open) { return open.second == dialog; });
    if (found != m_openDialogs.end())
        hideDialog(found->first);
}

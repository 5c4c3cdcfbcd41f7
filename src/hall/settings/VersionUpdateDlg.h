#pragma once

#include "data/records/VersionData.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

/// Offers a new version: what it adds, a button that opens its page, and a box for not being asked again.
class VersionUpdateDlg : public CommonPopupDlgBase {
public:
    /// Whether there is such a version, and the player has not asked to be spared it.
    static bool isToBePrompted(const VersionData& version);

    bool init(const VersionData& version);

    /// Runs when the player goes on without the update. It is told whether the update is forced.
    void setCancelCallback(std::function<void(bool forced)> callback) { m_onCancel = std::move(callback); }

protected:
    void onExit() override;

private:
    void addIcon();
    void addBubble();
    void addChanges();
    void addNotPromptBox();
    void addButtons();
    void cancel();

    VersionData m_version;
    bool m_notPrompt = false;
    std::function<void(bool)> m_onCancel;
};

#pragma once

#include "app/bridge/DeviceCallbacks.h"
#include "hall/profile/NameEditboxDelegate.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

namespace engine {
class Sprite;
class Widget;
struct HttpResponse;
} // namespace engine

/// Changes the player's name, sex and head picture, which is a preset or a photo from the album.
class UserInfoEditDlg : public CommonPopupModelDlgBase {
public:
    /// Fails without its layout.
    bool init();

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kNoIcon = -1;

    void initSexCheckBox();
    void initHeadLayout();
    void setSex(int sex);
    void choosePreset(int icon);
    void takeAlbumResult();
    /// Shows the stored sex and picture again.
    void recoverMyInfo();

    void OnSaveUserInfo();
    void showLoading();
    /// Whether the replies of that save still matter.
    bool isAwaited(int save) const;
    void uploadPhoto(const std::string& name);
    void onUploaded(const engine::HttpResponse& response, const std::string& name);
    void saveProfile(const std::string& name, bool followsUpload);

    Node* m_root = nullptr;
    engine::Sprite* m_head = nullptr;
    engine::Widget* m_addButton = nullptr;
    NameEditboxDelegate m_nameField;

    std::string m_acceptedName;
    int m_sex = 0;
    /// At most one of these two is set: whichever was chosen last.
    int m_selectedIcon = kNoIcon;
    std::shared_ptr<const engine::Image> m_photo;
    /// Waits here until the game is back in the foreground.
    std::optional<AlbumPicture> m_albumResult;
    /// Goes up when a save starts and when the player gives it up.
    int m_saveNumber = 0;
};

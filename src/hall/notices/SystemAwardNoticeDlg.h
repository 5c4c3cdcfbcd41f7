#pragma once

#include "hall/notices/SystemNoticeData.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

class ScrollviewSliders;

namespace engine {
class ScrollView;
}

/// The board that opened by itself after the login has been closed.
inline constexpr engine::Event<> kSystemNoticeDestroyedEvent{"SYSTEMNOTICE_DESTROYED_EVENT"};

/// The notice board: the server's notices as a row of cards.
class SystemAwardNoticeDlg : public CommonPopupModelDlgBase {
public:
    using Notices = std::vector<SystemNoticeData>;

    bool init();

    /// Opens at once, and fills when the notices come.
    void show() override;
    /// Fetches first, and puts itself on the scene only if there are notices and the player is not at a table.
    void showAndFirstRequestData();

    void setNoticeData(Notices notices);

protected:
    void onExit() override;

private:
    void addTitleWithIcon();
    void addRow();
    void fetch(std::function<void(Notices)> onNotices);
    void open();
    void markUsed(std::int32_t id);
    std::vector<Node*> makeCards() const;
    void updateSlider();

    Notices m_notices;
    Node* m_emptyLabel = nullptr;
    engine::ScrollView* m_row = nullptr;
    ScrollviewSliders* m_slider = nullptr;
};

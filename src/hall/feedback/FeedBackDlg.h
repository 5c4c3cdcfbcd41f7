#pragma once

class ScrollviewSliders;

#include "ui/dialogs/CommonPopupDlgBase.h"

class TextInputEditBox;
struct FeedBackData;

namespace engine {
class ListView;
}

/// Sends a message to the support, and lists the earlier ones with their answers. The tabs choose its kind.
class FeedBackDlg : public CommonPopupDlgBase {
public:
    bool init();

    /// Opens the album for a picture to go with a message.
    static void OnUploadImgBtnHandler();

protected:
    void onEnter() override;

private:
    void CreateContent();
    void createInput();
    void CreateSubPage();
    void OnTopTabChangeHandler(int index);
    void OnSendImgBtnHandler();
    void SendFeedbackData(const std::string& text);
    void RequestData();
    void FeedBackListUpdate(const std::vector<FeedBackData>& records);

    /// The tab's index + 1.
    int m_kind = 1;
    engine::ListView* m_list = nullptr;
    ScrollviewSliders* m_scrollBar = nullptr;
    Node* m_emptyLabel = nullptr;
    TextInputEditBox* m_textBox = nullptr;
    ButtonEx* m_sendButton = nullptr;
};

/*
 * Builds a history list below an input box, with tabs in the title that set the kind of the next
 * message. Entering the dialog asks for the history, and a message sent with success asks for it
 * again, so the list is filled from the server's records and not from what was typed. Replies hold
 * a reference to the dialog, and touch the list only while it is still running.
 */
#include "hall/feedback/FeedBackDlg.h"

#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/player/PlayerNotices.h"
#include "engine/widgets/ListView.h"
#include "hall/feedback/FeedBackData.h"
#include "hall/feedback/FeedBackQuestionListItem.h"
#include "hall/feedback/TextInputEditBox.h"
#include "net/http/Api.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/CommonTabControl.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/ScrollviewSliders.h"

using namespace engine;

namespace {

constexpr Size kHistorySize{820, 272};

} // namespace

// The base comes first, as the steps after it add to its contentLayer and titleNode. The input
// comes before the tabs because a tab change writes to m_textBox.
bool FeedBackDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    CreateContent();
    createInput();
    CreateSubPage();
    return true;
}

void FeedBackDlg::CreateContent() {
    constexpr float kMargin = 16;
    auto* history = contentLayer->add(create<Layout>(kHistorySize),
                                      {.at = {contentSize.width / 2, kMargin}, .anchor = anchor::bottom});
    history->setBackground("feed_back_page_content_bg.png", {14, 14, 4, 4});
    m_emptyLabel = history->add(makeLabel(tr("help.feed_back_page_no_data"), 24, ink::brown),
                                {.at = kHistorySize.center(), .hidden = true});
    // The list is 272 - 32 = 240 points high, which leaves the margin free above and below it.
    m_list = history->add(create<ListView>(kHistorySize - Size(0, 2 * kMargin)), {.at = {0, kMargin}});
    m_list->setBounce(true);
    // The rows keep 24 points clear at the sides; a bar there tells that more bubbles lie below.
    m_scrollBar = history->add(
        create<ScrollviewSliders>("scrollview_slider_bk.png", "scrollview_slider_thumb.png", m_list->height()),
        {.at = {kHistorySize.width - kMargin / 2 - 4, kMargin + m_list->height() / 2}, .z = 1, .name = "scrollBar"});
    // Each scroll refreshes the bar, which is also set once below for the list as it stands before
    // any scroll.
    m_list->setOnScroll([this](ScrollView::Scroll) { m_scrollBar->showFor(*m_list); });
    m_scrollBar->showFor(*m_list);
}

void FeedBackDlg::createInput() {
    m_textBox = contentLayer->add(
        create<TextInputEditBox>(Size(648, 148), "feed_back_page_text_input_bg.png", Rect(12, 12, 4, 4)),
        {.at = {32, contentSize.height - 10}, .anchor = anchor::topLeft});
    // m_kind starts at 1, so the first tab's hint is there before any tab is tapped.
    m_textBox->SetPlaceHoldStringId(m_kind);
    m_sendButton = makeButton(tr("help.feed_back_page_send_btn_label"), {.size = {134, 64}, .fontSize = 24},
                              [this] { OnSendImgBtnHandler(); });
    // The box hangs from its top left corner, so half its height down is its middle. The button's
    // left edge comes to 32 + 648 + 24 = 704.
    const Vec2 besideBox = m_textBox->position() + Vec2(m_textBox->width() + 24, -m_textBox->height() / 2);
    contentLayer->add(m_sendButton, {.at = besideBox, .anchor = anchor::left});
}

void FeedBackDlg::CreateSubPage() {
    CommonTabControl* tabs =
        makeTabBar(trList("help.feed_back_page_tab_group"), 722, [this](int index) { OnTopTabChangeHandler(index); });
    tabs->setSliderContentSize({168, 54});
    titleNode->add(tabs, {.at = titleSize.at(anchor::top)});
}

// Runs on each entry, so the history is fetched afresh. The mark for new feedback is cleared at
// once, without waiting for the reply.
void FeedBackDlg::onEnter() {
    CommonPopupDlgBase::onEnter();
    RequestData();
    playerNotices().setHasNewFeedBack(0);
}

// Changing the tab also drops the text typed so far, because setting the hint empties the box.
void FeedBackDlg::OnTopTabChangeHandler(int index) {
    m_kind = index + 1;
    m_textBox->SetPlaceHoldStringId(m_kind);
}

void FeedBackDlg::OnUploadImgBtnHandler() {
    startAlbumSelection(platform::AlbumPurpose::Feedback);
}

void FeedBackDlg::OnSendImgBtnHandler() {
    if (const std::string text = m_textBox->GetTextInputText(); text.empty())
        TipsHelper::makeTips(tr("common.user_feedback_text_iuput_tips"));
    else
        SendFeedbackData(text);
}

// The button stays disabled until the reply, so a second tap can't send the same message twice.
// Success and failure both enable it again.
void FeedBackDlg::SendFeedbackData(const std::string& text) {
    LoadingHelper::getInstance().ShowSmallLoading(true, this);
    m_sendButton->setEnabled(false);
    callApi("sendFeedback", "Feedback", "feedback", {{"type", m_kind}, {"content", text}},
            [self = RefPtr(this)](const HttpResponseData& reply) {
                LoadingHelper::getInstance().HideLoading();
                self->m_sendButton->setEnabled(true);
                TipsHelper::makeTips(tr(reply.ok() ? "common.user_feedback_success" : "common.user_feedback_faile"));
                // After a failure the text stays in the box for another try. After a success the
                // box is emptied, with the hint of the tab chosen by then, which may differ from
                // the kind that was sent.
                if (reply.ok() && self->isRunning()) {
                    self->RequestData();
                    self->m_textBox->SetPlaceHoldStringId(self->m_kind);
                }
            });
}

void FeedBackDlg::RequestData() {
    // A reply that comes after the dialog has left the scene is dropped.
    callApi("getFeedback", "Feedback", "getfeedback", {}, [self = RefPtr(this)](const HttpResponseData& reply) {
        if (self->isRunning())
            self->FeedBackListUpdate(decodeRecords<FeedBackData>(reply.result()));
    });
}

// Replaces the whole list. A record gives one row, or two once it is answered, with the answer
// above the message it belongs to: two records of which the first is answered give three rows.
void FeedBackDlg::FeedBackListUpdate(const std::vector<FeedBackData>& records) {
    using Speaker = FeedBackQuestionListItem::Speaker;
    m_list->removeAllItems();
    for (const FeedBackData& record : records) {
        const auto addRow = [&](Speaker speaker) {
            // A row is created with no height and gets it from SetItemData, so the rows can be
            // arranged only after this loop.
            m_list->addItem(create<FeedBackQuestionListItem>(kHistorySize.width))->SetItemData(record, speaker);
        };
        if (!record.answer.empty())
            addRow(Speaker::Support);
        addRow(Speaker::Player);
    }
    m_list->arrange();
    m_list->scrollToStart();
    m_list->setVisible(!records.empty());
    m_scrollBar->showFor(*m_list);
    // This can only hide the bar: one that showFor has left hidden for a short list stays hidden.
    m_scrollBar->setVisible(m_scrollBar->isVisible() && !records.empty());
    m_emptyLabel->setVisible(records.empty());
}

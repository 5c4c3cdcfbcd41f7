/*
 * Shows the server's notices as a horizontal row of cards and rebuilds that row whenever the
 * notice list changes. Both ways of opening go through fetch(), whose decoded list ends in
 * setNoticeData(); that filters and sorts it, makes the cards and refits the slider. A card whose
 * button has been used reports its id by event, and the dialog updates its own list and lays the
 * row out again. init() must have run first, because setNoticeData() writes to the label, row and
 * slider it creates.
 */
#include "hall/notices/SystemAwardNoticeDlg.h"

#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "data/CurrentUser.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "hall/notices/SystemAwardNoticeItem.h"
#include "net/http/Api.h"
#include "ui/ZOrder.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/ScrollviewSliders.h"

using namespace engine;

namespace {

using Kind = SystemNoticeData::Kind;

constexpr std::size_t kCardsInView = 3;

void sortItem(SystemAwardNoticeDlg::Notices& notices) {
    // The kind is read from the server as a plain number, so it may match no enumerator. Anything
    // outside 1 to 3 is dropped here.
    std::erase_if(notices,
                  [](const auto& notice) { return notice.kind < Kind::WithButton || notice.kind > Kind::Used; });
    // Stable, so notices of one kind keep the server's order: kinds 3, 1, 2, 1 become 1, 1, 2, 3,
    // with the two 1s in the order they came.
    std::ranges::stable_sort(notices, {}, &SystemNoticeData::kind);
}

} // namespace

bool SystemAwardNoticeDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    setBackBtnEnable(true);
    addTitleWithIcon();
    m_emptyLabel = contentLayer->add(makeLabel(tr("message.no_message_label"), 24, {144, 129, 120}),
                                     {.at = contentSize.center(), .hidden = true});
    addRow();
    subscriptions().listenAlone(kSystemAwardNoticeItemClicked, [this](std::int32_t id) { markUsed(id); });
    return true;
}

void SystemAwardNoticeDlg::addTitleWithIcon() {
    const Node* title = titleNode->add(create<Sprite>("system_award_notice_dlg_title.png"), {.at = titleSize.center()});
    titleNode->add(create<Sprite>("system_notice_dlg_title_icon.png"),
                   {.at = title->position() - Vec2(title->width() / 2 + 5, 0), .anchor = anchor::right});
}

void SystemAwardNoticeDlg::addRow() {
    const Size view(contentSize.width, SystemAwardNoticeItem::kSize.height);
    m_row = contentLayer->add(create<ScrollView>(view, ScrollView::Direction::Horizontal),
                              {.at = contentSize.center() + Vec2(0, 7), .anchor = anchor::center});
    // The callback uses m_slider, which is created just below, so nothing may scroll the row in
    // between.
    m_row->setOnScroll([this](ScrollView::Scroll) { updateSlider(); });

    m_slider = create<ScrollviewSliders>("scrollview_slider_bk.png", "scrollview_slider_thumb.png", view.width * 0.97f);
    contentLayer->add(
        m_slider,
        {.at = {view.width / 2, 5}, .size = {15, m_slider->height()}, .z = 100, .name = "slider", .hidden = true});
    m_slider->setRotation(90);
}

// Calls the base show() directly, since this class's own show() would start another fetch.
void SystemAwardNoticeDlg::open() {
    LogEventHelper::LogEvent("ShowSysNotice");
    DlgBase::show();
}

void SystemAwardNoticeDlg::show() {
    open();
    LoadingHelper::getInstance().ShowSmallLoading(false, this);
    fetch([this](Notices notices) {
        setNoticeData(std::move(notices));
        // If the dialog was closed while waiting, onExit() has already hidden the indicator, and
        // hiding it again could take away one that belongs to something else.
        if (isRunning())
            LoadingHelper::getInstance().HideLoading();
    });
}

void SystemAwardNoticeDlg::showAndFirstRequestData() {
    fetch([this](Notices notices) {
        // The status is read when the reply arrives, not when the request goes out, since the
        // player may have sat down at a table meanwhile.
        const USER_STATUS status = currentUserStatus();
        if (notices.empty() || status == USER_STATUS::Table || status == USER_STATUS::Login)
            return;
        runningScene()->add(this, {.z = zOrder::sceneDefault});
        open();
        setNoticeData(std::move(notices));
    });
}

void SystemAwardNoticeDlg::fetch(std::function<void(Notices)> onNotices) {
    // The RefPtr keeps the dialog alive until the reply. showAndFirstRequestData() needs this, as
    // the dialog has not yet been put on the scene while it waits.
    callApi("getSystemNotice", "Systemnotice", "getsysnotice", {},
            [kept = RefPtr(this), onNotices = std::move(onNotices)](const HttpResponseData& reply) {
                onNotices(decodeRecords<SystemNoticeData>(reply.result()));
            });
}

void SystemAwardNoticeDlg::onExit() {
    CommonPopupModelDlgBase::onExit();
    LoadingHelper::getInstance().HideLoading();
}

void SystemAwardNoticeDlg::markUsed(std::int32_t id) {
    for (SystemNoticeData& notice : m_notices)
        if (notice.id == id)
            notice.kind = Kind::Used;
    // Passes a copy, which is sorted again, so the used notice moves behind the unused ones.
    setNoticeData(m_notices);
}

void SystemAwardNoticeDlg::setNoticeData(Notices notices) {
    constexpr float kCardStep = 280;
    m_notices = std::move(notices);
    sortItem(m_notices);
    m_emptyLabel->setVisible(m_notices.empty());

    m_row->content()->removeAllChildren();
    // With 250-wide cards every 280, the margins match: three cards start at 22.5, 302.5 and
    // 582.5, the last ends at 832.5, and the content is 862.5 - 7.5 = 855 wide, leaving 22.5 on
    // the right.
    float x = 22.5;
    for (Node* card : makeCards()) {
        m_row->content()->add(card, {.at = {x, 0}});
        x += kCardStep;
    }
    m_row->setContentSize({x - 7.5, m_row->height()});
    m_slider->setVisible(m_notices.size() > kCardsInView);
    updateSlider();
}

std::vector<Node*> SystemAwardNoticeDlg::makeCards() const {
    using Blank = SystemAwardNoticeBlankItem;
    // Pads one or two notices to three cards: one notice gets a blank on both sides, two get a
    // blank on the right. With no notices the list stays empty and the label shows instead.
    std::vector<Node*> cards;
    if (m_notices.size() == 1)
        cards.push_back(create<Blank>(Blank::Side::Left));
    for (const SystemNoticeData& notice : m_notices)
        cards.push_back(create<SystemAwardNoticeItem>(notice));
    if (cards.size() == kCardsInView - 1)
        cards.push_back(create<Blank>(Blank::Side::Right));
    return cards;
}

void SystemAwardNoticeDlg::updateSlider() {
    m_slider->updateSliders(2.5f + m_row->offset(), m_row->content()->width(), m_row->width());
}

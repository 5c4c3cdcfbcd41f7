/*
 * Shows the sign-in month and signs the player in each time the dialog enters the stage. The grid
 * is first drawn from the held award record, then a request goes out under a five-second wait. A
 * reply that brings a new award is published to the player hub, and the grid is redrawn as it
 * stood before today's stamp. A mark then drops onto today's cell, and when it lands the count
 * goes up and a notice announces the award. The day count doubles as the index of the cell to
 * stamp, so it stays one behind until then.
 */
#include "activity/rewards/DailySignDlg.h"

#include "activity/rewards/DailySignGift.h"
#include "app/ConfigHelpMgr.h"
#include "app/Format.h"
#include "app/Language.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerProfile.h"
#include "data/records/PropData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "hall/share/ShareHelper.h"
#include "net/http/Api.h"
#include "net/http/HttpRequestHelper.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/rewards/ShowAwardModelDlg.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/ScrollviewSliders.h"

using namespace engine;

namespace {

constexpr std::int32_t kChipsProp = 1000;
constexpr std::int32_t kRandomChipCardType = 5;
constexpr int kColumns = 5;
constexpr float kColumnWidth = 104;
constexpr float kRowHeight = 92;
constexpr float kGridTop = 12;
constexpr float kFirstCellRight = 100;
constexpr int kGridTag = 1002;
constexpr int kMarkTag = 1003;
constexpr Color kDaysInk{215, 81, 23};
// The number stands on the dark title bar, where its own ink alone reads faintly.
constexpr Color kDaysOutline{255, 241, 200};
constexpr float kDaysOutlineWidth = 2;
constexpr auto kDefaultPicture = "freechip_dailysign_coin1000.png";
constexpr auto kShareImage = "/images/feed_img/feed_sign_award2.jpg";

// Null for an index outside the list, which lets callers ask for days that the record does not
// hold.
const DailySignAwardInfo::SignGift* giftAt(const DailySignAwardInfo& award, std::int32_t index) {
    return index >= 0 && index < std::ssize(award.gifts) ? &award.gifts[index] : nullptr;
}

} // namespace

bool DailySignDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    titleNode->add(create<Sprite>("freechip_sign_dlg_title.png"),
                   {.at = {titleSize.width / 2 - 150, titleSize.height / 2}, .z = 2});
    addStatusLine();
    addGrid();
    addGridBar();
    // Beside the grid's five columns, over its background.
    contentLayer->add(create<Sprite>("freechip_woman.png"),
                      {.at = {contentSize.width + 115, 17}, .anchor = anchor::bottomRight, .z = 4, .name = "woman"});
    addDayCells();
    return true;
}

// The three labels get no place here, because showSignedDays lays them out from their widths.
void DailySignDlg::addStatusLine() {
    // The grid fills the content, so the line sits in the title bar, after the title.
    m_stateLabel = titleNode->add(makeLabel(tr("freechip.daily_sign_state"), 24), {.name = "sign_state"});
    m_daysLabel = titleNode->add(create<Label>("0",
                                               TextStyle{.font = Language::instance().getAlphaFont(),
                                                         .size = 28,
                                                         .align = Align::Center,
                                                         .outlineWidth = kDaysOutlineWidth,
                                                         .outlineColor = kDaysOutline},
                                               kDaysInk),
                                 {.name = "signed_days"});
    m_dayWordLabel = titleNode->add(makeLabel(tr("freechip.day"), 24), {.name = "day_word"});
}

void DailySignDlg::addGrid() {
    m_grid = contentLayer->add(
        create<ScrollView>(contentSize),
        {.at = {contentSize.width, 0}, .anchor = anchor::bottomRight, .z = 3, .tag = kGridTag, .name = "sign_grid"});
    m_grid->setBounce(false);
    // The flying mark is only made here; setGifts puts it into the grid, since it empties the
    // content first.
    m_receiveMark = create<Sprite>("freechip_dailysign_receivemark.png");
    m_receiveMark->setVisible(false);
    m_receiveMark->setTag(kMarkTag);
}

// A month has more rows than the view holds, and the bar beside the grid says so.
void DailySignDlg::addGridBar() {
    constexpr float kMargin = 10;
    constexpr float kGapAfterColumns = 18;
    // The last column's right edge is at 104 * 4 + 100 = 516, so the bar stands at 534.
    const float x = kColumnWidth * (kColumns - 1) + kFirstCellRight + kGapAfterColumns;
    m_gridBar = create<ScrollviewSliders>("scrollview_slider_bk.png", "scrollview_slider_thumb.png",
                                          contentSize.height - 2 * kMargin);
    contentLayer->add(m_gridBar, {.at = {x, kMargin}, .anchor = {0, 0}, .z = 4, .name = "sign_grid_bar"});
    m_grid->setOnScroll([this](ScrollView::Scroll) { showGridBar(); });
}

void DailySignDlg::showGridBar() {
    m_gridBar->setVisible(m_grid->maxOffset() > 0);
    // The bar is given the distance left to the greatest offset, not the offset itself.
    m_gridBar->updateSliders(m_grid->maxOffset() - m_grid->offset(), m_grid->content()->height(), m_grid->height());
}

// Makes the 31 kept cells ahead of any data. Days that the held record lacks start with the
// default picture, and setGifts gives them their real one.
void DailySignDlg::addDayCells() {
    const DailySignAwardInfo& held = playerAwards().get_sign_award_info();
    for (int i = 0; i < kKeptCells; ++i) {
        const auto* gift = giftAt(held, i);
        m_cells.emplace_back(create<DailySignGift>(
            gift ? getImgByGiftID(gift->propType, gift->propId, gift->count, gift->imageId) : kDefaultPicture));
    }
}

// The index is the tag that setGifts puts on each cell; the result is null for a day that is not
// in the grid.
DailySignGift* DailySignDlg::cell(int index) const {
    return m_grid->content()->child<DailySignGift>(index);
}

// The order matters: setSignedDays needs the flag from setTodayIsGet to find today, and the cells
// from setGifts to mark them.
void DailySignDlg::resetData(const DailySignAwardInfo& award) {
    setTodayIsGet(award.isAward);
    setGifts(award.gifts);
    setSignedDays(award.signedTimes);
}

void DailySignDlg::setGifts(const std::vector<DailySignAwardInfo::SignGift>& gifts) {
    m_giftCount = static_cast<int>(gifts.size());
    // Rounds up to whole rows: 31 gifts make 7 rows, which need 7 * 92 + 12 = 656 of height. A
    // shorter month still fills the view.
    const int rows = (m_giftCount + kColumns - 1) / kColumns;
    const float innerHeight = std::max(contentSize.height, kRowHeight * static_cast<float>(rows) + kGridTop);
    Node* content = m_grid->content();
    // The kept cells outlive this because m_cells holds references to them. Only days past the
    // 31st get a new cell on each call.
    content->removeAllChildren();
    content->add(create<NineSlice>("freechip_dailysign_scrollerback.png", Size(contentSize.width - 10, innerHeight),
                                   Rect(4, 4, 4, 4)),
                 {.at = {contentSize.width / 2, innerHeight / 2}, .anchor = anchor::center, .z = 1});
    for (int i = 0; i < m_giftCount; ++i) {
        const auto& gift = gifts[i];
        DailySignGift* day = i < kKeptCells ? m_cells[i].get() : create<DailySignGift>(kDefaultPicture);
        day->setVisible(true);
        // Cells fill from the top left, placed by their top right corner. Day index 7 falls in
        // column 2 of row 1: its right edge is at 308 and its top 104 below the content's top.
        content->add(day, {.at = {kColumnWidth * static_cast<float>(i % kColumns) + kFirstCellRight,
                                  innerHeight - kRowHeight * static_cast<float>(i / kColumns) - kGridTop},
                           .anchor = anchor::topRight,
                           .z = i + 3,
                           .tag = i});
        day->setGiftDetail(gift.count, getDetailByGiftID(gift.propId, gift.count), getUnitByGiftID(gift.propType));
        day->setGiftImg(getImgByGiftID(gift.propType, gift.propId, gift.count, gift.imageId));
        // The two kinds of picture are drawn at different scales. The scale is set after the
        // picture, and setting it places the picture anew.
        day->setGiftImgScale(gift.propType == 1 ? 0.7f : 0.455f);
    }
    m_grid->setContentSize({contentSize.width, innerHeight});
    // The mark was removed with the other children, so it is added again, with a z above that of
    // the cells.
    content->add(m_receiveMark, {.z = kMarkTag});
    showGridBar();
}

void DailySignDlg::setSignedDays(std::int32_t days) {
    // With 7 signed days, today is index 6 if its award has been taken and index 7 if not. The
    // floor of 0 covers a taken award with a count of 0.
    m_todayIndex = std::max(m_alreadyGot ? days - 1 : days, 0);
    m_signedDays = days;

    showSignedDays(days);

    const int heldGifts = static_cast<int>(playerAwards().get_sign_award_info().gifts.size());
    // The grid and the held record may differ in length, so the loop runs to the longer one and
    // skips days without a cell.
    for (int i = 0; i < std::max(m_giftCount, heldGifts); ++i) {
        DailySignGift* day = cell(i);
        if (!day)
            continue;
        if (i < m_todayIndex) {
            day->setGiftState(DailySignGift::DailySignGiftType::Past);
        } else if (i == m_todayIndex) {
            day->setGiftState(DailySignGift::DailySignGiftType::Today);
            // This has to follow setGiftState, which hides the mark for each state but Past.
            if (m_alreadyGot)
                day->showMarkSp();
        } else if (i < heldGifts) {
            day->setGiftState(DailySignGift::DailySignGiftType::Future);
        }
    }
}

// Writes the number and lays the line out again, since a step from 9 to 10 widens the number and
// pushes the day word along. It leaves m_signedDays as it is, which signAnimationEnd relies on.
void DailySignDlg::showSignedDays(std::int32_t days) {
    m_daysLabel->setText(std::to_string(days));
    constexpr float kAfterTitle = 30;
    constexpr float kGap = 8;
    const float lineY = titleSize.height / 2;
    const float firstX = std::floor(titleSize.width / 2 + kAfterTitle + m_stateLabel->width() / 2);
    m_stateLabel->setPosition({firstX, lineY});
    m_daysLabel->setPosition({firstX + m_stateLabel->width() / 2 + kGap + m_daysLabel->width() / 2, lineY});
    m_dayWordLabel->setPosition(
        {m_daysLabel->position().x + m_daysLabel->width() / 2 + kGap + m_dayWordLabel->width() / 2, lineY});
}

void DailySignDlg::onEnter() {
    CommonPopupModelDlgBase::onEnter();
    playerHub().register_event_handler(UserInfoEvent::SignAward, *this);
    // The held record fills the grid at once, so there is something to see while the request is
    // out.
    resetData(playerAwards().get_sign_award_info());
    // The wait must begin before the request, because a reply that found no wait under way could
    // not end the one started after it.
    queryAwardInfoStart();
    signIn();
}

void DailySignDlg::show() {
    // The fade in destroy has taken the opacity down, so a kept dialog needs it back.
    setOpacity(kMaskColor.a);
    CommonPopupModelDlgBase::show();
}

// The dimming goes first, while the frame shrinks away.
void DailySignDlg::destroy() {
    constexpr float kFadeSeconds = 0.1f;
    // While the dialog is busy, the call is dropped and not remembered.
    if (isBusy())
        return;
    CommonPopupModelDlgBase::destroy();
    run(act::fadeOut(kFadeSeconds));
}

void DailySignDlg::onExit() {
    playerHub().remove_event_handler(UserInfoEvent::SignAward, *this);
    // Code 0 ends the wait without a toast, so leaving early takes the spinner away and does not
    // look like a failure.
    m_waiting.complete(0);
    CommonPopupModelDlgBase::onExit();
}

void DailySignDlg::signIn() {
    HttpRequestHelper::requestActiveSignAward(this, [this](int code, const DailySignAwardInfo* reply) {
        // A reply without a record counts as a failure even when its code is 0. The -1 brings up
        // the network toast, unless the wait has already ended.
        if (code != 0 || !reply)
            return m_waiting.complete(-1);
        // The sign-in has happened, so the hub hears it even when the dialog has gone: its dot goes out, and today
        // stays today.
        if (reply->isAward > 0) {
            // The copy says that nothing is left to take. With 7 signed days, setTodayIsGet and
            // setSignedDays then arrive at index 6, the day just signed.
            DailySignAwardInfo published = *reply;
            published.isAward = 0;
            playerHub().notify_event(published);
        }
        if (!isRunning())
            return;
        // After a timeout this does nothing, yet a late reply still goes on to stamp the day.
        m_waiting.complete(0);
        if (reply->isAward > 0)
            onSignedIn(*reply);
    });
}

void DailySignDlg::onSignedIn(const DailySignAwardInfo& reply) {
    // The reply already counts today. Taking one off a count of 7 gives 6, which is both the
    // number to show before the stamp and the index of the seventh cell. The reply's isAward is
    // above 0 here, so setSignedDays takes that 6 as today without lowering it again.
    DailySignAwardInfo beforeStamp = reply;
    beforeStamp.signedTimes = std::max(beforeStamp.signedTimes - 1, 0);
    resetData(beforeStamp);
    runMarkActionOnItem();
}

// Scrolls today's cell into view if need be and returns how long the mark must wait for that.
float DailySignDlg::clacDelayTime() {
    constexpr float kScrollSeconds = 0.5f;
    const DailySignGift* today = cell(m_todayIndex);
    if (!today)
        return 0.5f;
    // A cell's position is its top edge, so this is 12 for the first row, 104 for the second and
    // 196 for the third.
    const float fromTop = m_grid->content()->height() - today->position().y;
    const float viewHeight = m_grid->height();
    // In a view 300 high the limit is 180: the second row needs no scroll, the third at 196
    // scrolls halfway, and the fifth at 380 scrolls to the end.
    if (fromTop > 0.6f * viewHeight && fromTop <= viewHeight) {
        m_grid->scrollToPercent(50, kScrollSeconds);
        return kScrollSeconds;
    }
    if (fromTop > viewHeight) {
        m_grid->scrollToPercent(100, kScrollSeconds);
        return kScrollSeconds;
    }
    return 0;
}

void DailySignDlg::runMarkActionOnItem() {
    const float delay = clacDelayTime();
    DailySignGift* day = cell(m_signedDays);
    if (!day)
        return;
    day->setVisible(true);
    day->hideMarkSp();
    // The cell is anchored at a corner, so its middle has to come from its bounding box. Mark and
    // cell share a parent, so the coordinates match.
    m_receiveMark->setPosition(day->boundingBox().center());
    m_receiveMark->setVisible(false);
    m_receiveMark->setScale(11);
    m_receiveMark->setOpacity(35);
    m_receiveMark->setRotation(-30);
    if (!isRunning())
        return;
    // Once the scroll is over, the mark appears at 11 times its size, tilted and faint. It shrinks
    // to 0.7 as it straightens and turns opaque, then settles at 1. After 0.62 seconds it hides,
    // and signAnimationEnd shows the cell's own mark instead.
    m_receiveMark->run(act::sequence(
        act::delay(delay), act::show(),
        act::spawn(act::rotateTo(0.4f, 0), act::fadeTo(0.4f, 255), act::scaleTo(0.4f, 0.7f)), act::scaleTo(0.02f, 1),
        act::delay(0.2f), act::hide(), act::call([this] { signAnimationEnd(); })));
}

void DailySignDlg::signAnimationEnd() {
    DailySignGift* day = cell(m_signedDays);
    if (!day)
        return;
    day->showMarkSp();
    // Only the label moves on. m_signedDays keeps the old count, so the gift lookup below still
    // finds today's.
    showSignedDays(m_signedDays + 1);
    auto* notice =
        ShowAwardModelDlg::create(day->getGiftDetail(), tr("common.common_confirm_btn_label"), day->getGiftImg());
    if (!notice)
        return;
    runningScene()->add(notice, {.at = {0, 0}, .z = zOrder::dialog, .name = "sign_notice"});
    const DailySignAwardInfo& held = playerAwards().get_sign_award_info();
    // A gift that the held record lacks is still announced, but with the plain confirm button.
    if (const auto* gift = giftAt(held, m_signedDays))
        offerShare(*gift, *notice);
}

// Sharing comes first: a chip card that can be shared gets the share button, not the use button.
// Other gifts leave the notice as it was made.
void DailySignDlg::offerShare(const DailySignAwardInfo::SignGift& gift, ShowAwardModelDlg& notice) {
    if (gift.share) {
        notice.setButtonText(tr("common.share"));
        // The gift is copied, since the reference points into the held record, which may change
        // before the button is pressed.
        notice.buttonCallback = [gift] {
            ShareCommonParam share;
            share.name = Language::instance().getStringByKey("freechip.prop_name_label_" + std::to_string(gift.propId),
                                                             getDetailByGiftID(gift.propId, gift.count));
            share.desc = tr("friends.fb_share_dlg_desc");
            share.pic = ConfigHelpMgr::getInstance().get_phpsvr_hostname() + kShareImage;
            share.count = std::to_string(gift.count);
            share.callback = [](int, const std::string&) {};
            ShareHelper::createShareDialog(share, playerProfile().get_user_type());
        };
    } else if (gift.propType == kRandomChipCardType) {
        notice.setButtonText(tr("common.common_use_btn_label"));
        // The notice sits on the scene, not on this dialog, so its callback holds a reference that
        // keeps the dialog alive until the press.
        notice.buttonCallback = [self = RefPtr(this), gift] { self->onRandomchipCardUse(gift.propId, gift.count); };
    }
}

void DailySignDlg::onRandomchipCardUse(std::int32_t cardId, std::int32_t count) {
    // The reply handler captures nothing from the dialog and so does not depend on it still being
    // there.
    callApi("getUserProp", "Props", "useprop", {{"card_id", cardId}, {"card_count", count}},
            [](const HttpResponseData& reply) {
                const auto used = reply.record<PropUseReply>();
                // A reply that gives no record, or a record without chips, ends in the failure
                // toast.
                if (used && used->chips)
                    TipDlg::makeDlg(tr("common.common_tip_label"),
                                    tr("user_info_detail_page.random_chip_card_use_success_tip", *used->chips),
                                    tr("common.common_confirm_btn_label"), popupSize::medium);
                else
                    TipsHelper::makeTips(tr("user_info_detail_page.random_chip_card_use_faile_tip"));
            });
}

// Type and image number alone decide: type 1 with image 3 gives freechip_dailysign_coin3.png, type
// 5 with image 3 gives user_prop_3.png. Types not listed share the default picture, whatever their
// image number.
std::string DailySignDlg::getImgByGiftID(std::int32_t propType, std::int32_t, std::int32_t, std::int32_t imageId) {
    switch (propType) {
    case 1:
        return fmt::format("freechip_dailysign_coin{}.png", imageId);
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
        return fmt::format("user_prop_{}.png", imageId);
    default:
        return kDefaultPicture;
    }
}

std::string DailySignDlg::getDetailByGiftID(std::int32_t propId, std::int32_t count) {
    // Only chips are shortened. Three of prop 7 look up prop_name_label_7 with "3" and fall back
    // to "x3".
    const std::string amount = propId == kChipsProp ? convertAmount2StrTrim(count) : std::to_string(count);
    // The server may name a prop that this version has no name for; its count still says something.
    return Language::instance().getStringWithPara("gift_store_dlg.prop_name_label_" + std::to_string(propId), amount,
                                                  "x" + amount);
}

std::string DailySignDlg::getUnitByGiftID(std::int32_t propType) {
    switch (propType) {
    case 2:
        return tr("freechip.gold_unit");
    case 5:
        return tr("freechip.box_unit");
    default:
        return tr("freechip.card_unit");
    }
}

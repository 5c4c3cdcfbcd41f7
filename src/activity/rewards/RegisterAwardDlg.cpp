/*
 * Shows a row of day cells and carries a claim from the button to the falling coins. Opening draws
 * the stored record and then asks the server; resetData turns each record into cell states and
 * decides whether the claim button or the close button is available. A successful claim publishes
 * the changed record, stamps the day and raises an event, whose listener rains the chips and then
 * shows the close button or, for day index 0, starts the invitation guide. The stamp hides the
 * close button, so each later step must show it again or offer another way to close.
 */
#include "activity/rewards/RegisterAwardDlg.h"

#include "activity/rewards/FreeChipImgMaker.h"
#include "activity/rewards/RegisterAwardItem.h"
#include "activity/rewards/RookieHelperLayer3.h"
#include "app/Format.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerProfile.h"
#include "data/records/AwardRecords.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "hall/lobby/HallView.h"
#include "net/http/Api.h"
#include "net/http/HttpRequestHelper.h"
#include "net/http/HttpServerMsgHandler.h"
#include "platform/Platform.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/CommShowDlg.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr float kCellPitch = 172;
constexpr float kCellLeft = 4;
constexpr float kCellsBelowTitle = 93;
constexpr float kCoinSeconds = 2;
constexpr int kCellZ = 3;
constexpr int kGuideZ = 1000;
constexpr int kFacebook = 3;

// The static gate is shared by all dialogs, so a reopened dialog can't start a second query.
// Claims have their own gate, so a running query doesn't hold up a claim.
OneAtATime& registerQueries() {
    static OneAtATime gate;
    return gate;
}

OneAtATime& registerClaims() {
    static OneAtATime gate;
    return gate;
}

/// The day's first award, chips; nothing for a day that the record lacks.
std::optional<std::int32_t> chipsOfDay(const RegisterAwardInfo& award, int index) {
    if (index < 0 || index >= std::ssize(award.days) || award.days[index].awards.empty())
        return std::nullopt;
    return award.days[index].awards.front().amount;
}

} // namespace

bool RegisterAwardDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    addBand();
    addTitle();
    addCells();
    addClaimButton();
    // m_firstShow is remembered here because whenClosed needs it to decide whether the lobby view
    // goes on with its own steps.
    if (playerAwards().get_free_chip_datas().registerAward > 0) {
        setCloseBtVisible(false);
        m_firstShow = true;
    }
    closedCallback = [this] { whenClosed(); };
    return true;
}

void RegisterAwardDlg::addBand() {
    const float width = contentSize.width;
    contentLayer->add(create<NineSlice>("freechip_regester_back.png", Size(width, 108), Rect(16, 16, 4, 4)),
                      {.at = {width / 2, 62}, .anchor = anchor::center, .z = 1});
}

void RegisterAwardDlg::addTitle() {
    auto* title = titleNode->add(create<Sprite>("freechip_register_dlg_title.png"), {.at = titleSize.center(), .z = 2});
    constexpr float kGap = 5;
    for (const float side : {-1.f, 1.f}) {
        auto* coin = titleNode->add(create<Sprite>("freechip_regester_titlecoin.png"), {.z = 2});
        // The coins sit 5 points off the title's ends: for a title 300 wide and a coin 40 wide,
        // the centres lie 150 + 5 + 20 = 175 to each side.
        coin->setPosition(title->position() + Vec2(side * (title->width() / 2 + kGap + coin->width() / 2), 0));
        if (side < 0)
            coin->setFlip({0, 180});
    }
}

void RegisterAwardDlg::addCells() {
    // The title's height in contentLayer's coordinates, since the cells are placed there and not
    // in the title's parent.
    const float titleY = titleNode->position().y - contentLayer->position().y;
    for (int i = 0; i < RegisterAwardInfo::kDays; ++i) {
        // The cells start at x 4, 176, 348 and so on. The tag is the zero-based index that cell()
        // looks up, while the label and the picture take the day number from 1.
        auto* day = contentLayer->add(create<RegisterAwardItem>(),
                                      {.at = {kCellPitch * static_cast<float>(i) + kCellLeft,
                                              titleY - kCellsBelowTitle - RegisterAwardItem::m_ItemSize.height},
                                       .anchor = anchor::bottomLeft,
                                       .z = kCellZ,
                                       .tag = i});
        day->setDay(i + 1);
        day->setImage(FreeChipImgMaker::getInstance().getRegisterAwardChipsImgByDay(i + 1));
    }
}

void RegisterAwardDlg::addClaimButton() {
    m_claimButton =
        makeButton(tr("rookie_award.rookie_award_btn_text"),
                   {.size = {262, 64}, .skin = {"bt_bg_1.png", "bt_bg_1_s.png", "bt_bg_1_s.png", {35, 0, 7, 64}}},
                   [this] { claim(); });
    // Nothing can be claimed until resetData has seen a record with an open day.
    m_claimButton->setEnabled(false);
    contentLayer->add(m_claimButton, {.at = {contentSize.width / 2, 57}, .z = 4, .name = "claim"});
}

RegisterAwardItem* RegisterAwardDlg::cell(int index) const {
    return contentLayer->child<RegisterAwardItem>(index);
}

void RegisterAwardDlg::onEnter() {
    CommonPopupModelDlgBase::onEnter();
    playerHub().register_event_handler(UserInfoEvent::RegisterAward, *this);
    // Each opening listens anew, and leaving ends only this listener.
    m_animationFinish =
        events().listen(kRegisterAwardAnimationFinishEvent, [this](int index) { rainChipsOfDay(index); });
    // The stored record fills the cells at once, so the dialog isn't blank while the query runs.
    resetData(playerAwards().get_register_awardInfo());
    // resetData has just enabled the button for an open day. It goes off again during the query,
    // until another record comes through resetData.
    if (m_award.dayIndex >= 0 && m_award.dayIndex < std::ssize(m_award.days) && !m_award.days[m_award.dayIndex].taken)
        m_claimButton->setEnabled(false, true);
    queryAwardInfoStart();
    AccessRegisterAwardInfo();
}

void RegisterAwardDlg::onExit() {
    playerHub().remove_event_handler(UserInfoEvent::RegisterAward, *this);
    m_animationFinish.cancel();
    // Ends a wait that is still running; with code 0 onWaitEnded shows no tip.
    queryAwardInfoComplete(0);
    CommonPopupModelDlgBase::onExit();
}

void RegisterAwardDlg::AccessRegisterAwardInfo() {
    registerQueries().run([this](std::function<void()> done) {
        HttpRequestHelper::requestRegisterAwardInfo(this, [this, done](int code, const RegisterAwardInfo* award) {
            // Frees the gate on failure too, or later queries would be dropped.
            done();
            queryAwardInfoComplete(code != 0 || !award ? -1 : 0);
        });
    });
}

void RegisterAwardDlg::resetData(const RegisterAwardInfo& award) {
    m_award = award;
    // An index outside the days means that there is nothing to claim; activeRegisterAward sets
    // kDays for just this. The cells keep their last look, and the dialog can be closed.
    if (m_award.dayIndex > RegisterAwardInfo::kDays - 1 || m_award.dayIndex < 0) {
        setCloseBtVisible(true);
        m_claimButton->setEnabled(false, true);
        return;
    }
    // A day that the record lacks has nothing to claim.
    const bool open = m_award.dayIndex < std::ssize(m_award.days) && !m_award.days[m_award.dayIndex].taken;
    // Claiming and closing exclude each other: an open day hides the close button, a taken or
    // lacking day brings it back.
    setCloseBtVisible(!open);
    m_claimButton->setEnabled(open, true);

    for (int i = 0; i < std::ssize(m_award.days) && i < RegisterAwardInfo::kDays; ++i) {
        RegisterAwardItem* day = cell(i);
        using State = RegisterAwardItem::ItemSate;
        // With dayIndex 2, cells 0 and 1 are past, 2 is today and the rest are future. This must
        // come before the mark below, because setItemState hides the mark for these three states.
        day->setItemState(i < m_award.dayIndex ? State::Past : i == m_award.dayIndex ? State::Today : State::Future);
        if (m_award.days[i].taken)
            day->showGettedMark();
        else
            day->hideGettedMark();
        for (const RegisterAward& prize : m_award.days[i].awards) {
            const std::string text = tr("gift_store_dlg.prop_name_label_" + std::to_string(prize.propId),
                                        convertAmount2StrTran(prize.amount, 1));
            // Chips use the upper pair of labels and any other prize the lower pair, so a second
            // prize of the same kind overwrites the first.
            if (prize.propId == RegisterAward::kChips)
                day->setProp1Detail(" ", text);
            else
                day->setProp2Detail(text, " ");
        }
    }
}

void RegisterAwardDlg::claim() {
    m_claimButton->setEnabled(false, true);
    queryAwardInfoStart();
    setCloseBtVisible(false);
    // The reference keeps the dialog alive until the reply. Only -1 enables the button for another
    // try; after kOutdated it stays off.
    activeRegisterAward(m_award.dayIndex, [self = RefPtr(this)](int code) {
        if (code == -1)
            self->m_claimButton->setEnabled(true, true);
        self->queryAwardInfoComplete(code);
    });
}

void RegisterAwardDlg::activeRegisterAward(int, std::function<void(int)> callback) {
    const bool sent = registerClaims().run([&](std::function<void()> done) {
        callApi("activeRegisterAward", "Regaward", "getregaward", {},
                [self = RefPtr(this), done, callback](const HttpResponseData& reply) {
                    done();
                    const auto claimed = reply.record<RegisterAwardClaim>();
                    if (!claimed)
                        return callback(-1);
                    // Works on a copy of the stored record. Unless the reply names a claimed day,
                    // dayIndex stays at kDays and the code at kOutdated, which closes the offer in
                    // resetData.
                    RegisterAwardInfo award = playerAwards().get_register_awardInfo();
                    int code = kOutdated;
                    award.dayIndex = RegisterAwardInfo::kDays;
                    if (const auto dayIndex = claimed->claimedDayIndex()) {
                        award.dayIndex = *dayIndex;
                        // A record shorter than the claimed index has no flag to set.
                        if (award.dayIndex < std::ssize(award.days))
                            award.days[award.dayIndex].taken = true;
                        code = 0;
                    }
                    award.isAward = 0;
                    // Published before the stamp starts: resetData shows the close button for a
                    // taken day and the animation then hides it, and rainChipsOfDay reads the
                    // amount from the refreshed m_award.
                    playerHub().notify_event(award);
                    // A day that the record lacks has no cell of its own to stamp.
                    if (self->isRunning() && code == 0 && chipsOfDay(award, award.dayIndex))
                        self->runGetAwardAnimationByItem(award.dayIndex);
                    callback(code);
                    HttpServerMsgHandler::queryUserProps();
                });
    });
    // A claim dropped by the gate gets no reply, so the wait begun in claim() has to be ended
    // here.
    if (!sent)
        callback(-1);
}

void RegisterAwardDlg::runGetAwardAnimationByItem(int index) {
    RegisterAwardItem* day = cell(index);
    if (!day)
        return;
    Sprite* mark = day->gettedMark();
    // The mark starts huge, faint and tilted, shrinks to 0.7 in 0.4 seconds and springs to full
    // size in another 0.02. Then the event starts the coins, unless the dialog has left the scene.
    mark->setScale(11);
    mark->setOpacity(35);
    mark->setRotation(-30);
    mark->setVisible(true);
    setCloseBtVisible(false);
    mark->run(act::sequence(act::spawn(act::rotateTo(0.4f, 0), act::fadeTo(0.4f, 255), act::scaleTo(0.4f, 0.7f)),
                            act::scaleTo(0.02f, 1), act::call([self = RefPtr(this), index] {
                                if (self->isRunning())
                                    events().raise(kRegisterAwardAnimationFinishEvent, index);
                            })));
}

void RegisterAwardDlg::rainChipsOfDay(int index) {
    const auto chips = chipsOfDay(m_award, index);
    // Without an amount no coins fall and no callback follows, so the close button must return
    // here.
    if (!chips) {
        setCloseBtVisible(true);
        return;
    }
    // A negative amount is raised to 0 before the cast; -1 would otherwise become
    // 18446744073709551615.
    rainAwardCoins(static_cast<std::uint64_t>(std::max(*chips, 0)), kCoinSeconds, [self = RefPtr(this), index] {
        if (!self->isRunning())
            return;
        // After the first day the close button stays hidden, and the guide takes over how the
        // dialog ends.
        if (index != 0)
            self->setCloseBtVisible(true);
        else
            self->guideAfterFirstDay();
    });
}

void RegisterAwardDlg::guideAfterFirstDay() {
    if (playerProfile().get_user_type() != kFacebook)
        return showInputInvation();
    platform::social().getAppRequests([self = RefPtr(this)](int code, const std::string& requests) {
        if (!self->isRunning())
            return;
        const std::string& inviter = playerAwards().getInviteFriendName();
        // The invited dialog needs a successful answer, at least one request and a known inviter;
        // otherwise the player gets the plain guide.
        if (code != 0 || requests.empty() || inviter.empty())
            self->showInputInvation();
        else
            self->showFBInvitedDlg(inviter);
    });
}

void RegisterAwardDlg::showFBInvitedDlg(const std::string& name) {
    auto* invited = create<CommShowDlg1>(tr("common.common_tip_label"), tr("login.fb_invited_content", name), "",
                                         tr("common.common_confirm_btn_label"), "cdkey_award_icon.png", true);
    // With no dialog there is no closedCallback to bring the close button back.
    if (!invited)
        return setCloseBtVisible(true);
    invited->closedCallback = [self = RefPtr(this)] { self->setCloseBtVisible(true); };
    // Over this dialog, wherever its opener put it.
    invited->showOnScene(std::max(zOrder::invitation, z() + 1));
}

// Points at the last day's gift; the player's touch anywhere closes the dialog.
void RegisterAwardDlg::showInputInvation() {
    // The cell's box is in contentLayer's coordinates, which is why the overlay is added to that
    // layer at its origin.
    const Rect lastDay = cell(RegisterAwardInfo::kDays - 1)->boundingBox();
    auto* overlay = create<RookieHelperLayer3>(lastDay, Rect(), contentSize);
    overlay->m_callback = [this] { requestClose(); };
    // Its band lies where the spent claim button is, and any touch closes the dialog now.
    m_claimButton->setVisible(false);
    contentLayer->add(overlay, {.at = {0, 0}, .z = kGuideZ});
}

// Any failure gives the close button back, so a lost connection can't trap the player in the
// dialog. kOutdated has its own text; other codes count as network errors.
void RegisterAwardDlg::onWaitEnded(int code) {
    if (code == 0)
        return;
    setCloseBtVisible(true);
    TipsHelper::makeTips(
        tr(code == kOutdated ? "freechip.active_reg_award_outdate" : "common.common_network_err_tips"));
}

void RegisterAwardDlg::whenClosed() {
    const std::int32_t dayIndex = playerAwards().get_register_awardInfo().dayIndex;
    // The exchange runs only for an index within the days, and it clears the flag so that the
    // lobby view is called once at most per dialog.
    if (dayIndex >= 0 && dayIndex < RegisterAwardInfo::kDays && std::exchange(m_firstShow, false))
        HallView::afterRegisterAward();
    // Listeners hear of the closing before afterClosed starts whatever comes next.
    events().raise(kRegisterAwardDestroyedEvent);
    if (afterClosed)
        afterClosed();
}

/*
 * Loads the wheel's data, spins the disc to the sector the server names and leads on to the award.
 * A press on start locks the controls and asks for an award; the disc then turns, a highlight
 * blinks over the winning sector, and the controls are released around the opening of the award
 * dialog. m_config holds the wheel's description and the spins left, and m_offsetAngle carries the
 * disc's resting angle over to the next spin. Callbacks that touch the wheel hold a RefPtr to it,
 * so it outlives a request or animation that is still under way.
 */
#include "activity/wheel/WheelDlg.h"

#include "activity/wheel/scrollRanking.h"
#include "app/CommonCustomEventType.h"
#include "app/Numbers.h"
#include "app/Tr.h"
#include "data/CurrentUser.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "hall/LobbyTimes.h"
#include "hall/lobby/HallEvents.h"
#include "hall/store/StoreDlg.h"
#include "net/http/Api.h"
#include "roomlist/RoomListScene.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr int kSectorCount = 8;
/// How far past the sector's edge the disc stops, at random, in whole degrees.
constexpr int kLeastOvershoot = 5;
constexpr int kMostOvershoot = 40;
using lobbyTimes::kPrizeBlinkSeconds, lobbyTimes::kWheelSlowDownSeconds, lobbyTimes::kWheelSpeedUpSeconds;
// Ten full turns, which lengthen the spin without changing where it ends.
constexpr float kWholeTurnsDegrees = 3600;
constexpr int kBlinks = 6;
constexpr int kRoundFailed = -2;

void sendWheelCall(std::string tag, ApiParam param, ApiCallback callback) {
    callApi(std::move(tag), "Activitycenter", "wheel", param, std::move(callback));
}

template <class Record>
std::optional<Record> recordOf(const HttpResponseData& reply) {
    return reply.record<Record>();
}

using WheelInfo = std::optional<WheelAwardInitConfigData>;

/// The wheel's sectors, spins left and times texts; none when the reply holds none.
void queryWheelInfo(std::function<void(const WheelInfo&)> then) {
    sendWheelCall("queryWheelAwardLogin", {{"act", "info"}}, [then = std::move(then)](const HttpResponseData& reply) {
        then(recordOf<WheelAwardInitConfigData>(reply));
    });
}

/// 0 and the record, or -1 and nothing.
void notifyInfo(const WheelDlg::InitDataCallback& callback, const WheelInfo& config) {
    // The pointer leads into the caller's optional, so a callback that needs the record later must
    // copy it.
    notify(callback, config ? 0 : -1, config ? &*config : nullptr);
}

/// -1 for an unreadable result; for a refused call the code that the caller gives.
int failureCode(const HttpResponseData& reply, int refusedCode) {
    // A reply that is ok but has no usable record gives -1; one that is not ok gives refusedCode,
    // which is kRoundFailed for a spin.
    return reply.ok() ? -1 : refusedCode;
}

} // namespace

bool WheelDlg::init() {
    constexpr float kRightShift = 60;
    if (!CommonPopupDlgBase::init(POPUP_TYPE::Plain, popupSize::plain, POPUP_TITLE_TYPE::None))
        return false;
    container->setX(container->position().x + kRightShift);
    return true;
}

void WheelDlg::showAndFirstRequestData() {
    LoadingHelper::getInstance().ShowNormalLoadingAndBlackButtom(true);
    // The wheel is not on the scene yet, so this reference keeps it alive until the reply comes.
    // After a failed request it is never shown.
    queryWheelInfo([self = RefPtr(this)](const WheelInfo& config) {
        LoadingHelper::getInstance().HideLoading();
        // The opener hears of success and failure alike, and before m_config is filled, so it
        // should use the record it is handed.
        notifyInfo(self->m_initDataCallback, config);
        if (!config)
            return TipsHelper::makeTips(tr("common.no_network_tips"));
        self->m_config = *config;
        self->initUI();
        self->showOnScene(self->z());
    });
}

void WheelDlg::getWheelDataOnLogin(InitDataCallback callback) {
    queryWheelInfo([callback](const WheelInfo& config) { notifyInfo(callback, config); });
}

void WheelDlg::requestAndRefreshChargeData() {
    queryWheelInfo([self = RefPtr(this)](const WheelInfo& config) {
        if (!config)
            return;
        // Only the count and the times texts are taken over; the sectors stay as they were when
        // the screen was built. A failed request leaves the old values standing.
        self->m_config.count = config->count;
        self->m_config.timesDesc = config->timesDesc;
        self->updateStatistDesc(self->m_config.timesDesc);
        self->updateLeftTimes(self->m_config.count);
        self->showGreyedStart(self->m_config.count < 1);
    });
}

void WheelDlg::onButtonClickToQueryAward(AwardCallback callback) {
    sendWheelCall("queryWinnerAward", {{"act", "round"}}, [callback](const HttpResponseData& reply) {
        const auto award = recordOf<WheelGetAwardData>(reply);
        notify(callback, award ? 0 : failureCode(reply, kRoundFailed), award ? &*award : nullptr);
    });
}

void WheelDlg::sendUserContactInfo(SaveCallback callback, const std::string& first, const std::string& second,
                                   bool withEmail) {
    constexpr std::int32_t kRefusedWithReason = 2;
    sendWheelCall("SaveUserWinnerInfo", {{"act", "save"}, {"tel", first}, {"email", withEmail ? second : ""}},
                  [callback](const HttpResponseData& reply) {
                      // There are three outcomes: a readable record gives 0, flag 2 gives -2 with
                      // the server's text from reply.success, and everything else gives -1 with an
                      // empty reason.
                      if (const auto saved = recordOf<WheelSendInfoResponse>(reply))
                          return notify(callback, 0, &*saved, std::string());
                      if (reply.flag == kRefusedWithReason)
                          return notify(callback, -2, nullptr, reply.success);
                      notify(callback, -1, nullptr, std::string());
                  });
}

// Walks from the container through the panel and the wheel group to the tagged child. A missing
// step gives null, which callers must expect.
Node* WheelDlg::wheelPart(int tag) const {
    Node* panel = container->child(kPanelTag);
    Node* group = panel ? panel->child(kWheelGroupTag) : nullptr;
    return group ? group->child(tag) : nullptr;
}

void WheelDlg::enableStart(bool enabled) {
    // The cast also yields null for a missing node, so a screen without a start button is simply
    // skipped.
    if (auto* start = dynamic_cast<ButtonEx*>(wheelPart(kStartTag)))
        start->setEnabled(enabled, true);
}

void WheelDlg::showGreyedStart(bool shown) {
    for (const int tag : {kGreyStartTag, kGreyStartLabelTag})
        if (Node* greyed = wheelPart(tag))
            greyed->setVisible(shown);
}

void WheelDlg::startTicker() {
    if (m_ticker)
        m_ticker->startScrolling();
}

void WheelDlg::stopTicker() {
    if (m_ticker)
        m_ticker->stopScrolling();
}

void WheelDlg::updateLeftTimes(std::int32_t count) {
    if (m_leftTimesLabel)
        m_leftTimesLabel->setText(tr("freechip.wheel_award_left_times", count));
}

void WheelDlg::runButtonCircleAction(bool shown) {
    if (Node* lights = wheelPart(kLightSpotsTag))
        lights->setVisible(shown);
}

// Leaves the start button alone; enableStart handles that one, so a spin has to lock and release
// both.
void WheelDlg::SetCtrlEnable(bool enabled) {
    setCloseBtEnable(enabled);
    setBackBtnEnable(enabled);
    if (m_firstButton)
        m_firstButton->setEnabled(enabled, true);
}

void WheelDlg::update(float) {
    constexpr float kLightStep = 10;
    // Only every second count moves the lights. The counter is shared, so with two wheels updating
    // in turn, one of them would get all the even counts.
    if (++s_lightCounter % 2 != 0)
        return;
    if (Node* lights = wheelPart(kLightSpotsTag); lights && lights->isVisible())
        lights->setRotation(lights->rotation() + kLightStep);
}

void WheelDlg::onStartClicked() {
    // Disabled before anything else, so that a second press cannot ask for another spin while the
    // first is pending.
    enableStart(false);
    if (m_config.count < 1) {
        enableStart(true);
        return makeNoEnoughAwardTipDlg(this, m_config.noTimes);
    }
    LoadingHelper::getInstance().ShowNormalLoadingAndBlackButtom(true);
    // Keeps the wheel from being closed during the request and the spin. Each way out of the spin
    // has to undo this.
    SetCtrlEnable(false);
    onButtonClickToQueryAward([self = RefPtr(this)](int result, const WheelGetAwardData* award) {
        LoadingHelper::getInstance().HideLoading();
        self->stopTicker();
        if (result != 0 || !award) {
            TipsHelper::makeTips(tr("common.no_network_tips"));
            self->enableStart(true);
            self->startTicker();
            return self->SetCtrlEnable(true);
        }
        // The server's count replaces the local one, so the next press is checked against what the
        // server says is left.
        self->m_config.count = award->count;
        self->updateLeftTimes(award->count);
        self->runButtonCircleAction(false);
        self->runTurnWheelAction(*award);
    });
}

void WheelDlg::runTurnWheelAction(const WheelGetAwardData& award) {
    const int reward = award.reward;
    // A reward outside 1 to 8 has no sector to stop at, so the spin is skipped and the controls
    // are released at once. The count from the award is still shown.
    if (reward < 1 || reward > kSectorCount) {
        TipsHelper::makeTips(tr("common.no_network_tips"));
        runTurnStopCallback(award);
        return SetCtrlEnable(true);
    }
    Node* disc = wheelPart(kDiscTag);
    if (!disc)
        return;
    // The sector of reward r lies in slot (r - 3) mod 8.
    const int slotTurns = (3 - reward) & (kSectorCount - 1);
    const int overshoot = kLeastOvershoot + makeRandomN(kMostOvershoot - kLeastOvershoot + 1);
    // Whole turns aside, the disc rests at 45 * slotTurns - overshoot. For reward 1, slotTurns is
    // (3 - 1) & 7 = 2; with an overshoot of 20 the first spin covers 360 + 90 + 3600 - 20 = 4030
    // degrees, which is 70 past a full turn. For reward 5 the mask turns -2 into 6, so the result
    // is never negative.
    disc->run(act::sequence(act::exponentialIn(act::rotateBy(kWheelSpeedUpSeconds, 360)),
                            act::sineOut(act::rotateBy(kWheelSlowDownSeconds, 45.f * slotTurns + kWholeTurnsDegrees -
                                                                                  overshoot + m_offsetAngle)),
                            act::call([self = RefPtr(this), disc, reward, overshoot, award] {
                                // Stores what is missing to the next full turn. After a stop at
                                // 4030 that is 360 - 70 = 290, and since 4030 + 290 = 4320 is
                                // twelve turns, the next spin is reckoned from zero again. Without
                                // it the resting angles would add up and the disc would stop at
                                // wrong sectors.
                                self->m_offsetAngle =
                                    360.f - static_cast<float>(static_cast<int>(disc->rotation()) % 360);
                                // A sector spans 45 degrees, so its middle is 22.5 from the edge.
                                // An overshoot of 20 tilts the highlight by 2.5, one of 40 by
                                // -17.5.
                                self->runStopAction(reward, 22.5f - static_cast<float>(overshoot), award);
                            })));
}

WheelAwardItemData WheelDlg::sectorOf(int reward) const {
    // Rewards count from 1 and the list from 0. The list comes from the server and may hold fewer
    // sectors than the disc has slots.
    if (reward < 1 || static_cast<std::size_t>(reward) > m_config.conf.size())
        return {};
    return m_config.conf[reward - 1];
}

void WheelDlg::runStopAction(int reward, float angle, const WheelGetAwardData& award) {
    constexpr const char* kHighlights[] = {
        "wheel_of_upoint_award_light_myellow.png", "wheel_of_upoint_award_light_red.png",
        "wheel_of_upoint_award_light_purple.png", "wheel_of_upoint_award_light_yellow.png"};
    // The four pictures serve eight sectors, so opposite ones share a colour: rewards 1 and 5 both
    // take index 0, rewards 4 and 8 index 3.
    blinkHighlight(kHighlights[(reward < 5 ? reward : reward - 4) - 1], reward, angle, award);
}

void WheelDlg::blinkHighlight(const std::string& picture, int reward, float angle, const WheelGetAwardData& award) {
    constexpr int kHighlightZ = 18;
    Node* start = wheelPart(kStartTag);
    Node* group = start ? start->parent() : nullptr;
    if (!group)
        return;
    // Its bottom edge is pinned to the start button's position, so the angle leans it from there
    // towards the middle of the winning sector.
    auto* highlight = group->add(create<Sprite>(picture), {.at = start->position(),
                                                           .anchor = anchor::bottom,
                                                           .z = kHighlightZ,
                                                           .tag = kHighlightTag,
                                                           .name = "wheel_highlight"});
    highlight->setRotation(angle);
    highlight->run(act::sequence(act::blink(kPrizeBlinkSeconds, kBlinks), act::remove(),
                                 act::call([self = RefPtr(this), reward, award] {
                                     // The screen is put back in order first, so the award dialog
                                     // opens over a wheel that is ready for another spin.
                                     self->runTurnStopCallback(award);
                                     self->showAwardDlg(self->sectorOf(reward), award);
                                     self->SetCtrlEnable(true);
                                 })));
}

// Brings back what the spin had switched off, except for the controls of SetCtrlEnable, which the
// callers release themselves.
void WheelDlg::runTurnStopCallback(const WheelGetAwardData& award) {
    enableStart(true);
    runButtonCircleAction(true);
    startTicker();
    updateLeftTimes(award.count);
    showGreyedStart(award.count < 1);
}

// Carries out the action of a tip's button. The dialog may be something other than a wheel;
// closing or refreshing the wheel is then left out.
void WheelDlg::activeButtonAction(Node* dialog, Node* closeNode, Node*, const WheelButtonActionDef& action) {
    auto* wheel = dynamic_cast<WheelDlg*>(dialog);
    // The wheel itself stays open unless the action closes it. A tip dialog that is closing already is left to finish,
    // since taking it away in mid-close would keep it, and what its buttons hold, for ever.
    const auto removeCloseNode = [&] {
        if (!closeNode || closeNode == dialog)
            return;
        if (auto* closing = dynamic_cast<DlgBase*>(closeNode))
            return closing->destroy();
        closeNode->removeFromParent();
    };
    const auto closeWheel = [&] {
        if (wheel)
            wheel->destroy();
    };
    const USER_STATUS status = currentUserStatus();
    switch (action.type) {
    case WheelButtonActionDef::kStore: {
        // Created before the tip is removed, so that the tip stays up if there is no store to
        // show.
        StoreDlg* store = StoreDlg::create();
        if (!store)
            return;
        removeCloseNode();
        store->showOnScene();
        // Spins may have been bought in the store, so the wheel asks for its count again on
        // closing. The reference keeps the wheel alive until then.
        store->closedCallback = [store, keep = RefPtr(wheel)] {
            if (keep)
                keep->requestAndRefreshChargeData();
            // Ends the store's hold on the wheel. It stays last because clearing the function may
            // destroy the captures used above.
            store->closedCallback = nullptr;
        };
        return;
    }
    case WheelButtonActionDef::kPlayNow:
        closeWheel();
        removeCloseNode();
        // At a table or in the room list the event closes the activity centre and the player stays
        // there; from elsewhere a game is asked for.
        if (status == USER_STATUS::Table || status == USER_STATUS::RoomList)
            events().raise(CommonCustomEventType::CUSTOM_EVENT_CLOSE_ACTIVITY_CENTER_DLG);
        else
            events().raise(kPlayNowEvent);
        return;
    case WheelButtonActionDef::kRoomList:
        removeCloseNode();
        // From the hall the room list is pushed as a new scene and the wheel stays open; elsewhere
        // the wheel and the activity centre close instead.
        if (status == USER_STATUS::Hall)
            return director().pushScene(create<RoomListScene>(GAME_MODE::Classic));
        closeWheel();
        events().raise(CommonCustomEventType::CUSTOM_EVENT_CLOSE_ACTIVITY_CENTER_DLG);
        return;
    default:
        return;
    }
}

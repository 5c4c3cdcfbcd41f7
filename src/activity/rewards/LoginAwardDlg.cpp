/*
 * Shows the login award with its ring of lights, countdown, claim button and chip roller. Opening
 * the dialog draws the held record first and then asks the server for a fresh one. resetData()
 * takes over a record and starts the countdown, and updateElements() derives the whole view from
 * m_award. A claim goes through the same request gate as a query; its reply starts the roll and
 * the falling coins, and is then sent out as an event.
 */
#include "activity/rewards/LoginAwardDlg.h"

#include "app/ConfigHelpMgr.h"
#include "app/Format.h"
#include "app/Numbers.h"
#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "net/http/Api.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/ChipRoller.h"

using namespace engine;

namespace {

constexpr auto kShineTimer = "LOGIN_AWARD_SHINE_TIMER";
constexpr auto kExtraTimer = "ExtraChips_Timer";
constexpr auto kCoinsTimer = "Coins_Falling_Timer";
constexpr float kShineSeconds = 0.3f;
constexpr int kLightsAlong = 19;
constexpr int kLightsUp = 7;
constexpr int kRollerDigits = 5;
constexpr float kRollerRise = 70;
constexpr float kCoinSeconds = 2.5f;
/// The second roll shows the extra chips on top of this, which the roller's first column then reads as a plus sign.
constexpr std::int64_t kExtraMark = 10000;
constexpr Color kDimmed{160, 163, 160};
constexpr Color kOverInk{142, 56, 8};

// A single gate for all dialogs of this kind, so that queries and claims share it even when the
// dialog is opened anew.
OneAtATime& loginAwardRequests() {
    static OneAtATime gate;
    return gate;
}

} // namespace

bool LoginAwardDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::medium, POPUP_TITLE_TYPE::Standing);
    m_root = contentLayer->add(loadLayout("views/LoginAwardView.csb"));
    // An empty layout makes init() fail before any child is looked up.
    if (m_root->children().empty())
        return false;
    titleNode->add(create<Sprite>("freechip_login_dlg_title.png"), {.at = titleSize.center()});

    m_root->require<Label>("Text_fb_tips")->setText(tr("freechip.login_fb_extra_tips"));
    m_countdown = m_root->require<Label>("Text_countdown");
    m_claimButton = m_root->require<Widget>("Button_ok");
    m_claimButton->require<Label>("Text_name")->setText(tr("freechip.btn_title"));
    m_claimButton->setOnClick([this] { claim(); });
    initShineRing();
    initRoller();
    return true;
}

// Fills the gaps between the four corner pictures of the layout. m_shines must follow the ring in
// order, from corner 0 over 3, 2 and 1 back to 0, because shine() alternates the pictures by
// index.
void LoginAwardDlg::initShineRing() {
    const std::array<Vec2, 4> corners = {m_root->require("shine_0")->position(), m_root->require("shine_1")->position(),
                                         m_root->require("shine_2")->position(),
                                         m_root->require("shine_3")->position()};
    // 19 lights between two corners make 20 gaps, so a side of 400 gets a light every 20. The
    // shorter sides have 7 lights and 8 gaps.
    const float stepX = (corners[3].x - corners[0].x) / (kLightsAlong + 1);
    const float stepY = (corners[1].y - corners[0].y) / (kLightsUp + 1);
    const auto addLights = [this](int count, const std::function<Vec2(float)>& placeOf) {
        for (int k = 1; k <= count; ++k)
            m_shines.push_back(
                m_root->add(create<Sprite>("freechip_loginaward_shine0.png"), {.at = placeOf(static_cast<float>(k))}));
    };
    const auto corner = [this](const char* name) { m_shines.push_back(m_root->require<Sprite>(name)); };

    corner("shine_0");
    addLights(kLightsAlong, [&](float k) { return Vec2(corners[0].x + k * stepX, corners[0].y); });
    corner("shine_3");
    addLights(kLightsUp, [&](float k) { return Vec2(corners[3].x, corners[3].y + k * stepY); });
    corner("shine_2");
    addLights(kLightsAlong, [&](float k) { return Vec2(corners[2].x - k * stepX, corners[1].y); });
    corner("shine_1");
    addLights(kLightsUp, [&](float k) { return Vec2(corners[0].x, corners[1].y - k * stepY); });
    // The ring has 4 + 2 * 19 + 2 * 7 = 56 lights. The number is even, so the alternation also
    // holds where the last light meets the first.
    timers().every(kShineTimer, kShineSeconds, [this] { shine(); });
}

void LoginAwardDlg::shine() {
    ++m_shineCounter;
    // Neighbours show different pictures, and each tick swaps them: with the counter at 1, light 0
    // shows picture 1 and light 1 picture 0; at 2 it is the other way round.
    for (int i = 0; i < std::ssize(m_shines); ++i)
        m_shines[i]->setPicture(fmt::format("freechip_loginaward_shine{}.png", (m_shineCounter + i) % 2));
}

// The configured language decides whether the roller is made with the K option and whether its
// first column may hold a digit. Languages not listed get neither.
LoginAwardDlg::RollerCfg LoginAwardDlg::getChipRollerCfg() {
    switch (ConfigHelpMgr::getInstance().get_language_v()) {
    case 2:
    case 4:
        return {.withK = true, .firstCharForNumber = true};
    case 3:
        return {.withK = false, .firstCharForNumber = true};
    default:
        return {.withK = false, .firstCharForNumber = false};
    }
}

void LoginAwardDlg::initRoller() {
    const RollerCfg cfg = getChipRollerCfg();
    m_roller = create<ChipRoller>(kRollerDigits, cfg.withK);
    m_roller->setEnableFirstCharForNumber(cfg.firstCharForNumber);
    m_roller->setEnableFirstCharRolling(true);
    contentLayer->add(m_roller,
                      {.at = contentSize.center() + Vec2(0, kRollerRise), .anchor = anchor::center, .name = "roller"});
}

void LoginAwardDlg::onEnter() {
    CommonPopupModelDlgBase::onEnter();
    playerHub().register_event_handler(UserInfoEvent::LoginAward, *this);
    // The held record is drawn at once, so the dialog isn't empty while the query runs.
    resetData(playerAwards().get_login_award_info());
    // A held record may be out of date, so a claim that it would allow is blocked while the server
    // is asked.
    if (m_award.isClaimable()) {
        m_claimButton->setEnabled(false);
        m_claimButton->setBright(false);
    }
    queryAwardInfoStart();
    AccessLoginAwardInfo(LoginAwardAccessType::Query, endOfWait());
}

void LoginAwardDlg::onExit() {
    playerHub().remove_event_handler(UserInfoEvent::LoginAward, *this);
    // What the countdown has counted is what a dialog opened later starts from.
    LoginAwardInfo held = playerAwards().get_login_award_info();
    // Reads the held record again and changes only its time, so that other fields which have been
    // updated meanwhile are kept.
    held.outTime = m_award.outTime;
    playerAwards().set_login_award_info(held);
    // Ends the wait with code 0, since closing the dialog is not a failure.
    queryAwardInfoComplete(0);
    CommonPopupModelDlgBase::onExit();
}

void LoginAwardDlg::AccessLoginAwardInfo(LoginAwardAccessType type,
                                         HttpRequestHelper::Callback<LoginAwardInfo> callback) {
    loginAwardRequests().run([&](std::function<void()> done) {
        auto completion = [done, callback](int code, const LoginAwardInfo* award) {
            // The gate is told first, so that this request is already over when the callback runs.
            done();
            if (callback)
                callback(code, award);
        };
        if (type == LoginAwardAccessType::Query)
            HttpRequestHelper::requestLoginAwardInfo(this, completion);
        else
            ActiveLoginAward(completion);
    });
}

void LoginAwardDlg::ActiveLoginAward(HttpRequestHelper::Callback<LoginAwardInfo> callback) {
    // One step beyond kSteps is still animated: the reply to a claim may carry it, and
    // updateElements() shows that step as over.
    constexpr std::int32_t kLastAnimatedStep = LoginAwardInfo::kSteps + 1;
    callApi("activeLoginaward", "Loginaward", "getaward", {},
            [self = RefPtr(this), callback](const HttpResponseData& reply) {
                const auto award = reply.record<LoginAwardInfo>();
                // A reply that holds no readable record is reported as -1 with a null award;
                // nothing is animated or sent out.
                if (!award)
                    return callback(-1, nullptr);
                if (award->step >= 1 && award->step <= kLastAnimatedStep)
                    self->runAwardAnimation(award->chips, award->extraChips);
                playerHub().notify_event(*award);
                // The pointer leads to a local of this callback, so the receiver may use it only
                // during the call.
                callback(0, &*award);
            });
}

HttpRequestHelper::Callback<LoginAwardInfo> LoginAwardDlg::endOfWait() {
    // A missing award counts as a failure even when the code is 0.
    return [this](int code, const LoginAwardInfo* award) { queryAwardInfoComplete(code != 0 || !award ? -1 : 0); };
}

void LoginAwardDlg::claim() {
    PlayAudioHelper::getInstance().playAudioButtonClicked();
    // Disabled before the request goes out, so a second touch can't send a second claim.
    m_claimButton->setEnabled(false);
    m_claimButton->setBright(false);
    queryAwardInfoStart();
    AccessLoginAwardInfo(LoginAwardAccessType::Claim, endOfWait());
}

void LoginAwardDlg::resetData(const LoginAwardInfo& award) {
    m_award = award;
    // The old countdown must stop first, or two timers would both take seconds off the same
    // record.
    stopTimerSchedule();
    if (m_award.step >= 1 && m_award.step <= LoginAwardInfo::kSteps && m_award.outTime > 0) {
        m_countdownTimer = makeTimerRandomName();
        // The timer runs as many times as there are seconds, so ten runs take 10 down to 0. With
        // no time left none is started and the button can be used at once.
        timers().repeat(m_countdownTimer, 0.001f, 1, m_award.outTime, [this] { countDown(); });
    }
    updateElements();
}

void LoginAwardDlg::countDown() {
    if (--m_award.outTime <= 0) {
        m_award.outTime = 0;
        // Reaching zero ends the timer here, and the redraw below then turns the countdown into
        // the claim button.
        stopTimerSchedule();
    }
    updateElements();
}

void LoginAwardDlg::stopTimerSchedule() {
    // The name is emptied as it is handed over, so calling this again without a new timer does
    // nothing.
    if (!m_countdownTimer.empty())
        timers().cancel(std::exchange(m_countdownTimer, {}));
}

// Draws one of three states. A step from 0 to kSteps with time left shows the white countdown and
// a button without its caption; the same steps with no time left show the button ready to claim;
// any other step hides the button and shows the text that it is over.
void LoginAwardDlg::updateElements() {
    auto* caption = m_claimButton->require<Label>("Text_name");
    const bool today = m_award.step >= 0 && m_award.step <= LoginAwardInfo::kSteps;
    const bool counting = today && m_award.outTime > 0;
    if (counting) {
        m_countdown->setText(convertTimeToStr(m_award.outTime));
        m_countdown->setColor(colors::white);
    } else if (!today) {
        m_countdown->setText(tr("login_award.login_award_over"));
        m_countdown->setColor(kOverInk);
    } else {
        m_award.outTime = 0;
    }
    m_countdown->setVisible(counting || !today);
    m_root->require("countdown_back")->setVisible(counting);

    const bool claimable = today && !counting;
    m_claimButton->setEnabled(claimable);
    m_claimButton->setBright(claimable);
    m_claimButton->setVisible(today);
    caption->setColor(claimable ? colors::white : kDimmed);
    caption->setVisible(claimable);
}

void LoginAwardDlg::runAwardAnimation(std::int64_t total, std::int64_t extra) {
    // A dialog that has been closed skips the roll, and the coins then fall after 0.3 seconds.
    const float secondsToCoins = isRunning() && m_roller ? rollChips(total, extra) : 0;
    // Runs on the scheduler's timers and captures nothing but the total, so it doesn't depend on
    // the dialog. The coins come after 1.8 seconds without extra chips and after 4.3 with them.
    scheduler().timers().once(kCoinsTimer, secondsToCoins + 0.3f, [total] {
        // A negative total is raised to zero before the cast, which would otherwise turn it into a
        // huge number.
        rainAwardCoins(static_cast<std::uint64_t>(std::max<std::int64_t>(total, 0)), kCoinSeconds);
    });
}

// Rolls the plain award first and the extra chips after it, and returns the seconds that the coins
// should wait. A total of 1500 with 300 extra shows 1200 first.
float LoginAwardDlg::rollChips(std::int64_t total, std::int64_t extra) {
    constexpr float kColumnDelay = 0.2f;
    constexpr float kRollSeconds = 0.5f;
    m_roller->setEnableFirstCharRolling(false);
    m_roller->setDelayDelta(kColumnDelay);
    m_roller->setShowNum(static_cast<std::uint64_t>(std::max<std::int64_t>(total - extra, 0)));
    m_roller->runRolling(kRollSeconds, 0);
    if (extra == 0)
        return 1.5f;
    // This timer belongs to the dialog, because its callback uses the roller and the layout.
    timers().once(kExtraTimer, 1.5f, [this, extra] {
        m_roller->setEnableFirstCharRolling(true);
        m_roller->setDelayDelta(kColumnDelay);
        // An extra of 300 is shown as 10300, which fills all five columns and puts the mark's 1 in
        // the first.
        m_roller->setShowNum(static_cast<std::uint64_t>(std::max<std::int64_t>(extra, 0) + kExtraMark));
        m_roller->runRolling(kRollSeconds, 0.8f);
        Node* mark = m_root->require("Image_1_0");
        mark->setVisible(true);
        mark->run(act::blink(0.8f, 3));
    });
    return 4.0f;
}

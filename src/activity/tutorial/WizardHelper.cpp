/*
 * Drives the lobby, room list and table tutorials by one pattern: a run call counts the showing
 * and has the caller's factory make the tip, and a complete call takes the tip down, moves the
 * step on if it is done, and uploads the whole record. Progress lives in m_status, which a
 * successful query replaces before the running scene is told to check its tutorial. The tutorials
 * share one m_tip, so ending any of them takes down the tip started last.
 */
#include "activity/tutorial/WizardHelper.h"

#include "data/CurrentUser.h"
#include "engine/scene/Director.h"
#include "game/table/GameScene.h"
#include "hall/lobby/HallScene.h"
#include "net/http/Api.h"

using namespace engine;

namespace {

constexpr int kLastRoomListStep = 11;
constexpr int kShowingsOfAStep = 2;

struct TableGroup {
    std::int32_t WizardStatus::*step;
    int lastStep;
};

constexpr TableGroup kTableGroups[] = {{&WizardStatus::table_group1_step, wizardStep::kDig},
                                       {&WizardStatus::table_group2_step, wizardStep::kDiscard},
                                       {&WizardStatus::table_group3_step, wizardStep::kKnock}};

const TableGroup* tableGroup(int group) {
    // Groups count from 1, so group 3 is entry 2. Other numbers, such as the 0 that m_runningGroup
    // starts with, give null.
    return group >= 1 && group <= std::ssize(kTableGroups) ? &kTableGroups[group - 1] : nullptr;
}

void advance(std::int32_t& step, bool done, int lastStep) {
    // `done` counts as 0 or 1. With a last step of 9, finishing 8 gives 9 and finishing 9 gives
    // kDone; an unfinished 9 stays, but a step already past 9 becomes kDone.
    step = step > lastStep - done ? WizardStatus::kDone : step + done;
}

void tellRunningScene() {
    // The scene's type and the user's status must agree, or nobody is told.
    const USER_STATUS screen = currentUserStatus();
    if (auto* hall = dynamic_cast<HallScene*>(runningScene()); hall && screen == USER_STATUS::Hall)
        hall->checkHallWizard();
    if (auto* table = dynamic_cast<GameScene*>(runningScene()); table && screen == USER_STATUS::Table)
        table->checkTableWizard();
}

} // namespace

void WizardHelper::reset() {
    m_status.reset();
    m_hall = m_roomList = m_table = {};
    m_roomListRefreshed = m_playing = false;
    m_tip = nullptr;
}

void WizardHelper::queryWizardInfo(Ref* owner, QueryCallback callback) {
    callApi("getWizardInfo", "Userinfo", "getguide", {},
            [owner = RefPtr(owner), callback = std::move(callback)](const HttpResponseData& reply) {
                const auto status = reply.record<WizardStatus>();
                // The record is local to this reply, so a callback must copy what it wants to
                // keep.
                callback(status ? 0 : -1, status ? &*status : nullptr);
            });
}

void WizardHelper::queryWizardInfoFromServer() {
    queryWizardInfo(nullptr, [this](int, const WizardStatus* status) {
        // A failed query leaves the present progress as it was.
        if (!status)
            return;
        m_status = *status;
        tellRunningScene();
    });
}

void WizardHelper::upLoadWizardInfo(const WizardStatus& status) {
    callApi("saveWizard", "Userinfo", "getguide", status.toJson());
}

void WizardHelper::saveWizardInfoToServer() {
    // Worked out again before each upload, so that it agrees with the steps sent along with it.
    m_status.finish = isHallWizardAllFinished() && isRoomlistWizardAllFinished() && isTableWizardAllFinished();
    upLoadWizardInfo(m_status);
}

void WizardHelper::runHallWizard(const TipFactory& factory) {
    if (!isHallWizardAllFinished())
        startStep(m_hall, factory, m_status.h_step, m_status.h_count);
}

void WizardHelper::currentHallWizardComplete(int how) {
    advance(m_status.h_step, endStep(m_hall, how, m_status.h_count), wizardStep::kInvite);
    saveWizardInfoToServer();
}

void WizardHelper::runRoomlistWizard(const TipFactory& factory) {
    if (!isRoomlistWizardAllFinished())
        startStep(m_roomList, factory, m_status.room_step, m_status.room_count);
}

void WizardHelper::currentRoomlistWizardComplete(int how) {
    advance(m_status.room_step, endStep(m_roomList, how, m_status.room_count), kLastRoomListStep);
    saveWizardInfoToServer();
}

int WizardHelper::getCurrentTableStep() const {
    const TableGroup* group = tableGroup(m_runningGroup);
    return group ? m_status.*group->step : WizardStatus::kDone;
}

bool WizardHelper::isTableWizardAllFinished(int group) const {
    return tableGroup(group) && m_status.*tableGroup(group)->step >= WizardStatus::kDone;
}

bool WizardHelper::isTableWizardAllFinished() const {
    return isTableWizardAllFinished(1) && isTableWizardAllFinished(2) && isTableWizardAllFinished(3);
}

bool WizardHelper::runTableWizard(const TipFactory& factory, int group) {
    if (!tableGroup(group) || isTableWizardAllFinished(group) || m_table.running)
        return false;
    // Must be set before getCurrentTableStep, which finds the step through it.
    m_runningGroup = group;
    startStep(m_table, factory, getCurrentTableStep(), m_status.table_count);
    return true;
}

void WizardHelper::currentTableWizardComplete(int how) {
    const bool done = endStep(m_table, how, m_status.table_count);
    // Only the running group can move on. For the others this just turns a step past their last
    // into kDone, as 15 in group 1, whose last is 14.
    for (const TableGroup& group : kTableGroups)
        advance(m_status.*group.step, done && &group == tableGroup(m_runningGroup), group.lastStep);
    saveWizardInfoToServer();
}

void WizardHelper::startStep(Tutorial& tutorial, const TipFactory& factory, int step, std::int32_t& count) {
    ++count;
    tutorial.running = true;
    m_tip = factory(step);
}

bool WizardHelper::endStep(Tutorial& tutorial, int how, std::int32_t& count) {
    // Emptying m_tip first leaves the local reference to keep the tip alive while it is taken off
    // its parent.
    if (const RefPtr<WizardTips> tip = std::exchange(m_tip, nullptr))
        tip->hideTips();
    tutorial.running = false;
    // Cut short at count 1, a step stays and keeps its count; cut short again at count 2, it is
    // done and the count restarts at 0.
    const bool done = how == kStepDone || count >= kShowingsOfAStep;
    if (done)
        count = 0;
    return done;
}

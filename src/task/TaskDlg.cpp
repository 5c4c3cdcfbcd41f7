/*
 * Shows a set of tasks that can be replaced or claimed, with a progress bar and award boxes that
 * open as tasks are finished. The data is not the dialog's own: it lies in the player's tasks, and
 * held gives access to it. Entering the dialog requests it and updateUI draws it. Replacing,
 * claiming and opening a box follow one path: send a request, check the answer, change the held
 * data, then redraw from it. The callbacks keep a reference to the dialog and drop the answer if
 * it is no longer running.
 */
#include "task/TaskDlg.h"

#include "app/Format.h"
#include "app/Language.h"
#include "app/PlayAudioHelper.h"
#include "data/player/PlayerTasks.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutFile.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "net/http/HttpRequestHelper.h"
#include "task/TaskItem.h"
#include "ui/ZOrder.h"
#include "ui/rewards/RewardAnimation.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace NewTask {

namespace {

constexpr float kRaise = 50;
constexpr Vec2 kBottomAt{0, -5};
constexpr float kRowGap = 10;
constexpr float kBoxPressZoom = 0.2f;
constexpr float kBobHeight = 5;
constexpr float kBobSeconds = 1.2f;
constexpr Vec2 kShadowUnderRaisedBox{8, -3};
// Names the bobbing, so that setBoxStatus can stop it without touching the button's other actions.
constexpr int kBobAction = 7;
constexpr int kTipZ = 100;

// A reference into the player's state: what is written through it outlasts the dialog. A new load
// can change the lists, so indices are checked against them again after each wait.
TaskData& held() {
    return playerTasks().newTaskData();
}

// The kind is cast straight across, so both enumerations have to use the same numbers.
std::vector<RewardAnimation::REWARD_ITEM_DATA> rewardEntries(const std::vector<AwardData>& awards) {
    std::vector<RewardAnimation::REWARD_ITEM_DATA> entries;
    for (const AwardData& award : awards)
        entries.push_back(
            {.kind = static_cast<RewardAnimation::Kind>(award.kind), .id = award.id, .text = award.description});
    return entries;
}

void presentRewards(const std::vector<AwardData>& awards) {
    if (awards.empty())
        return;
    // Added to the scene and not to the dialog, so closing the dialog does not cut the animation
    // short.
    runningScene()->add(create<RewardAnimation>(rewardEntries(awards)), {.z = zOrder::dialog});
}

/// A text of the server's language whose printf-style places the client fills; empty when there is none.
std::string placesText(const std::string& key) {
    return Language::instance().getStringByKey(key, "");
}

} // namespace

// While one dialog lives, it is handed out again instead of a second one. The static pointer is
// weak, so it doesn't keep the dialog alive, and after its end the next call builds a new one.
TaskDlg* TaskDlg::create() {
    static WeakPtr<TaskDlg> one;
    if (TaskDlg* living = one.get())
        return living;
    TaskDlg* dialog = engine::create<TaskDlg>();
    one = dialog;
    return dialog;
}

bool TaskDlg::init() {
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::medium, POPUP_TITLE_TYPE::Standing);
    const bool built = createUI();
    // Gives the boxes and the bar a closed and empty look until the first data arrives.
    clearData();
    return built;
}

bool TaskDlg::createUI() {
    container->setY(container->position().y + kRaise);
    if (!addBoxArea())
        return false;
    titleNode->add(engine::create<Sprite>("freechip_daily_task_title.png"), {.at = titleSize.center(), .z = 2});
    addRows();
    return true;
}

// The boxes and the bar come from a layout file and are found by name. A missing bar, progress
// text, button or shadow makes this fail, and init with it.
bool TaskDlg::addBoxArea() {
    Node* bottom = loadLayout("views/dailytaskView.csb")->find("bottom");
    Node* panel = bottom ? bottom->find("progressPanel") : nullptr;
    if (!panel)
        return false;
    container->add(bottom, {.at = kBottomAt, .anchor = anchor::topLeft, .z = contentLayer->z() + 1});
    m_bar = panel->find("totalPregress");
    m_progressText = panel->find<Label>("total_show");
    if (!m_bar || !m_progressText)
        return false;
    // Read before setFinishProgress first narrows the bar, since later widths are worked out from
    // the full one.
    m_fullBarWidth = m_bar->width();
    for (std::size_t index = 0; index < kBoxCount; ++index) {
        Box& box = m_boxes[index];
        box.button = panel->find<Button>("btn_" + std::to_string(index));
        box.shadow = panel->find("shadow_" + std::to_string(index));
        if (!box.button || !box.shadow)
            return false;
        // Bobbing moves the button and its shadow, so their places in the layout are kept to
        // return them to.
        box.buttonHome = box.button->position();
        box.shadowHome = box.shadow->position();
        box.button->setPressZoom(kBoxPressZoom);
        // The sound belongs to the start of the touch, while onBox waits for the click.
        box.button->setOnTouch([](TouchPhase phase) {
            if (phase == TouchPhase::Began)
                playEffect("audio/oper_button_clicked.ogg");
        });
        box.button->setOnClick([this, index, button = box.button] { onBox(button, static_cast<int>(index)); });
    }
    addCaptions(*bottom);
    return true;
}

void TaskDlg::addCaptions(Node& bottom) {
    // One text holds the counts of all boxes, divided by "|". With three boxes, "2|4|6" gives
    // level 2 the count 4. If the number of parts differs from the number of boxes, each caption
    // shows the text without a count.
    const std::vector<std::string> counts = str_split(tr("new_task.finish_times"), "|");
    for (std::size_t level = 1; level <= kBoxCount; ++level) {
        auto* caption = bottom.find<Label>("level_show_" + std::to_string(level));
        // A missing caption is skipped, unlike a missing box. Captions are numbered from 1,
        // buttons from 0.
        if (!caption)
            continue;
        caption->setText(counts.size() == kBoxCount
                             ? Language::instance().getStringWithPara("new_task.finish_count", counts[level - 1])
                             : tr("new_task.finish_count"));
    }
}

void TaskDlg::addRows() {
    auto* rows = contentLayer->add(engine::create<Node>(), {.at = {0, -2}, .size = contentSize, .name = "rows"});
    float top = rows->height();
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        TaskItem* row = engine::create<TaskItem>();
        // The slot of a row that could not be built stays null, which is why users of m_rows test
        // for it.
        if (!row)
            continue;
        const int place = static_cast<int>(index);
        // The callbacks carry the row's place and not its task, because another task can take that
        // place later.
        row->setRefreshCallback([this, place](Node* sender) { onRefresh(sender, place); });
        row->setGetAwardCallBack([this, place](Node* sender) { onGetAward(sender, place); });
        // Runs downwards and ends at each row's bottom edge: rows of 100 in an area of 400 stand
        // at 290, 180 and so on.
        top -= kRowGap + row->height();
        m_rows[index] = rows->add(row, {.at = {(rows->width() - row->width()) / 2, top},
                                        .anchor = anchor::bottomLeft,
                                        .name = "task" + std::to_string(index)});
    }
}

void TaskDlg::destroy() {
    // The dialog stays while its question is open; the question's closedCallback clears the
    // pointer and so allows closing again.
    if (m_confirmation.get())
        return;
    CommonPopupModelDlgBase::destroy();
}

void TaskDlg::onEnter() {
    CommonPopupModelDlgBase::onEnter();
    // Each entry loads the data anew, which also makes up for answers dropped while the dialog was
    // closed.
    requestData();
}

void TaskDlg::onExit() {
    // Closing may come before the answer, so the sign must not wait for it.
    hideLoading();
    CommonPopupModelDlgBase::onExit();
}

void TaskDlg::showLoading() {
    LoadingHelper::getInstance().ShowSmallLoading(false, this);
}

void TaskDlg::hideLoading() {
    LoadingHelper::getInstance().HideLoadingOn(*this);
}

void TaskDlg::requestData() {
    showLoading();
    HttpRequestHelper::requestNewTaskDatas([self = RefPtr(this)](int code) {
        self->hideLoading();
        if (!self->isRunning())
            return;
        if (code != 0)
            return TipsHelper::makeTips(tr("common.common_network_err_tips"));
        self->updateUI();
    });
}

void TaskDlg::updateUI() {
    const TaskData& state = held();
    // The list may be shorter than the rows; rows beyond its end are left as they are.
    for (std::size_t index = 0; index < m_rows.size() && index < state.tasks.size(); ++index) {
        TaskItem* row = m_rows[index];
        if (!row)
            continue;
        // A row may still be turning over to a new task. That is stopped and the flip undone
        // before the data is set without animation.
        row->stopAllActions();
        row->setFlip({});
        row->setData(state.tasks[index], {}, false);
        row->rememberHome();
        row->setAnchor(anchor::bottomLeft);
        row->setPosition(*row->homePosition());
    }
    setFinishProgress(state.boxProgress, state.boxTarget);
    redrawBoxes();
    // The bob is relative to where the button is, and setBoxStatus does not move an openable
    // button home. Without this, a bob restarted halfway up would swing around a raised place.
    for (Box& box : m_boxes)
        box.button->setPosition(box.buttonHome);
    setTaskItemEnable(true);
}

void TaskDlg::clearData() {
    // Changes the look alone; the held data is left untouched.
    setFinishProgress(0, 1);
    for (std::size_t index = 0; index < kBoxCount; ++index)
        setBoxStatus(getBoxTextureName(BoxStatus::Closed, static_cast<int>(index)), static_cast<int>(index),
                     BoxStatus::Closed);
}

void TaskDlg::redrawBoxes() {
    const TaskData& state = held();
    // Boxes beyond those in the layout are ignored.
    for (std::size_t index = 0; index < state.boxes.size() && index < kBoxCount; ++index) {
        const BoxStatus status = state.boxes[index].status;
        setBoxStatus(getBoxTextureName(status, static_cast<int>(index)), static_cast<int>(index), status);
    }
}

void TaskDlg::setFinishProgress(int progress, int target) {
    if (!m_bar || !m_progressText)
        return;
    // Progress past the target is shown as full: 7 of 5 appears as 5 of 5. The held number stays
    // 7.
    const int shown = std::min(progress, target);
    const float width = barWidth(static_cast<float>(shown), static_cast<float>(target), m_fullBarWidth);
    // An empty bar is hidden and keeps its last size, so the bar is never given a width of zero.
    m_bar->setVisible(width > 0);
    if (width > 0)
        m_bar->setSize({width, m_bar->height()});
    if (const std::string format = placesText("new_task.finish_progress"); !format.empty())
        m_progressText->setText(formatPlaces(format, shown, target));
}

void TaskDlg::setBoxStatus(const std::string& frameName, int index, BoxStatus status) {
    // Also passes over boxes whose button was not found in the layout.
    if (index < 0 || index >= static_cast<int>(kBoxCount) || !m_boxes[index].button)
        return;
    Box& box = m_boxes[index];
    if (Node* gold = box.button->child("gold")) {
        const bool openable = status == BoxStatus::Openable;
        gold->setVisible(openable);
        // Stopped in either case: a box that is set to openable twice would otherwise run two bobs
        // at once.
        box.button->stopAction(kBobAction);
        if (openable) {
            box.button->run(act::forever(act::sequence(act::moveBy(kBobSeconds, {0, kBobHeight}),
                                                       act::moveBy(kBobSeconds, {0, -kBobHeight}))),
                            kBobAction);
            // Counted from the shadow's home and not from its present place, so repeated calls
            // don't push it further away.
            box.shadow->setPosition(box.shadowHome + kShadowUnderRaisedBox);
        } else {
            box.button->setPosition(box.buttonHome);
            box.shadow->setPosition(box.shadowHome);
        }
    }
    box.button->setTag(static_cast<int>(status));
    // One picture serves all states of the button, as the press shows by its zoom. If the picture
    // is missing, the button keeps the one it has.
    if (hasPicture(frameName))
        box.button->setPictures(frameName, frameName, frameName);
}

void TaskDlg::setItemData(const ItemData& task, int index, bool animated) {
    if (index < 0 || index >= static_cast<int>(m_rows.size()) || index >= std::ssize(held().tasks) || !m_rows[index])
        return;
    // The buttons are switched on again by the row's callback and not here, so callers that have
    // turned them off leave that to the row.
    m_rows[index]->setData(
        task, [this] { setTaskItemEnable(true); }, animated);
}

void TaskDlg::setTaskItemEnable(bool enabled) {
    for (TaskItem* row : m_rows)
        if (row)
            row->setBtnEnabled(enabled);
}

void TaskDlg::onRefresh(Node* sender, int index) {
    if (!sender || index < 0 || index >= std::ssize(held().tasks))
        return;
    const ItemData& task = held().tasks[index];
    // The question has a different wording once the task has progress that would be lost.
    const std::string format = placesText(task.progress < 1 ? "new_task.confirm_content_none_progress"
                                                            : "new_task.confirm_content_have_progress");
    // Without a text there is no question, and so no replacement.
    if (format.empty())
        return;
    TipDlg* confirmation =
        TipDlg::makeDlg(tr("common.common_tip_label"), formatPlaces(format, convertAmount2StrTran(held().refreshCost)),
                        tr("common.common_cancel_btn_label"), tr("common.common_confirm_btn_label"), popupSize::medium);
    if (!confirmation)
        return;
    m_confirmation = confirmation;
    // The question keeps the dialog until it has gone, so that the answer finds it.
    confirmation->closedCallback = [self = RefPtr(this)] { self->m_confirmation = nullptr; };
    // The id is copied, since the list may change while the question is open.
    confirmation->setButton2Callback([this, id = task.id] { replaceTask(id); });
}

void TaskDlg::replaceTask(std::int32_t taskId) {
    // The buttons of all rows go off, so that no other task is replaced or claimed until this
    // answer has been dealt with.
    setTaskItemEnable(false);
    showLoading();
    HttpRequestHelper::requestNewRefreshTask(taskId, [self = RefPtr(this), taskId](int code, const ItemData& task) {
        self->hideLoading();
        if (self->isRunning())
            self->onReplaced(taskId, code, task);
    });
}

void TaskDlg::onReplaced(std::int32_t oldId, int code, const ItemData& task) {
    std::vector<ItemData>& tasks = held().tasks;
    // Looked up by id, because the task may have moved or gone since the request was sent.
    const auto found = std::ranges::find(tasks, oldId, &ItemData::id);
    // An answer without a valid new task counts as a failure even with code 0. Codes 1 and 2 get
    // the text about chips, the others the general one.
    if (code != 0 || task.id < 1 || found == tasks.end()) {
        const bool isPoor = code == 1 || code == 2;
        TipsHelper::makeTips(tr(isPoor ? "new_task.chips_not_enough" : "new_task.change_task_fail"));
        return setTaskItemEnable(true);
    }
    *found = task;
    // The buttons are still off at this point; the row's callback turns them on.
    setItemData(*found, static_cast<int>(found - tasks.begin()), true);
}

void TaskDlg::onGetAward(Node*, int index) {
    if (index < 0 || index >= std::ssize(held().tasks))
        return;
    const ItemData& task = held().tasks[index];
    setTaskItemEnable(false);
    showLoading();
    // The awards are copied now, because the answer may put a new task in this place before they
    // are presented.
    HttpRequestHelper::requestNewGetAward(
        task.id, ClaimKind::Task,
        [self = RefPtr(this), index, awards = task.awards](int code, ClaimKind kind, const TaskData& reply) {
            self->hideLoading();
            if (self->isRunning())
                self->onTaskClaimed(index, awards, code, kind, reply);
        });
}

void TaskDlg::onTaskClaimed(int index, const std::vector<AwardData>& awards, int code, ClaimKind kind,
                            const TaskData& reply) {
    if (kind != ClaimKind::Task)
        return setTaskItemEnable(true);
    if (code != 0) {
        TipsHelper::makeTips(getErrorString(code));
        return setTaskItemEnable(true);
    }
    TaskData& state = held();
    // The list may have become shorter while the request was under way. The award was still given,
    // so the boxes and the presentation below go on regardless.
    if (index < std::ssize(state.tasks)) {
        ItemData& task = state.tasks[index];
        // Without a next task in the answer, the claimed one stays in its place and is drawn as
        // claimed. Otherwise the first task of the answer takes over the place, with animation.
        if (reply.tasks.empty()) {
            task.status = TaskStatus::Claimed;
            m_rows[index]->setData(task, {}, false);
            setTaskItemEnable(true);
        } else {
            task = reply.tasks.front();
            setItemData(task, index, true);
        }
    } else {
        setTaskItemEnable(true);
    }
    // If the answer brings no matching boxes, the finished task is counted here by adding one.
    // This comes before the redrawing, which reads the held data.
    takeBoxes(reply, [&state] { ++state.boxProgress; });
    redrawBoxes();
    setFinishProgress(state.boxProgress, state.boxTarget);
    playerTasks().checkNewTaskStatus();
    presentRewards(awards);
}

// The answer's boxes, progress and target are taken together, and only if it has as many boxes as
// are held. Otherwise the caller's own small change to the held data stands in for them.
void TaskDlg::takeBoxes(const TaskData& reply, const std::function<void()>& otherwise) {
    TaskData& state = held();
    if (reply.boxes.size() != state.boxes.size())
        return otherwise();
    state.boxes = reply.boxes;
    state.boxProgress = reply.boxProgress;
    state.boxTarget = reply.boxTarget;
}

void TaskDlg::onBox(Node* sender, int index) {
    if (!sender)
        return;
    // A tap on any box first closes the tip that is open, so two are not shown at once.
    if (TaskTip* tip = m_tip.get())
        tip->hide();
    if (index < 0 || index >= std::ssize(held().boxes))
        return;
    const BoxData& box = held().boxes[index];
    switch (box.status) {
    case BoxStatus::Closed:
    case BoxStatus::Opened:
        // A box that can't be opened now shows what it holds.
        showTip(index);
        break;
    case BoxStatus::Openable:
        showLoading();
        // The request counts boxes from 1, so index 0 is sent as 1. The answer is handled with the
        // index again.
        HttpRequestHelper::requestNewGetAward(
            index + 1, ClaimKind::Box, [self = RefPtr(this), index](int code, ClaimKind kind, const TaskData& reply) {
                self->hideLoading();
                if (kind == ClaimKind::Box && self->isRunning())
                    self->onBoxOpened(index, code, reply);
            });
        break;
    }
}

void TaskDlg::showTip(int index) {
    TaskTip* tip = engine::create<TaskTip>(held().boxes[index].awards);
    if (!tip)
        return;
    m_tip = tip;
    m_tipIndex = index;
    // The tip lies on the dialog, so it can't outlive it.
    tip->closeCallback = [dialog = WeakPtr(this)] {
        // The callback holds the dialog weakly, so the tip does not keep it alive.
        if (TaskDlg* self = dialog.get()) {
            self->m_tip = nullptr;
            self->m_tipIndex = -1;
        }
    };
    Button& button = *m_boxes[index].button;
    // The tip stands on the middle of the button's top edge: for a button of 80 by 60 its bottom
    // center is at (40, 60).
    button.add(tip, {.at = {button.width() / 2, button.height()}, .anchor = anchor::bottom, .z = kTipZ});
}

void TaskDlg::onBoxOpened(int index, int code, const TaskData& reply) {
    if (code != 0)
        return TipsHelper::makeTips(getErrorString(code));
    TaskData& state = held();
    if (index >= std::ssize(state.boxes))
        return;
    // Copied before takeBoxes, which may replace the whole list of boxes.
    const std::vector<AwardData> awards = state.boxes[index].awards;
    takeBoxes(reply, [&state, index] { state.boxes[index].status = BoxStatus::Opened; });
    // This one box is redrawn as opened, which also ends its bob and puts it back in its place.
    setBoxStatus(getBoxTextureName(BoxStatus::Opened, index), index, BoxStatus::Opened);
    setFinishProgress(state.boxProgress, state.boxTarget);
    playerTasks().checkNewTaskStatus();
    presentRewards(awards);
}

} // namespace NewTask

/*
 * Builds one task row from a layout file, fills it from a task record and hands clicks on its two
 * buttons to the owner's callbacks. init looks up the parts and, if none is missing, blanks the
 * row with clearData. From then on setData fills it through setUIData, either at once or halfway
 * through a flip. The buttons' tags carry the task's id and action, so a click handler can read
 * them from the sender.
 */
#include "task/TaskItem.h"

#include "app/PlayAudioHelper.h"
#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutFile.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"

using namespace engine;

namespace NewTask {

namespace {

constexpr float kAwardHeight = 75;
constexpr float kThinnestBar = 10;
constexpr float kFlipSeconds = 0.3f;
constexpr float kQuarterTurn = 90;

} // namespace

// A target of zero or less gives no bar instead of a division by zero. With a full width of 200,
// 50 of 100 gives 100, while 1 of 100 would give 2 and is raised to 10.
float barWidth(float progress, float target, float fullWidth) {
    const float ratio = target > 0 ? progress / target : 0;
    return ratio > 0 ? std::max(ratio * fullWidth, kThinnestBar) : 0;
}

bool TaskItem::init() {
    Layout::init();
    const bool built = creatUI();
    // clearData uses the parts without checking them, so it may run only once creatUI has found
    // them all.
    if (built)
        clearData();
    return built;
}

bool TaskItem::creatUI() {
    Node* item = loadLayout("views/taskitemView.csb")->find("Item");
    if (!item)
        return false;
    add(item, {.at = {0, 0}, .anchor = anchor::bottomLeft});
    m_background = item->find<Sprite>("bg");
    m_awardImage = item->find<Sprite>("qualityImg");
    m_awardText = item->find<Label>("qualityText");
    auto* content = item->find<Label>("content");
    m_claimedMark = item->find("finishImg");
    m_progressPanel = item->find("finishPro");
    m_progressBar = item->find("finishPro/taskProgress");
    m_progressText = item->find<Label>("finishPro/taskText");
    m_refreshButton = findButton(*item, "btnRefresh", &TaskItem::onRefresh);
    m_getAwardButton = findButton(*item, "btnGetAward", &TaskItem::onGetAward);
    if (!m_background || !m_awardImage || !m_awardText || !content || !m_claimedMark || !m_progressPanel ||
        !m_progressBar || !m_progressText || !m_refreshButton || !m_getAwardButton)
        return false;
    setSize(m_background->size());
    m_getAwardButton->setVisible(false);
    replaceContentLabel(*content);
    m_fullBarWidth = m_progressBar->width();
    m_progressText->setStyle([style = m_progressText->style()]() mutable {
        style.font = localFont();
        return style;
    }());
    return true;
}

Button* TaskItem::findButton(Node& item, const std::string& name, void (TaskItem::*handler)(Node*)) {
    auto* button = item.find<Button>(name);
    if (!button)
        return nullptr;
    button->setOnTouch([](TouchPhase phase) {
        if (phase == TouchPhase::Began)
            playEffect("audio/oper_button_clicked.ogg");
    });
    // The click passes the button itself as sender, since its tag, set in setUIData, tells which
    // task or action is meant.
    button->setOnClick([this, button, handler] { (this->*handler)(button); });
    return button;
}

void TaskItem::replaceContentLabel(Label& original) {
    const TextStyle style{.font = localBoldFont(),
                          .size = original.fontSize(),
                          .box = original.size(),
                          .align = Align::Left,
                          .verticalAlign = VerticalAlign::Center};
    m_content = original.parent()->add(create<Label>("", style, original.color()),
                                       {.at = original.position(), .anchor = original.anchor(), .name = "content"});
    // Removal comes last: the parent, position, anchor, size and colour of the new label are all
    // read from the original, which must not be used after this.
    original.removeFromParent();
}

void TaskItem::clearData() {
    m_awardImage->setVisible(false);
    setAwardDesc("");
    setContent("");
    m_claimedMark->setVisible(false);
    m_progressPanel->setVisible(false);
    // -1 stands for no task. setUIData accepts ids above zero only, so the two cannot be confused.
    m_refreshButton->setTag(-1);
    m_refreshButton->setVisible(false);
    m_getAwardButton->setVisible(false);
}

void TaskItem::setData(const ItemData& task, std::function<void()> callback, bool animated) {
    if (!animated) {
        notify(callback);
        return setUIData(task);
    }
    // Only the first call stores a position. A flip that starts during another still returns to
    // the true place, not to the shifted one set below.
    rememberHome();
    const Vec2 home = *m_homePosition;
    setAnchor(anchor::center);
    // The flip turns about the anchor, so the anchor moves to the centre and the position by half
    // the size to keep the row where it is. A row of 200 by 80 at (10, 20) is put at (110, 60)
    // until the flip ends.
    setPosition(home + Vec2(width() / 2, height() / 2));
    // At a quarter turn the row is edge-on, so the data is swapped there unseen, 0.3 seconds into
    // a flip of 0.6. The steps run after this call has returned, hence the task is captured by
    // value.
    run(act::sequence(act::flipTo(kFlipSeconds, {kQuarterTurn, 0}), act::call([this, task] { setUIData(task); }),
                      act::flipTo(kFlipSeconds, {0, 0}), act::call([this, home, callback = std::move(callback)] {
                          setAnchor(anchor::bottomLeft);
                          setPosition(home);
                          notify(callback);
                      })));
}

void TaskItem::setUIData(const ItemData& task) {
    // The awards' front() below needs at least one entry.
    if (task.id <= 0 || task.awards.empty())
        return;
    setAwardBackgroundImage(getTextureByType(task.difficulty));
    setAwardImage(task.awards.front(), task.difficulty);
    setAwardDesc(task.awards.front().description);
    setContent(task.description);
    setTaskProgress(task.progress, task.target);
    m_getAwardButton->setTitle(task.buttonText);
    m_getAwardButton->setTag(task.action);
    m_refreshButton->setTag(task.id);

    // Shows one of the four parts and hides the other three, so nothing is left over from the
    // row's previous status.
    const auto showOnly = [this](Node* shown) {
        for (Node* node :
             std::initializer_list<Node*>{m_getAwardButton, m_progressPanel, m_claimedMark, m_refreshButton})
            node->setVisible(node == shown);
    };
    switch (task.status) {
    case TaskStatus::Claimable:
        showOnly(m_getAwardButton);
        break;
    case TaskStatus::Claimed:
        showOnly(m_claimedMark);
        break;
    case TaskStatus::Running:
        showOnly(m_progressPanel);
        // A running task shows two parts, the progress and the refresh button. This must follow
        // showOnly, which has just hidden the button.
        m_refreshButton->setVisible(true);
        break;
    default:
        // With any other status the texts and tags are new, but the four parts stay shown or
        // hidden as they were.
        break;
    }
}

void TaskItem::setTaskProgress(int progress, int target) {
    const float width = barWidth(static_cast<float>(progress), static_cast<float>(target), m_fullBarWidth);
    m_progressBar->setVisible(width > 0);
    // At zero width the bar is only hidden and keeps its last size.
    if (width > 0)
        m_progressBar->setSize({width, m_progressBar->height()});
    m_progressText->setText(fmt::format("{}/{}", progress, target));
}

void showAwardPicture(Sprite& picture, const AwardData& award, Difficulty difficulty) {
    if (const std::string frame = getAwardTextureName(award, difficulty); hasPicture(frame)) {
        picture.setPicture(frame);
        // The height is read after the picture is set, so the scale fits the new one: a picture
        // 150 high gets a scale of 0.5.
        picture.setScale(kAwardHeight / picture.height());
    }
}

void TaskItem::setAwardImage(const AwardData& award, Difficulty difficulty) {
    m_awardImage->setVisible(true);
    showAwardPicture(*m_awardImage, award, difficulty);
}

void TaskItem::setAwardDesc(const std::string& text) {
    m_awardText->setText(text);
}

void TaskItem::setAwardBackgroundImage(const std::string& frameName) {
    m_background->setPicture(frameName);
}

void TaskItem::setContent(const std::string& text) {
    m_content->setText(text);
}

void TaskItem::setBtnEnabled(bool enabled) {
    m_getAwardButton->setEnabled(enabled);
    m_refreshButton->setEnabled(enabled);
}

void TaskItem::onExit() {
    // The flip's steps use this row. Stopping them here means that a flip cut short does not run
    // its remaining steps, its callback included.
    stopAllActions();
    Layout::onExit();
}

} // namespace NewTask

/*
 * Builds one row of the daily tasks from a copy of its task and passes taps on through the row's
 * callbacks. init places the background, the icon, the texts and then either a button or a claimed
 * mark, depending on the task's status. Later changes find the parts again by tag or name, and
 * each change of text ends in placeTexts, which lays the two texts out anew.
 */
#include "task/DailyTaskItem.h"

#include "app/ImageHelper.h"
#include "app/Tr.h"
#include "engine/render/Pictures.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

enum Tag { kIconTag = 0, kDetailTag = 1, kProgressTag = 2, kButtonTag = 3, kTextsTag = 4 };

constexpr Size kButtonSize{174, 64};
// The icon fills 24 to 104 across, and the texts start at 120.
constexpr Size kIconRoom{80, 80};
constexpr float kIconX = 24;
constexpr float kTextsX = 120;
// The button takes 662 to 836 of the row's 860, which leaves the same 24 at the right as the icon
// has at the left.
constexpr float kButtonRight = 836;
constexpr float kTextsGap = 10;
constexpr Color kClaimedInk{112, 31, 6};
constexpr Color kProgressInk{215, 81, 23};

constexpr ButtonSkin kGoSkin{"bt_bg_1.png", "bt_bg_1_s.png", "bt_bg_1_s.png", skins::green.insets};
constexpr ButtonSkin kClaimSkin{"bt_bg_1_yellow.png", "bt_bg_1_yellow_s.png", "bt_bg_1_yellow_s.png",
                                skins::green.insets};

float middle() {
    return DailyTaskItem::kSize.height / 2;
}

} // namespace

bool DailyTaskItem::init(const TaskData& task) {
    Layout::init(kSize);
    // addTexts, addButton and addClaimedMark read this copy, so it is set before them.
    m_task = task;
    add(create<NineSlice>("freechip_dailyTask_taskbg.png", kSize, Rect(8, 8, 4, 4)),
        {.at = kSize.center(), .name = "bgImg"});
    auto* icon = add(create<Sprite>(), {.at = {kIconX, middle()}, .anchor = anchor::left, .tag = kIconTag});
    ImageHelper::instance().updateUserHeadImage(
        icon, ImageHelper::kUploadedImageId, 0, task.imageUrl,
        [](Sprite* sprite, bool found) {
            // Without a picture there is nothing to scale into the 80 by 80 room.
            if (found)
                sprite->fitInto(kIconRoom);
        },
        "taskicon" + std::to_string(task.id));
    addTexts();
    // A row in any other state gets neither mark nor button, so m_button may be null.
    if (task.status == TaskStatus::Claimed)
        addClaimedMark(24);
    else if (task.status == TaskStatus::Running || task.status == TaskStatus::Claimable)
        addButton();
    return true;
}

void DailyTaskItem::addTexts() {
    m_texts = add(create<Node>(), {.at = {kTextsX, middle()}, .anchor = anchor::left, .tag = kTextsTag});
    // 836 - 174 - 120 - 10 = 532, which ends the description 10 before the button.
    const float widest = kButtonRight - kButtonSize.width - kTextsX - kTextsGap;
    m_texts->add(create<Label>("", TextStyle{.font = localFont(), .size = 28, .fitWidth = widest}, ink::brown),
                 {.anchor = anchor::topLeft, .tag = kDetailTag});
    m_texts->add(makeLabel("", 24, kProgressInk), {.anchor = anchor::bottomLeft, .tag = kProgressTag});
    // Both labels must exist by now, because each setter calls placeTexts, which measures the two
    // of them.
    setDetail(m_task.description);
    setProgress(m_task.target, m_task.progress);
}

void DailyTaskItem::addButton() {
    // The choice is made once, at building: the skin and the callback stay the same for the life
    // of the button.
    const bool claimable = m_task.status == TaskStatus::Claimable;
    m_button = add(makeButton(m_task.buttonText,
                              {.size = kButtonSize, .fontSize = 24, .skin = claimable ? kClaimSkin : kGoSkin},
                              [this, claimable] {
                                  if (claimable)
                                      notify(claimCallback, this);
                                  else
                                      notify(goCallback, m_task);
                              }),
                   {.at = {kButtonRight, middle()}, .anchor = anchor::right, .tag = kButtonTag, .name = "button"});
}

// Centered where the button's middle is or would be: 836 - 87 = 749.
Label* DailyTaskItem::addClaimedMark(float fontSize) {
    return add(makeLabel(m_task.buttonText, fontSize, kClaimedInk, Align::Center),
               {.at = {kButtonRight - kButtonSize.width / 2, middle()}, .name = "claimed"});
}

void DailyTaskItem::setIcon(const std::string& frameName) {
    if (auto* icon = child<Sprite>(kIconTag))
        icon->setPicture(frameName);
}

void DailyTaskItem::setDetail(const std::string& text) {
    m_texts->child<Label>(kDetailTag)->setText(text);
    placeTexts();
}

// The target comes first in the arguments but last in the text: setProgress(5, 2) shows "2/5".
void DailyTaskItem::setProgress(int target, int progress) {
    m_texts->child<Label>(kProgressTag)->setText(fmt::format("{}/{}", progress, target));
    placeTexts();
}

void DailyTaskItem::setBackGround(const std::string& frameName) {
    constexpr float kInset = 4;
    auto* background = child<NineSlice>("bgImg");
    background->swapPicture(frameName);
    const Size picture = engine::picture(frameName).size();
    // The stretched part is the 4 by 4 square in the picture's middle. For a picture of 40 by 20
    // it starts at (18, 8).
    background->setInsets(Rect(picture.width / 2 - kInset / 2, picture.height / 2 - kInset / 2, kInset, kInset));
    // Set again so that the background fills the row whatever the size of the new picture.
    background->setSize(kSize);
}

void DailyTaskItem::setTaskState(TaskStatus) {
    m_task.status = TaskStatus::Claimed;
    if (!m_button)
        return;
    // The mark takes the place of the hidden button. A row built without a button returns above
    // with just its status changed.
    m_button->setVisible(false);
    addClaimedMark(28);
}

void DailyTaskItem::setEnabled(bool enabled) {
    if (m_button)
        m_button->setEnabled(enabled, true);
}

void DailyTaskItem::placeTexts() {
    auto* detail = m_texts->child<Label>(kDetailTag);
    auto* progress = m_texts->child<Label>(kProgressTag);
    // Heights of 60 and 24 give a block of 94: the progress fills 0 to 24, the description 34 to
    // 94. The block is anchored at its middle, so it stays centered in the row as the description
    // grows.
    m_texts->setSize({std::max(detail->width(), progress->width()), detail->height() + progress->height() + kTextsGap});
    detail->setPosition({0, m_texts->height()});
}

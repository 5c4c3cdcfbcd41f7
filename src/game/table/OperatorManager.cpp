/*
 * Builds the row of action buttons and chooses which part of it is seen. Buttons live in named
 * groups, and showOnly() makes at most one of them visible. showButtons() picks the group from the
 * flags and greys what is not on offer, while a press raises the button's event. The last take or
 * play flags are remembered, so that they can be brought back after another group was shown.
 */
#include "game/table/OperatorManager.h"

#include "engine/actions/Actions.h"
#include "engine/render/Display.h"
#include "game/table/TableEffects.h"
#include "game/table/TableTimes.h"
#include "net/protocol/TableRecords.h"

using namespace engine;

namespace {

constexpr float kRowY = 160;
constexpr float kSideOffset = 135;

constexpr std::string_view kTakeGroup = "groupA";
constexpr std::string_view kConfirmGroup = "groupB";
constexpr std::string_view kPlayGroup = "groupC";
constexpr std::string_view kKnockGroup = "groupD";
constexpr std::string_view kWaitingGroup = "groupE";
constexpr std::string_view kRushGroup = "groupF";
constexpr std::string_view kRushChangeGroup = "groupG";
// init() creates the groups from this list and showOnly() hides by it, so a new group has to be
// entered here.
constexpr std::array kGroups{kTakeGroup,    kConfirmGroup, kPlayGroup,      kKnockGroup,
                             kWaitingGroup, kRushGroup,    kRushChangeGroup};

struct ButtonPlan {
    const char* name;
    std::string_view group;
    /// -1 left of the middle, 1 right of it; the one in the middle stands alone.
    int side;
    const char* face;
    const char* text;
    OperatorManager::Choice choice;
};

constexpr ButtonPlan kButtons[] = {
    {"eat_btn", kTakeGroup, -1, "table_btn2", "btn_text_eat_normal.png", OperatorManager::kEatChoose},
    {"dig_btn", kTakeGroup, 1, "table_btn2", "btn_text_dig_normal.png", OperatorManager::kDigChoose},
    {"yes_btn", kConfirmGroup, 1, "table_btn1", "btn_text_yes_normal.png", OperatorManager::kYesChoose},
    {"no_btn", kConfirmGroup, -1, "table_btn2", "btn_text_no.png", OperatorManager::kNoChoose},
    {"use_btn", kPlayGroup, -1, "table_btn2", "btn_text_use_normal.png", OperatorManager::kPostChoose},
    {"discard_btn", kPlayGroup, 1, "table_btn2", "btn_text_discard.png", OperatorManager::kDiscardChoose},
    {"knock_btn", kKnockGroup, 0, "table_btnL1", "btn_text_knock.png", OperatorManager::kKnockChoose},
};

// On a screen 1000 wide the middle is 500, so side -1 puts a button at 365 and side 1 at 635.
void addButton(Node& group, const ButtonPlan& plan) {
    const bool alone = plan.side == 0;
    const std::string face = plan.face;
    const Vec2 at{visibleSize().width / 2 + plan.side * kSideOffset, kRowY};

    auto* button = create<Button>(face + ".png", face + "_s.png", alone ? face + ".png" : "table_btn3.png");
    // Paired buttons are stretched to a common size; a lone one keeps the size of its picture.
    if (!alone) {
        button->setNineSlice({81, 0, 4, 64});
        button->setSize({226, 64});
    }
    button->setPressZoom(-0.05f);
    button->setOnClick([button, choice = plan.choice] {
        // A press that finishes after its group was hidden raises nothing.
        if (button->parent()->isVisible())
            events().raise(choice, button);
    });
    group.add(button, {.at = at, .z = 1, .name = plan.name});
    // setOffered() finds the caption by this "_text" name.
    group.add(create<Sprite>(plan.text), {.at = at + Vec2{0, alone ? 0 : 4}, .z = 1, .name = button->name() + "_text"});
}

} // namespace

bool OperatorManager::init() {
    // The groups must exist before the buttons, which are added to them by name.
    for (const std::string_view group : kGroups)
        add(create<Node>(), {.z = 1, .name = std::string(group), .hidden = true});
    for (const ButtonPlan& plan : kButtons)
        addButton(*child(plan.group), plan);
    child(kWaitingGroup)->add(makeWaitingDots(), {.at = {width() / 2, kRowY}, .name = "waiting"});
    return true;
}

void OperatorManager::showButtons(int flags) {
    // Drops a delayed show from showWaiting(), or the dots would come up over the buttons.
    child(kWaitingGroup)->stopAllActions();
    child(kWaitingGroup)->setVisible(false);

    // The first matching branch wins, so eat together with knock shows the take group. With eat
    // alone, both buttons appear and dig is grey.
    if (flags & (ActionFlag::kDig | ActionFlag::kEat)) {
        showOnly(kTakeGroup);
        setOffered("eat", flags & ActionFlag::kEat);
        setOffered("dig", flags & ActionFlag::kDig);
        m_lastActionable = flags;
    } else if (flags & (ActionFlag::kUse | ActionFlag::kDiscard)) {
        showOnly(kPlayGroup);
        setOffered("use", flags & ActionFlag::kUse);
        m_lastActionable = flags;
    } else if (flags & ActionFlag::kKnock) {
        // Neither this group nor the confirm group is remembered, so kRestore returns to the take
        // or play buttons from before.
        showOnly(kKnockGroup);
    } else if (flags & (BarFlag::kYesBright | BarFlag::kYesGrey)) {
        showOnly(kConfirmGroup);
        setOffered("yes", flags & BarFlag::kYesBright);
    } else if (flags & BarFlag::kRestore) {
        // Goes one level deep at most: the stored flags hold a take or play bit, or are still 0,
        // which hides the row.
        showButtons(m_lastActionable);
    } else if (flags & BarFlag::kHideAll || flags == 0) {
        // An empty name matches no group, so the whole row goes dark.
        showOnly({});
    } else if (flags & BarFlag::kRushChange) {
        showOnly(kRushChangeGroup);
    }
}

// The dots appear only after a delay, and calling again restarts it. The other groups are left as
// they are.
void OperatorManager::showWaiting() {
    Node* group = child(kWaitingGroup);
    group->stopAllActions();
    group->run(act::sequence(act::delay(tableTimes::kWaitingDots), act::show()));
}

Node* OperatorManager::getOperatorButton(OPERATOR_BTN id) const {
    switch (id) {
    case OPERATOR_BTN::Eat:
        return find("eat_btn");
    case OPERATOR_BTN::Dig:
        return find("dig_btn");
    case OPERATOR_BTN::Use:
        return find("use_btn");
    case OPERATOR_BTN::Discard:
        return find("discard_btn");
    case OPERATOR_BTN::Knock:
        return find("knock_btn");
    default:
        return nullptr;
    }
}

void OperatorManager::showOnly(std::string_view group) {
    for (const std::string_view each : kGroups)
        child(each)->setVisible(each == group);
}

// Builds node and picture names from the action: "eat" gives "eat_btn", "eat_btn_text" and
// "btn_text_eat_normal.png" or "btn_text_eat_grey.png". An action passed here needs pictures with
// both endings.
void OperatorManager::setOffered(const std::string& action, bool offered) {
    require<Button>(action + "_btn")->setBright(offered);
    require<Sprite>(action + "_btn_text")->setPicture("btn_text_" + action + (offered ? "_normal.png" : "_grey.png"));
}

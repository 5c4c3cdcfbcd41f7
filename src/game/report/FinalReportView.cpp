/*
 * Fills and runs the report of a round. init loads both pages and matches each screen position
 * with a report line and a player, greying out positions that lack either. showTheReport then
 * plays the opening timeline and starts the count-down, which ends in the same event as the
 * go-back button. The pages are found by node names built from the position's colour, so the
 * layout and kColors must agree. Entering and leaving the scene switch the robot's notice, which
 * is a child of the report's parent.
 */
#include "game/report/FinalReportView.h"

#include "app/DeviceResolution.h"
#include "app/Format.h"
#include "app/ImageHelper.h"
#include "app/Language.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutFile.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "ui/widgets/ActionHelp.h"

using namespace engine;

namespace {

constexpr int kPositions = 4;

bool isSeat(int seat) {
    return seat >= 0 && seat < kPositions;
}

// Turns seats into positions counted from the local player. With mySeat 3, a line for seat 1 gives
// (1 - 3 + 4) % 4 = 2. Seats outside 0 to 3 match nothing, and the result is null if no line fits.
const ReportLine* lineAt(int position, const ReportLines& lines, int mySeat) {
    const auto line = std::ranges::find_if(lines, [&](const ReportLine& candidate) {
        const int seat = candidate.base.seat;
        return isSeat(seat) && isSeat(mySeat) && (seat - mySeat + kPositions) % kPositions == position;
    });
    return line == lines.end() ? nullptr : &*line;
}

} // namespace

bool FinalReportView::init(const ReportLines& lines, const std::vector<UserInfo>& players) {
    if (lines.empty() || players.empty())
        return false;
    loadPages();
    for (int position = 0; position < kPositions; ++position) {
        // The first player is at position 0, so their seat is the base for all the others.
        const ReportLine* line = lineAt(position, lines, players.front().seatId);
        if (!line || position >= std::ssize(players)) {
            emptyBoxes(kColors[position]);
            continue;
        }
        fillBaseBox(kColors[position], line->base, players[position]);
        fillDetailBox(kColors[position], *line, players[position]);
        if (position == 0)
            showOwnRank(line->base.rank);
    }
    return true;
}

void FinalReportView::loadPages() {
    add(create<ColorLayer>(Color(0, 0, 0, 180)));
    Node* root = add(loadLayout("views/FinalReportView.csb"), {.size = size(), .z = 1000});
    m_timeline = root->require<Timeline>(kTimelineName);
    m_basePage = root->require("Panel_1");
    m_detailPage = root->require("Panel_2");
    m_detailPage->setVisible(false);
    if (GetDeviceResolutionType() == DeviceResolutionType::Ratio4x3)
        m_detailPage->setScale(0.85f);
    wireButtons();
}

std::string FinalReportView::rankPicture(int rank, std::string_view kind) {
    // A rank outside 1 to 4 gets the picture of the last place: rank 2 with "small" gives
    // kelvo_balance_2ndsmall.png, rank 0 gives kelvo_balance_4ndsmall.png.
    return fmt::format("kelvo_balance_{}nd{}.png", rank >= 1 && rank <= kPositions ? rank : kPositions, kind);
}

void FinalReportView::fillBaseBox(const std::string& color, const baseAccountInfo& line, const UserInfo& player) {
    auto* box = m_basePage->require<ImageView>(color);
    box->setOnClick([this] { showTheDetailReport(); });
    box->require<Sprite>("rank_" + color)->setPicture(rankPicture(line.rank, "small"));
    auto* head = box->require<Sprite>("HeadImg_" + color);
    head->setPicture(ImageHelper::standInFrame(player.userId));
    head->stretchTo({100, 100});
    ImageHelper::instance().updateUserHeadImage(head, player.imageId, player.userId, player.imageUrl,
                                                [](Sprite* shown, bool) {
                                                    shown->stretchTo({100, 100});
                                                });
    for (const char* label : {"TextNameBack_", "TextName_"})
        box->require<Label>(label + color)->setText(commUserNameToShort(player.name, 24, 110));
    box->require<Label>("TextScore_" + color)->setText(std::to_string(line.roundScore));
    box->require<Label>("TextGold_" + color)->setText(convertAmount2StrTran(line.chips));
    box->require("knock_" + color)->setVisible(line.rank == 1);
}

// Greys the base box and hides the contents of both boxes. The boxes themselves stay visible, so
// the four places keep their layout.
void FinalReportView::emptyBoxes(const std::string& color) {
    auto* baseBox = m_basePage->require<ImageView>(color);
    baseBox->setPicture("kelvo_balance_Frame_Gray.png");
    for (const Node* box : {static_cast<Node*>(baseBox), m_detailPage->require("Image_" + color)})
        for (Node* part : box->children())
            part->setVisible(false);
}

void FinalReportView::showOwnRank(int rank) {
    m_basePage->require<ImageView>("rankNumImg")->setPicture(rankPicture(rank, ""));
    for (const char* branch : {"wheatLImg", "wheatRImg"})
        m_basePage->require<ImageView>(branch)->setPicture(rankPicture(rank, "_maisui"));
}

void FinalReportView::wireButtons() {
    m_basePage->require<Widget>("Button_1")->setOnClick([] { events().raise(TableEvent::kReportGoBack); });
    m_basePage->require<Widget>("Button_2")->setOnClick([this] {
        // Raised before the report removes itself, while this object is still in the scene.
        events().raise(TableEvent::kReportAgain);
        hideTheReport();
    });
    m_detailPage->require<Widget>("Button_3")->setOnClick([this] {
        m_basePage->run(act::fadeIn(tableTimes::kReportFoldBack));
        m_detailPage->setVisible(false);
    });
}

void FinalReportView::showTheReport() {
    setVisible(true);
    showRobotNotice(false);
    m_timeline->play(0, 75);
    // The count-down waits for its own start time, so the clock isn't there when the opening
    // begins.
    timers().once("final_report_timer", tableTimes::kReportCountDownStart, [this] { startCountDown(); });
}

void FinalReportView::onEnter() {
    Layer::onEnter();
    // A report that enters the scene hidden leaves the notice as it is; showTheReport hides it
    // later.
    if (isVisible())
        showRobotNotice(false);
}

void FinalReportView::onExit() {
    Layer::onExit();
    // Brings the notice back however the report leaves, be it by a button or with the whole scene.
    showRobotNotice(true);
}

void FinalReportView::showRobotNotice(bool shown) const {
    // Does nothing without a parent or when the parent has no such notice.
    if (Node* notice = parent() ? parent()->child(kRobotNoticeTag) : nullptr)
        notice->setVisible(shown);
}

void FinalReportView::startCountDown() {
    constexpr Vec2 kClock{480, 120};
    m_basePage->add(create<Sprite>("kelvo_balance_timerbk.png"), {.at = kClock});
    auto* ring = m_basePage->add(create<Progress>("kelvo_balance_timer.png"), {.at = kClock, .tag = 100});
    ring->setReversed(true);
    // The ring empties from the same number of seconds that the label starts with.
    ring->run(ActionHelp::makeProgressAction(ring, m_secondsLeft, 0));
    auto* seconds = m_basePage->add(
        create<Label>(std::to_string(m_secondsLeft), Language::instance().getAlphaFont(), 24, colors::yellow),
        {.at = kClock, .name = "seconds"});

    // The text is set before the count is lowered, so the first tick shows the starting number
    // once more. The go-back event is raised by a tick that finds the count at zero.
    timers().repeat("FINAL_REPORT_TIMER", 1, 1, m_secondsLeft, [this, seconds] {
        seconds->setText(std::to_string(m_secondsLeft));
        if (m_secondsLeft < 1)
            events().raise(TableEvent::kReportGoBack);
        else
            --m_secondsLeft;
    });
}

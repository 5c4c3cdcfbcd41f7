#include "engine/render/Display.h"
#include "engine/text/Label.h"
#include "hall/lobby/HallView.h"
#include "login/LoginScene.h"
#include "net/protocol/Commands.h"
#include "support/Harness.h"
#include "support/Mutator.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/CommonPopupDlgBase.h"

#include <fmt/ranges.h>

#include <deque>
#include <map>
#include <set>

using namespace engine;
using server::Fault;

namespace {

/// Taps so many times between two looks for the way back to the lobby.
constexpr int kTapsBetweenWaysOut = 40;
/// Tries so many times to reach the lobby, by the back key or a button, once the server is mended.
constexpr int kStepsOut = 40;

bool isEnabledUpwards(const Node& node) {
    for (const Node* above = &node; above; above = above->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(above); widget && !widget->isEnabled())
            return false;
    return true;
}

/// Where a finger on the node lands: its middle, if that is on the screen and not clipped away.
std::optional<Vec2> tapPointOf(const Node& node) {
    const Vec2 middle = node.worldBox().center();
    if (!Rect({}, visibleSize()).contains(middle) || node.isClippedAt(middle))
        return std::nullopt;
    return middle;
}

std::string describe(const Node& node) {
    std::string path = node.name().empty() ? typeid(node).name() : node.name();
    for (const Node* above = node.parent(); above && path.size() < 80; above = above->parent())
        if (!above->name().empty())
            path = above->name() + '/' + path;
    return path;
}

/// A player who taps whatever the screen offers, and the back key, while the server answers late, refuses, sends
/// rubbish or the wrong types, or drops the line. The seed picks the taps and the faults.
class RandomTaps : public testing::Test {
protected:
    RandomTaps() {
        SCOPED_TRACE(seedText());
        game.logIn();
    }

    std::string seedText() const { return fmt::format("TAMO_FUZZ_SEED={}", m_run.seed()); }

    /// The topmost of the two kinds of dialog, which keep touches from what lies below them.
    static Node* topDialog() {
        Node* top = nullptr;
        runningScene()->forEachInTree(
            [&](Node& node) {
                if (dynamic_cast<DlgBase*>(&node) || dynamic_cast<BaseDialog*>(&node))
                    top = &node;
            },
            true);
        return top;
    }

    static int dialogCount() {
        int count = 0;
        runningScene()->forEachInTree([&](Node& node) { count += dynamic_cast<DlgBase*>(&node) != nullptr; }, true);
        return count;
    }

    /// What a finger can reach now: the topmost dialog's buttons and rows, or, with none, the whole screen's.
    static std::vector<Node*> tappable() {
        std::vector<Node*> nodes;
        Node* within = topDialog();
        (within ? within : runningScene())
            ->forEachInTree(
                [&](Node& node) {
                    if (node.isTouchEnabled() && isEnabledUpwards(node) && tapPointOf(node))
                        nodes.push_back(&node);
                },
                true);
        return nodes;
    }

    void note(std::string what) {
        what = fmt::format("{}: {}", typeid(*runningScene()).name(), what);
        m_recent.push_back(std::move(what));
        if (m_recent.size() > 12)
            m_recent.pop_front();
    }

    /// Spoils one of the calls made so far, or cuts a line.
    void spoilSomething() {
        const std::vector<std::string> calls = game.onServer([](server::World& world) { return world.faults.names(); });
        if (m_chance.oneIn(8) || calls.empty()) {
            const bool isTable = m_chance.oneIn(2);
            game.onServer([&](server::World& world) {
                (isTable ? static_cast<server::Service&>(world.gameServer) : world.dataCenter).cutLines();
            });
            return note(isTable ? "cut the game server's lines" : "cut the data center's lines");
        }
        const std::string& call = calls[m_chance.below(calls.size())];
        const std::array faults{Fault::refuse(static_cast<int>(m_chance.below(4))),
                                Fault::httpError(m_chance.oneIn(2) ? 500 : 404),
                                Fault::stall(),
                                Fault::rubbish(),
                                Fault::answer(""),
                                Fault::wrongTypes(),
                                Fault::cut()};
        const std::size_t which = m_chance.below(faults.size());
        const int times = m_chance.oneIn(3) ? server::Faults::kAlways : 1 + static_cast<int>(m_chance.below(3));
        game.onServer([&](server::World& world) { world.faults.set(call, faults[which], times); });
        note(fmt::format("spoil {} with fault {} {} times", call, which, times));
        ++m_faults;
    }

    /// One tap on something shown, or the back key; then a moment's wait, as a person glances.
    void tapSomething() {
        const std::vector<std::string> before = game.texts();
        const std::vector<Node*> nodes = tappable();
        if (nodes.empty() || m_chance.oneIn(12)) {
            note("back key");
            game.pressBack();
        } else {
            tapOneOf(nodes, "tap");
        }
        game.run(0.05f + static_cast<float>(m_chance.below(40)) / 40);
        if (game.texts() != before)
            m_run.accepted();
        startAgainIfEnded();
    }

    void tapOneOf(const std::vector<Node*>& nodes, const std::string& why) {
        Node& node = *nodes[m_chance.below(nodes.size())];
        note(why + ' ' + describe(node));
        game.tapAt(*tapPointOf(node));
    }

    /// A player may quit the game from its login screen.
    void startAgainIfEnded() {
        if (!director().hasEnded())
            return;
        note("the game ended; start it again");
        ++m_restarts;
        game.restartClient();
    }

    std::string recentSteps() const { return fmt::format("last steps:\n  {}", fmt::join(m_recent, "\n  ")); }

    bool isInLobby() const {
        return game.topmost<HallView>([](HallView& lobby) { return lobby.areButtonsEnabled(); }) && !topDialog();
    }

    /// Mends the server, lets the client recover, and then finds the lobby by the back key, a close button, or the
    /// buttons of the dialog in the way. Fails if the screen offers no way there.
    void findTheWayOut() {
        game.mendServer();
        game.run(12);
        std::set<const Node*> dialogsBefore;
        bool stepWasLeaving = false;
        for (int stepOut = 0; stepOut <= kStepsOut; ++stepOut) {
            startAgainIfEnded();
            if (isInLobby())
                return;
            if (stepOut == kStepsOut)
                break;
            if (Node* guest = game.find("Button_visitor"); guest && game.topmost<LoginScene>() && !topDialog()) {
                note("way out: guest login");
                game.tap(guest);
                game.run(3);
                continue;
            }
            Node* dialog = topDialog();
            auto* popup = dynamic_cast<CommonPopupDlgBase*>(dialog);
            const bool hasClose =
                popup && popup->closeButton && popup->closeButton->isShown() && popup->closeButton->isEnabled();
            std::vector<Node*> buttons = tappable();
            std::erase_if(buttons, [&](Node* node) {
                return !dynamic_cast<Widget*>(node) || (popup && node == popup->closeButton);
            });
            // A dialog that a step out brought up asks whether to go: whether to leave the table, or to give up a
            // prize. It is answered, and the same question asked again gets its next answer, so that one goes on.
            const bool isQuestion = std::exchange(stepWasLeaving, false) && dialog && !dialogsBefore.contains(dialog);
            dialogsBefore = dialogs();
            if (isQuestion && !buttons.empty()) {
                const std::size_t answer = m_answersTried[questionOf(*dialog)]++ % buttons.size();
                note(fmt::format("way out: answer {} of {} with", answer + 1, buttons.size()));
                game.tap(buttons[answer]);
            } else if (!dialog) {
                note("way out: back key");
                game.pressBack();
                stepWasLeaving = true;
            } else if (hasClose && !m_chance.oneIn(3)) {
                note("way out: close button");
                game.tap(popup->closeButton);
                stepWasLeaving = true;
            } else if (dynamic_cast<NModelDlgBase*>(dialog) && m_chance.oneIn(2)) {
                note("way out: tap beside the dialog");
                game.tapAt({4, 4});
            } else if (buttons.empty() || m_chance.oneIn(2)) {
                note("way out: back key");
                game.pressBack();
                stepWasLeaving = true;
            } else {
                tapOneOf(buttons, "way out: tap");
            }
            game.run(2);
        }
        ADD_FAILURE() << "no way back to the lobby; " << seedText() << "\nthe screen says "
                      << fmt::format("{}", game.texts()) << "\nin the way: " << shownTree() << '\n'
                      << recentSteps();
        throw std::runtime_error("no way out");
    }

    static std::set<const Node*> dialogs() {
        std::set<const Node*> all;
        runningScene()->forEachInTree(
            [&](Node& node) {
                if (dynamic_cast<DlgBase*>(&node) || dynamic_cast<BaseDialog*>(&node))
                    all.insert(&node);
            },
            true);
        return all;
    }

    /// What a dialog says, which tells one question from another.
    static std::string questionOf(Node& dialog) {
        std::string words = typeid(dialog).name();
        dialog.forEachInTree(
            [&](Node& node) {
                if (const auto* label = dynamic_cast<Label*>(&node))
                    words += '|' + label->text();
            },
            true);
        return words;
    }

    /// The topmost dialog's shown nodes, or the scene's.
    static std::string shownTree() {
        std::vector<std::string> names;
        Node* within = topDialog();
        (within ? within : runningScene())
            ->forEachInTree(
                [&](Node& node) {
                    const auto* dialog = dynamic_cast<const DlgBase*>(&node);
                    names.push_back(describe(node) + ' ' + typeid(node).name() +
                                    (dialog && dialog->isBusy() ? " (busy)" : "") +
                                    (node.isRunning() ? "" : " (off stage)"));
                },
                true);
        names.insert(names.begin(), fmt::format("{} dialogs", dialogCount()));
        return fmt::format("{}", fmt::join(names, ", "));
    }

    Harness game;
    FuzzRun m_run{0x7a70'0001, 80};
    Mutator m_chance{m_run.seed(), {""}};
    std::deque<std::string> m_recent;
    int m_faults = 0;
    int m_restarts = 0;
    int m_waysOut = 0;
    /// By question, how many of its answers have been tried.
    std::map<std::string, std::size_t> m_answersTried;
};

TEST_F(RandomTaps, NoScreenCrashesOrTrapsThePlayer) {
    try {
        while (m_run.more() && !HasFailure()) {
            if (m_chance.oneIn(6))
                spoilSomething();
            tapSomething();
            if (m_run.done() % kTapsBetweenWaysOut == 0) {
                findTheWayOut();
                ++m_waysOut;
            }
        }
        findTheWayOut();
    } catch (const std::exception& problem) {
        ADD_FAILURE() << problem.what() << '\n' << seedText() << " at tap " << m_run.done() << '\n' << recentSteps();
    }
    std::printf("[   TAPS   ] %zu taps, %d faults, %d ways out found, %d restarts\n", m_run.done(), m_faults,
                m_waysOut + 1, m_restarts);
}

} // namespace

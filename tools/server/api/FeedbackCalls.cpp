/*
 * Stores the letters players send and answers each one twenty seconds later with the fixed text
 * for its kind. No answer is written down: whether there is one follows from the letter's time and
 * the clock. A timer notifies the player when that moment has come, and fetching the list marks
 * the answers it shows as read, which lowers the unread count.
 */
#include "server/api/Areas.h"
#include "server/api/Feedback.h"
#include "server/api/TimeText.h"

#include <list>
#include <ranges>

namespace server {
namespace {

constexpr std::int64_t kAnswerSeconds = 20;

struct Letter {
    /// Counted from 1.
    int kind = 0;
    std::string text;
    std::int64_t time = 0;
    bool answerRead = false;

    bool isAnswered(const World& world) const { return world.agenda.wallSeconds() >= time + kAnswerSeconds; }

    static void fields(auto& m, auto& io) { io("kind", m.kind)("text", m.text)("time", m.time)("read", m.answerRead); }
};

struct Letters {
    static constexpr auto kName = "feedback";

    std::vector<Letter> sent;

    static void fields(auto& m, auto& io) { io("sent", m.sent); }
};

/// Nothing for an unknown kind.
std::optional<std::string> answerFor(const World& world, std::int64_t kind) {
    // Kinds count from 1 and the answers from 0. Kind 0 wraps to the largest index, past the end,
    // so it finds no answer either.
    return world.content["feedback_answers"].at(static_cast<std::size_t>(kind - 1)).asString();
}

Reply takeLetter(Call& call, std::list<Agenda::Timer>& announcements) {
    constexpr std::size_t kMostBytes = 200 * 4;
    const std::string text = call.text("content");
    if (text.empty() || text.size() > kMostBytes || !answerFor(call.world, call.number("type")))
        return Reply::refused("bad feedback");
    call.player.areas.get<Letters>().sent.push_back(
        {static_cast<int>(call.number("type")), text, call.world.agenda.wallSeconds()});

    // Timers that have run are dropped whenever a new letter comes, or the list would only grow. A
    // list leaves the other timers where they are in memory as entries come and go.
    announcements.remove_if([](const Agenda::Timer& timer) { return !timer.isRunning(); });
    // One second more than the answer needs, so that the letter already counts as answered when
    // the unread number is taken. A letter of second 100 is answered from 120 and announced at
    // about 121.
    announcements.emplace_back(call.world.agenda)
        .start(kAnswerSeconds + 1, [&world = call.world, &player = call.player] {
            world.dataCenter.notify(player.id, DataCenter::Notice::FeedbackAnswered, unreadAnswers(world, player));
        });
    return JsonText("");
}

Reply listLetters(Call& call) {
    JsonText list = JsonText::array();
    for (Letter& letter : call.player.areas.get<Letters>().sent | std::views::reverse) {
        letter.answerRead = letter.isAnswered(call.world);
        list.push(texts({{"feedback_type", letter.kind},
                         {"feedback_time", timeText(letter.time)},
                         {"content", letter.text},
                         {"recontent", letter.answerRead ? answerFor(call.world, letter.kind).value_or("") : ""},
                         {"retime", letter.answerRead ? timeText(letter.time + kAnswerSeconds) : ""}}));
    }
    return list;
}

} // namespace

int unreadAnswers(const World& world, Player& player) {
    return static_cast<int>(std::ranges::count_if(player.areas.get<Letters>().sent, [&](const Letter& letter) {
        return letter.isAnswered(world) && !letter.answerRead;
    }));
}

void addFeedbackCalls(Api& api) {
    api.add("Feedback.feedback", [announcements = std::make_shared<std::list<Agenda::Timer>>()](Call& call) {
        return takeLetter(call, *announcements);
    });
    api.add("Feedback.getfeedback", listLetters);
}

} // namespace server

/*
 * Tracks two sets of tasks that finished rounds advance: a daily list, the same for everybody, and
 * a task center that deals three tasks from a pool and has boxes opened by the number of claims.
 * The round observer set in addTaskCalls() raises progress, and the client's calls show it and pay
 * the awards. Player state comes through dailyTasksOf() and taskCenterOf(), which start it afresh
 * when the day has changed, so code that reads or changes it should go through them. The terms are
 * read from the content on each call, and saved state refers to tasks by id.
 */
#include "server/api/Areas.h"
#include "server/api/Gifts.h"
#include "server/api/Props.h"

namespace server {
namespace {

constexpr std::size_t kTasksShown = 3;

// How far a task has come, as the client numbers it.
enum Status { kRunning = 2, kClaimable = 3, kClaimed = 4 };

// The reasons of a refusal, which the client turns into its texts.
enum Refusal {
    kTooFewChips = 1,
    kTaskClaimed = 2,
    kTaskUnfinished = 3,
    kBoxOpened = 4,
    kBoxClosed = 5,
    kNoSuchTask = 6,
};

/// What finished rounds count towards.
enum Deed { kRound = 1, kWin, kKnock };

// One round can count for several deeds: a win with a knock advances tasks of all three kinds. A
// deed number outside the enum matches nothing, so such a task stays at zero.
bool counts(int deed, const RoundResult& result) {
    return deed == kRound || (deed == kWin && result.rank == 1) || (deed == kKnock && result.knocked);
}

// Sends the number as text, so kBoxClosed reaches the client as "5".
Reply refuse(Refusal reason) {
    return Reply::refused(std::to_string(reason));
}

/// Chips, a prop ("hd") or a gift, as the client reads an award.
void pay(World& world, Player& player, const Json& award) {
    // The three keys are independent: an award that names both chips and a gift pays both, and a
    // missing key is skipped. A prop without "num" counts as one.
    if (const auto chips = award["chips"].asInt64())
        world.addChips(player, *chips, ChipsReason::Award);
    if (const auto prop = award["hd"].asInt64())
        addProps(player, *prop, award["num"].asInt64().value_or(1));
    if (const auto gift = award["gift"].asInt64())
        giveGift(world, player, *gift);
}

void payAll(World& world, Player& player, const Json& awards) {
    for (const Json& award : awards.items())
        pay(world, player, award);
}

// The daily tasks: one list for everybody, counted again each day.

struct DailyTaskKind {
    int id = 0;
    int deed = kRound;
    int target = 1;
    // Read from "btn" and handed back to the client under the same key; nothing here acts on it.
    int action = 0;
    std::int64_t chips = 0;
    std::string title;
    std::string description;
    std::string picture;

    static void fields(auto& m, auto& io) {
        io("id", m.id)("deed", m.deed)("target", m.target)("btn", m.action)("chips", m.chips)("title", m.title);
        io("desc", m.description)("picture", m.picture);
    }
};

struct DailyTaskList {
    std::vector<DailyTaskKind> tasks;
    /// The caption of a row by its status: to go, to claim, claimed.
    std::map<std::string, std::string> buttons;

    static void fields(auto& m, auto& io) { io("tasks", m.tasks)("buttons", m.buttons); }
};

struct DailyTasks {
    static constexpr auto kName = "dailyTasks";
    std::int64_t day = 0;
    /// By task id.
    std::map<std::string, int> progress;
    // Ids of the tasks whose chips were paid on `day`; statusOf() looks here first, which is what
    // stops a second claim.
    std::vector<int> claimed;

    static void fields(auto& m, auto& io) { io("day", m.day)("progress", m.progress)("claimed", m.claimed); }
};

DailyTasks& dailyTasksOf(const World& world, Player& player) {
    DailyTasks& tasks = player.areas.get<DailyTasks>();
    // Any other day than the saved one drops both progress and claims, so a finished task that was
    // not claimed in time is lost.
    if (tasks.day != world.agenda.today())
        tasks = {world.agenda.today()};
    return tasks;
}

// Takes the state as changeable because looking up a task without progress adds an entry of 0 to
// the map.
int statusOf(DailyTasks& done, const DailyTaskKind& task) {
    if (std::ranges::count(done.claimed, task.id) > 0)
        return kClaimed;
    return done.progress[std::to_string(task.id)] >= task.target ? kClaimable : kRunning;
}

// The status doubles as the key of the caption: a claimable task looks up "3" in the buttons, and
// a status without a caption gets an empty text. Progress is capped for display, so 8 rounds
// towards a target of 5 show as 5.
JsonText describe(const World& world, DailyTasks& done, const DailyTaskList& list, const DailyTaskKind& task) {
    const int status = statusOf(done, task);
    const std::string key = std::to_string(status);
    return JsonText::object({{"id", task.id},
                             {"type", task.deed},
                             {"target", task.target},
                             {"imgurl", world.pictureUrl(task.picture)},
                             {"title", task.title},
                             {"desc", task.description},
                             {"btn", task.action},
                             {"btn2", 0},
                             {"btndesc", list.buttons.contains(key) ? list.buttons.at(key) : ""},
                             {"achieve", JsonText::object({{"lv", 0}})},
                             {"finish", std::min(done.progress[std::to_string(task.id)], task.target)},
                             {"isaward", status}});
}

Reply dailyTaskList(Call& call) {
    const auto list = call.world.content.read<DailyTaskList>("daily_tasks");
    DailyTasks& done = dailyTasksOf(call.world, call.player);
    JsonText rows = JsonText::array();
    for (const DailyTaskKind& task : list.tasks)
        rows.push(describe(call.world, done, list, task));
    return rows;
}

Reply claimDailyTask(Call& call) {
    const auto list = call.world.content.read<DailyTaskList>("daily_tasks");
    const auto task = std::ranges::find(list.tasks, call.number("aid"), &DailyTaskKind::id);
    if (task == list.tasks.end())
        return refuse(kNoSuchTask);
    DailyTasks& done = dailyTasksOf(call.world, call.player);
    if (const int status = statusOf(done, *task); status != kClaimable)
        return refuse(status == kClaimed ? kTaskClaimed : kTaskUnfinished);
    // Recorded together with the payment; without this entry the task would stay claimable and pay
    // again on the next call.
    done.claimed.push_back(task->id);
    call.world.addChips(call.player, task->chips, ChipsReason::Award);
    return JsonText::object({{"flag", 1}, {"msg", fmt::format("You received {} chips!", task->chips)}});
}

// Progress keeps growing beyond the target, and after a claim too, since statusOf() only asks
// whether the target was reached.
void countDailyTasks(const World& world, Player& player, const RoundResult& result) {
    DailyTasks& done = dailyTasksOf(world, player);
    for (const DailyTaskKind& task : world.content.read<DailyTaskList>("daily_tasks").tasks)
        if (counts(task.deed, result))
            ++done.progress[std::to_string(task.id)];
}

// The task center: three tasks at a time out of a day's pool, and three boxes that claimed tasks open.

struct CenterTaskKind {
    int id = 0;
    int deed = kRound;
    int target = 1;
    int difficulty = 1;
    int action = 0;
    std::string description;
    // A list of awards in the form that payAll() reads; the client gets it unchanged as "reward".
    Json awards;

    static void fields(auto& m, auto& io) {
        io("id", m.id)("deed", m.deed)("target", m.target)("difficulty", m.difficulty)("btn", m.action);
        io("desc", m.description)("reward", m.awards);
    }
};

struct TaskCenterTerms {
    std::int64_t refreshCost = 0;
    /// Claimed tasks that open all the boxes; each box opens at its share.
    int boxTarget = 1;
    std::vector<Json> boxes;
    std::vector<CenterTaskKind> tasks;
    std::string claimCaption;

    static void fields(auto& m, auto& io) {
        io("refreshCost", m.refreshCost)("boxTarget", m.boxTarget)("boxes", m.boxes)("tasks", m.tasks);
        io("claimCaption", m.claimCaption);
    }

    // Null for an id that the pool does not have, as with an empty place or a saved task that has
    // since left the content. Callers must check, and the pointer lives only as long as these
    // terms.
    const CenterTaskKind* find(int id) const {
        const auto found = std::ranges::find(tasks, id, &CenterTaskKind::id);
        return found == tasks.end() ? nullptr : &*found;
    }
    // Rounds down, yet the last box needs exactly boxTarget. With a target of 10 and three boxes
    // the thresholds are 3, 6 and 10. The max() avoids a division by zero when there are no boxes.
    int boxThreshold(std::size_t box) const {
        return static_cast<int>((box + 1) * boxTarget / std::max<std::size_t>(boxes.size(), 1));
    }
};

// One place of the task center. An id of 0 means an empty place, so no task of the pool should use
// 0.
struct HeldTask {
    int id = 0;
    int progress = 0;
    bool claimed = false;

    static void fields(auto& m, auto& io) { io("id", m.id)("progress", m.progress)("claimed", m.claimed); }
};

struct TaskCenter {
    static constexpr auto kName = "taskCenter";
    std::int64_t day = 0;
    std::vector<HeldTask> held;
    /// The pool's tasks that have been dealt today, in order.
    std::vector<int> dealt;
    // Tasks claimed today. It only grows during the day and is not spent by opening boxes.
    int claims = 0;
    /// 1 for each box that has been opened.
    std::vector<int> opened;

    static void fields(auto& m, auto& io) {
        io("day", m.day)("held", m.held)("dealt", m.dealt)("claims", m.claims)("opened", m.opened);
    }

    bool holds(int id) const { return std::ranges::count(held, id, &HeldTask::id) > 0; }
};

/// The next task of the pool that is not held, preferring those not yet dealt today. Null when all are held.
const CenterTaskKind* nextTask(const TaskCenterTerms& terms, const TaskCenter& center) {
    // Remembers the first task that was dealt before but is free now, as the fallback. With a pool
    // of 1 to 4 and 1, 2, 3 held, the answer is 4; once 4 has taken the place of 1, it is 1 again.
    const CenterTaskKind* seen = nullptr;
    for (const CenterTaskKind& task : terms.tasks) {
        if (center.holds(task.id))
            continue;
        if (std::ranges::count(center.dealt, task.id) == 0)
            return &task;
        seen = seen ? seen : &task;
    }
    return seen;
}

/// Only a task not yet dealt today follows a claimed one, so a day's pool runs out.
const CenterTaskKind* freshTask(const TaskCenterTerms& terms, const TaskCenter& center) {
    const CenterTaskKind* task = nextTask(terms, center);
    // nextTask() falls back to a dealt task only when no new one is left, so getting one means
    // that today's pool is used up.
    return task && std::ranges::count(center.dealt, task->id) == 0 ? task : nullptr;
}

// Overwrites the place with zero progress and no claim. The vector is not resized, so pointers to
// its elements stay valid but now see the new task.
void deal(TaskCenter& center, const CenterTaskKind& task, std::size_t place) {
    center.dealt.push_back(task.id);
    center.held[place] = {task.id};
}

TaskCenter& taskCenterOf(const World& world, Player& player, const TaskCenterTerms& terms) {
    TaskCenter& center = player.areas.get<TaskCenter>();
    // A saved list of another length also starts the day over, claims and opened boxes included,
    // because the rest of the code expects kTasksShown places.
    if (center.day != world.agenda.today() || center.held.size() != kTasksShown) {
        center = {world.agenda.today()};
        center.held.resize(kTasksShown);
        // Each deal marks its task as held before the next search, so a fresh day begins with the
        // first three tasks of the pool. A smaller pool leaves the last places empty.
        for (std::size_t place = 0; place < kTasksShown; ++place)
            if (const CenterTaskKind* task = nextTask(terms, center))
                deal(center, *task, place);
    }
    // Done on each access because the content may list a different number of boxes than the saved
    // state; boxStatusOf() indexes this vector without a check. Added boxes start unopened.
    center.opened.resize(terms.boxes.size());
    return center;
}

int statusOf(const HeldTask& held, const CenterTaskKind& task) {
    if (held.claimed)
        return kClaimed;
    return held.progress >= task.target ? kClaimable : kRunning;
}

// Needs a center from taskCenterOf() and a box below the number of boxes. openBox() and
// hasAwardWaiting() repeat the 2 for an openable box, so these numbers must change together.
int boxStatusOf(const TaskCenterTerms& terms, const TaskCenter& center, std::size_t box) {
    constexpr int kClosed = 1, kOpenable = 2, kOpened = 3;
    if (center.opened[box])
        return kOpened;
    return center.claims >= terms.boxThreshold(box) ? kOpenable : kClosed;
}

JsonText describe(const TaskCenterTerms& terms, const HeldTask& held, const CenterTaskKind& task) {
    return JsonText::object({{"id", task.id},
                             {"type", task.deed},
                             {"desc", task.description},
                             {"btn", task.action},
                             {"btndesc", terms.claimCaption},
                             {"target", task.target},
                             {"finish", std::min(held.progress, task.target)},
                             {"isaward", statusOf(held, task)},
                             {"difficulty", task.difficulty},
                             {"reward", task.awards}});
}

JsonText describeBoxes(const TaskCenterTerms& terms, const TaskCenter& center) {
    JsonText boxes = JsonText::array();
    for (std::size_t box = 0; box < terms.boxes.size(); ++box)
        boxes.push(
            JsonText::object({{"award", terms.boxes[box]["award"]}, {"boxstatus", boxStatusOf(terms, center, box)}}));
    return JsonText::object({{"boxpace", center.claims}, {"boxtarget", terms.boxTarget}, {"boxaward", boxes}});
}

// Places whose task is not in the pool are left out, so the client may get fewer than three rows.
JsonText taskCenterState(const TaskCenterTerms& terms, const TaskCenter& center) {
    JsonText tasks = JsonText::array();
    for (const HeldTask& held : center.held)
        if (const CenterTaskKind* task = terms.find(held.id))
            tasks.push(describe(terms, held, *task));
    return JsonText::object({{"tasklist", tasks}, {"spend", terms.refreshCost}, {"box", describeBoxes(terms, center)}});
}

HeldTask* heldTask(TaskCenter& center, std::int64_t id) {
    const auto found = std::ranges::find(center.held, id, &HeldTask::id);
    return found == center.held.end() ? nullptr : &*found;
}

Reply replaceTask(Call& call, const TaskCenterTerms& terms, TaskCenter& center) {
    HeldTask* held = heldTask(center, call.number("tid"));
    const CenterTaskKind* task = held ? terms.find(held->id) : nullptr;
    if (!task)
        return refuse(kNoSuchTask);
    // Only a running task can be swapped, as deal() would wipe out an award that still waits to be
    // claimed.
    if (statusOf(*held, *task) != kRunning)
        return refuse(kTaskUnfinished);
    const CenterTaskKind* next = nextTask(terms, center);
    if (!next)
        return refuse(kNoSuchTask);
    // Charged after all the other checks, so that a refused change costs nothing.
    if (!call.world.addChips(call.player, -terms.refreshCost, ChipsReason::Spent))
        return refuse(kTooFewChips);
    // The place is the distance from the start of the vector, taken from the pointer that
    // heldTask() returned.
    const auto place = static_cast<std::size_t>(held - center.held.data());
    deal(center, *next, place);
    return JsonText::object({{"task", describe(terms, center.held[place], *next)}, {"spend", terms.refreshCost}});
}

Reply claimTask(Call& call, const TaskCenterTerms& terms, TaskCenter& center) {
    HeldTask* held = heldTask(center, call.number("tid"));
    const CenterTaskKind* task = held ? terms.find(held->id) : nullptr;
    if (!task)
        return refuse(kNoSuchTask);
    if (const int status = statusOf(*held, *task); status != kClaimable)
        return refuse(status == kClaimed ? kTaskClaimed : kTaskUnfinished);
    // Marked and counted before the reply is built, so that the boxes in it already include this
    // claim.
    held->claimed = true;
    ++center.claims;
    payAll(call.world, call.player, task->awards);
    JsonText reply = JsonText::object({{"box", describeBoxes(terms, center)}});
    // When no new task is left, the claimed one keeps its place, shown as claimed, and the reply
    // has no "task".
    if (const CenterTaskKind* next = freshTask(terms, center)) {
        const auto place = static_cast<std::size_t>(held - center.held.data());
        deal(center, *next, place);
        reply.add("task", describe(terms, center.held[place], *next));
    }
    return reply;
}

Reply openBox(Call& call, const TaskCenterTerms& terms, TaskCenter& center) {
    // The client counts boxes from 1, so a "bid" of 1 is index 0. The range is checked while the
    // number is still signed, before the cast could turn -1 into a huge index.
    const std::int64_t box = call.number("bid") - 1;
    if (box < 0 || box >= std::ssize(terms.boxes))
        return refuse(kNoSuchTask);
    const auto index = static_cast<std::size_t>(box);
    constexpr int kOpenable = 2;
    // The status after openable is opened; what remains is a box whose threshold is above the
    // claims so far.
    if (const int status = boxStatusOf(terms, center, index); status != kOpenable)
        return refuse(status == kOpenable + 1 ? kBoxOpened : kBoxClosed);
    center.opened[index] = true;
    payAll(call.world, call.player, terms.boxes[index]["award"]);
    return JsonText::object({{"box", describeBoxes(terms, center)}});
}

// True when a held task or a box could be claimed right now; "getnotice" answers with it.
bool hasAwardWaiting(const TaskCenterTerms& terms, const TaskCenter& center) {
    for (const HeldTask& held : center.held)
        if (const CenterTaskKind* task = terms.find(held.id); task && statusOf(held, *task) == kClaimable)
            return true;
    for (std::size_t box = 0; box < terms.boxes.size(); ++box)
        if (boxStatusOf(terms, center, box) == 2)
            return true;
    return false;
}

Reply taskCenter(Call& call) {
    const auto terms = call.world.content.read<TaskCenterTerms>("task_center");
    // Runs before the act is looked at, so any of the acts deals the day's tasks if that has not
    // happened yet.
    TaskCenter& center = taskCenterOf(call.world, call.player, terms);
    const std::string act = call.text("act");
    if (act == "gettasklist")
        return taskCenterState(terms, center);
    if (act == "changetask")
        return replaceTask(call, terms, center);
    // One act serves both kinds of award: a "bid" picks a box, and otherwise "tid" names the task.
    if (act == "getreward")
        return call.param["bid"] ? openBox(call, terms, center) : claimTask(call, terms, center);
    if (act == "getnotice")
        return hasAwardWaiting(terms, center) ? Reply(Text(1)) : Reply::refused();
    return Reply::refused("unknown act");
}

// Deals the day's tasks if needed, so rounds count even before the player has opened the task
// center. Unlike the daily tasks, progress stops at the target, and claimed tasks stay as they
// are.
void countCenterTasks(const World& world, Player& player, const RoundResult& result) {
    const auto terms = world.content.read<TaskCenterTerms>("task_center");
    for (HeldTask& held : taskCenterOf(world, player, terms).held)
        if (const CenterTaskKind* task = terms.find(held.id); task && !held.claimed && counts(task->deed, result))
            held.progress = std::min(held.progress + 1, task->target);
}

} // namespace

void addTaskCalls(Api& api) {
    api.add("Task.gettasklist", dailyTaskList);
    api.add("Task.getreward", claimDailyTask);
    api.add("Task.tasknew", taskCenter);
    // The observer keeps a reference to the world, which must therefore outlive it.
    api.world().roundObservers.push_back([&world = api.world()](Player& player, const RoundResult& result) {
        countDailyTasks(world, player, result);
        countCenterTasks(world, player, result);
    });
}

} // namespace server

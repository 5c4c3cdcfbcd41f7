/*
 * Runs the lucky wheel through one call whose "act" shows the board, spins, or takes a winner's
 * contact details. spinsOf() renews the free spins on a new day, and bought spins are worked out
 * from the paid orders in Purchases, so nothing has to be granted when a payment arrives. A spin
 * is used up before the prize is drawn and paid, and a prize of goods or a phone card then waits
 * in WheelSpins until "save" accepts the details. Rewards are numbered from 1 and index the eight
 * prizes of the content.
 */
#include "server/api/Areas.h"
#include "server/api/Store.h"
#include "server/api/TimeText.h"
#include "server/api/Wheel.h"

namespace server {
namespace {

constexpr int kSectors = 8;
constexpr std::size_t kTickerLength = 10;
/// The award dialogs that ask for the winner's contact: goods and a phone card.
constexpr int kGoodsDialog = 2;
constexpr int kCardFormDialog = 3;
/// "save" refuses bad details with this flag, and the client shows the reason.
constexpr int kRefusedWithReason = 2;
// In this one case awardOf() adds the "feedParam" that describes what to share.
constexpr int kShareButton = 2;

/// What a sector gives, beside what the client draws of it.
struct WheelPrize {
    // Only for the client: prizes are chosen by their position in the list and not by this id.
    int id = 0;
    std::string url;
    std::string top;
    std::string desc;
    int type = 0;
    // Credited by round() when above 0; for other prizes it stays 0.
    std::int64_t chips = 0;
    int dlgType = 1;
    std::string title;
    std::string content1;
    std::string content2;
    int btnType = 1;
    std::string btnDesc;
    std::string email;
    std::string tel;

    static void fields(auto& m, auto& io) {
        io("id", m.id)("url", m.url)("top", m.top)("desc", m.desc)("type", m.type)("chips", m.chips);
        io("dlgType", m.dlgType)("title", m.title)("content1", m.content1)("content2", m.content2);
        io("btnType", m.btnType)("btnDesc", m.btnDesc)("email", m.email)("tel", m.tel);
    }
};

struct WheelTerms {
    int freeSpinsPerDay = 0;
    int spinsPerPurchase = 0;
    std::string title;
    std::vector<WheelPrize> prizes;
    Json noSpins;
    Json discard;
    Json saved;
    std::string noSpinsLeft;
    std::string noPrizeAwaits;
    std::string badPhone;
    std::string badEmail;

    static void fields(auto& m, auto& io) {
        io("freeSpinsPerDay", m.freeSpinsPerDay)("spinsPerPurchase", m.spinsPerPurchase)("title", m.title);
        io("prizes", m.prizes)("noSpins", m.noSpins)("discard", m.discard)("saved", m.saved);
        io("noSpinsLeft", m.noSpinsLeft)("noPrizeAwaits", m.noPrizeAwaits)("badPhone", m.badPhone);
        io("badEmail", m.badEmail);
    }
};

WheelTerms terms(const World& world) {
    auto read = world.content.read<WheelTerms>("wheel");
    // Rewards from 1 to kSectors index this list without another check, so a list of any other
    // length must stop here.
    if (read.prizes.size() != kSectors)
        throw std::runtime_error("the wheel needs eight prizes");
    return read;
}

// Only the free spins start over each day. Used bought spins, wins and a prize that awaits contact
// carry over.
WheelSpins& spinsOf(const World& world, Player& player) {
    WheelSpins& spins = player.areas.get<WheelSpins>();
    if (const std::int64_t today = world.agenda.today(); spins.day != today) {
        spins.day = today;
        spins.freeUsed = 0;
    }
    return spins;
}

/// Every paid pack of chips gives spins.
int spinsBought(const WheelTerms& terms, Player& player) {
    const auto& orders = player.areas.get<Purchases>().orders;
    // Counted anew from the orders each time; hidden ones count as well, and packs of coins do
    // not. With 2 spins per purchase, three paid packs give 6, and after 4 used ones boughtLeft()
    // is 2.
    return terms.spinsPerPurchase * static_cast<int>(std::ranges::count_if(orders, [](const Order& order) {
               return order.paidAt != 0 && order.pack.type == Pack::kChips;
           }));
}

int freeLeft(const WheelTerms& terms, const WheelSpins& spins) {
    // Stays at 0 when the content lowers the daily number below what was already used today.
    return std::max(terms.freeSpinsPerDay - spins.freeUsed, 0);
}

int boughtLeft(const WheelTerms& terms, const WheelSpins& spins, Player& player) {
    return std::max(spinsBought(terms, player) - spins.boughtUsed, 0);
}

int spinsLeft(const World& world, const WheelTerms& terms, Player& player) {
    // Fetched through spinsOf() so that a new day's reset comes before the counting.
    WheelSpins& spins = spinsOf(world, player);
    return freeLeft(terms, spins) + boughtLeft(terms, spins, player);
}

/// The board's lines say what no spin changes, so that they never disagree with the count of spins left.
JsonText timesTexts(const WheelTerms& terms) {
    return JsonText::array({"Free spins a day", std::to_string(terms.freeSpinsPerDay), "Spins with each chip pack",
                            std::to_string(terms.spinsPerPurchase)});
}

JsonText sectors(const WheelTerms& terms) {
    JsonText list = JsonText::array();
    for (const WheelPrize& prize : terms.prizes)
        list.push(JsonText::object(
            {{"id", prize.id}, {"url", prize.url}, {"top", prize.top}, {"desc", prize.desc}, {"type", prize.type}}));
    return list;
}

// Points at a player of the world, so it is good only while recentWinners() runs.
struct TickerLine {
    const Player* winner;
    WheelWin win;
};

/// The persons' own wins, and bots' made-up ones, the latest first.
JsonText recentWinners(World& world) {
    std::vector<TickerLine> lines;
    const std::int64_t now = world.agenda.wallSeconds();
    for (Player& player : world.players.allToChange()) {
        if (player.isBot()) {
            // Made up from the id alone, so a bot keeps its prize and its distance from now: id 10
            // gets reward 1 + 50 % 8 = 3, won 3770 seconds ago.
            lines.push_back(
                {&player,
                 {.reward = 1 + (player.id * 5) % kSectors, .time = now - player.id * 377 % Agenda::kSecondsPerDay}});
            continue;
        }
        for (const WheelWin& win : player.areas.get<WheelSpins>().wins)
            lines.push_back({&player, win});
    }
    // Stable, so wins of the same second keep the order in which they were gathered.
    std::ranges::stable_sort(lines, std::greater(), [](const TickerLine& line) { return line.win.time; });
    JsonText list = JsonText::array();
    for (const TickerLine& line : lines | std::views::take(kTickerLength))
        list.push(JsonText::object({{"userid", line.winner->id},
                                    {"imgurl", line.winner->headUrl},
                                    {"imgtype", line.winner->imageId},
                                    {"mnick", line.winner->name},
                                    {"reward", line.win.reward},
                                    {"time", timeText(line.win.time)},
                                    {"rewardUrl", terms(world).prizes[line.win.reward - 1].top}}));
    return list;
}

Reply info(Call& call) {
    const WheelTerms wheel = terms(call.world);
    return JsonText::object({{"title", wheel.title},
                             {"desc", ""},
                             {"timesDesc", timesTexts(wheel)},
                             {"count", spinsLeft(call.world, wheel, call.player)},
                             {"record", recentWinners(call.world)},
                             {"conf", sectors(wheel)},
                             {"notimes", JsonText(wheel.noSpins)},
                             {"btnImg", 1}});
}

int drawReward(World& world, WheelSpins& spins) {
    // Each rigged reward is used once, from the front, and is not checked here; round() handles
    // numbers off the wheel.
    if (!spins.riggedRewards.empty()) {
        const int reward = spins.riggedRewards.front();
        spins.riggedRewards.erase(spins.riggedRewards.begin());
        return reward;
    }
    return std::uniform_int_distribution(1, kSectors)(world.random);
}

// Free spins go first, as they lapse with the day while bought ones last. Call it only when
// spinsLeft() is at least 1, or a bought spin is counted that does not exist.
void useOneSpin(const WheelTerms& wheel, WheelSpins& spins) {
    if (freeLeft(wheel, spins) > 0)
        ++spins.freeUsed;
    else
        ++spins.boughtUsed;
}

// Starts from the texts of the discard dialog and adds the prize to them. `count` is what is left
// after this spin.
JsonText awardOf(const WheelTerms& wheel, const WheelPrize& prize, int reward, int count) {
    JsonText award = JsonText(wheel.discard);
    award.add("dlgType", prize.dlgType)
        .add("count", count)
        .add("reward", reward)
        .add("title", prize.title)
        .add("btnType1", std::to_string(prize.btnType))
        .add("btnDesc1", prize.btnDesc)
        .add("content1", prize.content1)
        .add("content2", prize.content2)
        .add("email", prize.email)
        .add("tel", prize.tel);
    if (prize.btnType == kShareButton)
        award.add("feedParam", JsonText::object({{"name", "I won " + prize.desc + " at the lucky wheel!"},
                                                 {"pic", prize.top},
                                                 {"count", std::to_string(prize.chips)}}));
    return award;
}

Reply round(Call& call) {
    const WheelTerms wheel = terms(call.world);
    Player& player = call.player;
    if (spinsLeft(call.world, wheel, player) < 1)
        return Reply::refused(wheel.noSpinsLeft);
    WheelSpins& spins = spinsOf(call.world, player);
    useOneSpin(wheel, spins);
    const int reward = drawReward(call.world, spins);
    // Only a rigged reward can land here. The spin is used up, but nothing is paid or recorded, so
    // recentWinners() can index the prizes by any win that round() stored.
    if (reward < 1 || reward > kSectors)
        return awardOf(wheel, {}, reward, spinsLeft(call.world, wheel, player));
    const WheelPrize& prize = wheel.prizes[reward - 1];
    if (prize.chips > 0)
        call.world.addChips(player, prize.chips, ChipsReason::Award);
    // Set on each regular spin, so only the latest prize can wait for contact details.
    spins.awaitingContact = prize.dlgType == kGoodsDialog || prize.dlgType == kCardFormDialog ? prize.dlgType : 0;
    // New wins go in front, which makes the one dropped beyond kWinsKept the oldest.
    spins.wins.insert(spins.wins.begin(), {.reward = reward, .time = call.world.agenda.wallSeconds()});
    if (spins.wins.size() > WheelSpins::kWinsKept)
        spins.wins.pop_back();
    return awardOf(wheel, prize, reward, spinsLeft(call.world, wheel, player));
}

bool isPhoneNumber(const std::string& text) {
    constexpr std::size_t kShortest = 6, kLongest = 20;
    // A plus may stand anywhere, but spaces and dashes are refused: "+491234567" passes and "0123
    // 4567" does not. The cast matters because std::isdigit is undefined for negative char values.
    return text.size() >= kShortest && text.size() <= kLongest &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '+'; });
}

Reply save(Call& call) {
    const WheelTerms wheel = terms(call.world);
    WheelSpins& spins = spinsOf(call.world, call.player);
    const std::string phone = call.text("tel"), email = call.text("email");
    if (spins.awaitingContact == 0)
        return Reply::refused(wheel.noPrizeAwaits, kRefusedWithReason);
    if (!isPhoneNumber(phone))
        return Reply::refused(wheel.badPhone, kRefusedWithReason);
    // A phone card needs only the number; goods need an email too, which is merely searched for an
    // @.
    if (spins.awaitingContact == kGoodsDialog && email.find('@') == std::string::npos)
        return Reply::refused(wheel.badEmail, kRefusedWithReason);
    // Cleared only after all checks, so refused details can be sent again, while a second "save"
    // finds no prize waiting.
    spins.awaitingContact = 0;
    return JsonText(wheel.saved)
        .add("btnType", std::to_string(kShareButton))
        .add("feedParam", JsonText::object({{"name", "My lucky wheel prize is on its way!"}}));
}

} // namespace

void addWheelCalls(Api& api) {
    api.add("Activitycenter.wheel", [](Call& call) -> Reply {
        const std::string act = call.text("act");
        if (act == "info")
            return info(call);
        if (act == "round")
            return round(call);
        if (act == "save")
            return save(call);
        return Reply::refused("no such act");
    });
}

} // namespace server

/*
 * Feeds mutated JSON to a long list of record types, to show that decoding and the records' own
 * readers come through whatever an answer holds. The fixture starts from a sample, finds its
 * values with valueSpans and swaps some of them for other text; the test parses the result and
 * hands it to decodeEveryRecord. Members and items one level down go through the same records, so
 * a record also meets data shaped for another. Decoded values are not checked here: a run fails on
 * a crash, or when a dumped text does not read back as itself.
 */
#include "data/records/ActivityRankRecords.h"
#include "data/records/AwardRecords.h"
#include "data/records/BankRecords.h"
#include "data/records/GiftData.h"
#include "data/records/LoginRecords.h"
#include "data/records/MessageData.h"
#include "data/records/NewTask.h"
#include "data/records/PropData.h"
#include "data/records/RelayRecords.h"
#include "data/records/SocialRecords.h"
#include "data/records/StoreRecords.h"
#include "data/records/TaskData.h"
#include "data/records/UserBaseInfo.h"
#include "data/records/UserStat.h"
#include "data/records/VersionData.h"
#include "support/Mutator.h"

#include <gmock/gmock.h>

#include <cstring>
#include <ranges>

using engine::Json;

namespace {

/// Answers as the HTTP API gives them, one or more for each record.
const std::vector<std::string> kSamples = {
    R"({"user_id":"7","user_level":"300","user_charm_level":"70000","lastest_login_time":"4294967296",
        "user_chips":"9000000000","user_coins":12,"user_sex":"x","user_name":"Ann"})",
    R"({"p":"-3","h":"12.5","o":"0","k":"5","u":"5000000000","user_exp":"70000","is_friend":"2"})",
    R"({"can_sold":"1","card_count":"4","vip_level":"2","prop_type":"9","is_firstpay":"1","is_last":256})",
    R"({"info":{"state":"0"},"ach_obtained24":"1"})",
    R"({"goods_type":"1","goods_num":"1000000","by_channel":"6","by_merchant":"2","goods_id":"9003"})",
    R"({"is_must_update":"1","version_content":{"add_function":["Gifts",2],"repair_bug":1,"bubble_txt":"New"}})",
    R"({"step":2,"duration":100,"conf":[[60,500],[300,5000000000],[1]]})",
    R"({"signin_awards_this_month":[{"propid":1000,"count":5},{"count":6}]})",
    R"({"award_day":2,"award_cont":["x",2,1,1,2],"award_array":{"1":{"1000":10},"2":{"8000":3},
        "4":{"1000":40,"8000":4}}})",
    R"({"spend":9,"task":{"id":4,"reward":[{"chips":50,"gift":7}]},"tasklist":[{"isaward":2},{"isaward":3},
        {"isaward":4}],"box":{"boxpace":2,"boxaward":[{"award":[]},{"boxstatus":2}]}})",
    R"({"c":{"id":3,"tab":["Day",1,"Week"]},"d":[["x","1",2,"url",1,"9K","Ann",1,"Get",""],
        [7,"2",2,"url",1,"8K","Bob",1,"Get"]]})",
    R"({"display":{"blind":["50",60],"type":["1",2]}})",
    R"({"baseInfo":{"user_id":"7","user_name":"Ann"},"version":{"is_must_update":"0"},"initinfo":{"invited_award":5},
        "qb_token":"t","fbReturn":{"user_name":"Bob"},"code":0,"gamehost":"h","roomid":"3","chips":10,"award":[1]})",
    R"({"signAwardInfo":{"award_day":1},"registerAwardInfo":{"award_day":2},"loginAwardInfo":{"left_time":3},
        "boxaward":{"step":1},"freechipsTipInfo":{"newactivity":1},"isbankrupt":0.5,"feedback":"2","msgreward":1})",
    R"({"info":3,"conf":{},"award_array":[],"c":[],"d":[7],"box":1,"tasklist":[1],"list":[null],
        "version_content":{"add_function":[1]},"achieve":"x","display":2})",
};

/// Values of the wrong type or size, for any member.
const std::vector<std::string> kTokens = {
    "null",
    "true",
    "0",
    "-1",
    "1",
    "2",
    "255",
    "256",
    "65536",
    "2147483647",
    "2147483648",
    "-2147483649",
    "4294967296",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775809",
    "18446744073709551616",
    "1e308",
    "-1e308",
    "1e400",
    // Long decimals with far exponents, which reach outside the tables of an inexact number reader.
    "0.0000000000000000000000000000001e-325",
    "-12345678901234567890.123e-330",
    "0.5",
    "-0.0",
    R"("")",
    R"("0")",
    R"("1")",
    R"("-1")",
    R"("2147483648")",
    R"("99999999999999999999")",
    R"("-99999999999999999999")",
    R"("1e9")",
    R"("nan")",
    R"("inf")",
    R"("x")",
    R"(" 7")",
    R"("\u0000")",
    R"("\ud800")",
    "[]",
    "{}",
    "[null]",
    "[[]]",
    R"({"":{}})",
    "[1,2,3]",
    R"(["1","2"])",
};

/// Where each value of a JSON text begins and ends, in one pass; good enough for texts that are mostly JSON.
std::vector<std::pair<std::size_t, std::size_t>> valueSpans(const std::string& text) {
    // Spans are half-open and a container is added when it closes, so inner values come before the
    // outer one. For {"a":1,"b":[2]} the result is (5,6) for 1, (7,10) for "b", (12,13) for 2 and
    // (11,14) for [2]. The key "b" is in it because it follows a comma, while "a" follows a brace
    // and is not; keys can thus be swapped as well.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::vector<std::size_t> open; // where the containers being read began, or npos for those that are no value
    bool valueNext = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Changed texts can hold bytes above 127; where char is signed these are negative, which
        // isspace must not be given.
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        // Only text after a colon, an opening bracket or a comma counts as a value. The outermost
        // container follows none of them, gets npos and is never replaced as a whole.
        const std::size_t start = valueNext ? at : std::string::npos;
        valueNext = c == ':' || c == '[' || c == ',';
        if (c == '{' || c == '[') {
            open.push_back(start);
        } else if (c == '}' || c == ']') {
            // A closing bracket with nothing open is skipped, as changed texts need not balance; a
            // container left open at the end yields no span.
            if (!open.empty() && open.back() != std::string::npos)
                spans.emplace_back(open.back(), at + 1);
            if (!open.empty())
                open.pop_back();
        } else if (c == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string.
            for (++at; at < text.size() && text[at] != '"'; ++at)
                at += text[at] == '\\';
            // An unclosed string leaves the index at or past the end, so the span is cut to the
            // text.
            if (start != std::string::npos)
                spans.emplace_back(start, std::min(at + 1, text.size()));
        } else if (!valueNext && start != std::string::npos) {
            // strchr also finds the terminating zero of its list, so a NUL byte ends a bare value
            // too.
            while (at + 1 < text.size() && !std::strchr(",]} \n", text[at + 1]))
                ++at;
            spans.emplace_back(start, at + 1);
        }
    }
    return spans;
}

// Builds the texts for the test. The run hands out the seed and decides when to stop, the mutator
// supplies samples, tokens and choices.
class RecordsFuzz : public testing::Test {
protected:
    /// A sample with some values swapped for wrong ones, wrapped deep, repeated or taken from another sample, and
    /// sometimes bytes changed too.
    std::string nextText() {
        std::string text = m_mutator.sample();
        // One to four changes. The length is tested before each change, not after, so the last one
        // may still carry the text beyond kLongest.
        for (std::size_t changes = 1 + m_mutator.below(4); changes > 0 && text.size() < kLongest; --changes) {
            // Spans are searched anew each round, because the previous change moved the offsets.
            const auto spans = valueSpans(text);
            // Byte changes happen in one round of five, and whenever earlier changes left no value
            // to find.
            if (spans.empty() || m_mutator.oneIn(5)) {
                m_mutator.change(text);
                continue;
            }
            const auto [start, end] = spans[m_mutator.below(spans.size())];
            const std::string value = text.substr(start, end - start);
            std::string replacement;
            switch (m_mutator.below(5)) {
            case 0:
            case 1:
                replacement = m_mutator.token();
                break;
            case 2: {
                // Usually up to 300 levels, rarely 100,000. With objects each level costs six
                // characters, so a deep wrap adds about 600,000 and two of them pass kLongest.
                const std::size_t depth = m_mutator.oneIn(200) ? 100'000 : 1 + m_mutator.below(300);
                const bool objects = m_mutator.oneIn(2);
                for (std::size_t level = 0; level < depth; ++level)
                    replacement += objects ? R"({"a":)" : "[";
                replacement += value;
                replacement.append(depth, objects ? '}' : ']');
                break;
            }
            case 3:
                replacement = "[" + value;
                // Up to eleven further copies, so an array of one to twelve equal values.
                for (std::size_t times = m_mutator.below(12); times > 0; --times)
                    replacement += "," + value;
                replacement += "]";
                break;
            default: {
                const std::string other = m_mutator.sample();
                const auto otherSpans = valueSpans(other);
                // Without a span in the other sample the replacement stays empty and the value is
                // simply cut out.
                if (!otherSpans.empty()) {
                    const auto [from, to] = otherSpans[m_mutator.below(otherSpans.size())];
                    replacement = other.substr(from, to - from);
                }
                break;
            }
            }
            text.replace(start, end - start, replacement);
        }
        return text;
    }

    static constexpr std::size_t kLongest = 1 << 20;

    // Declared before the mutator, whose initialiser asks it for the seed; members are constructed
    // in the order of their declaration.
    FuzzRun m_run{0x7a6d6f02, 2000};
    Mutator m_mutator{m_run.seed(), kSamples, kTokens};
};

// Decodes the same JSON as each listed record, first as a single one and then as a list of them.
// The results are dropped, since only getting through matters.
template <class... Records>
void decodeAll(const Json& json) {
    (decodeRecord<Records>(json), ...);
    (decodeRecords<Records>(json), ...);
}

/// Every record, and what its readers ask of it.
void decodeEveryRecord(const Json& json) {
    decodeAll<ActivityRankItemData, ActivityRankData, ActivityRankAwardData, FreeChipDatas, CountBoxAwardInfo::AwardCfg,
              DailySignAwardInfo, BankIndexData, GiftData, MessageData, NewTask::AwardData, NewTask::ItemData,
              NewTask::BoxData, PropData, MyFriend, WorldRankFamous, UserFriend, FriendListPage, FameRanking, StorePack,
              StoreChipData, StoreCoinData, StorePropsData, StoreGiftData, StoreBuyLogData, HallDicountData,
              FirstPayPackState, PurchaseConfirmation, GiftPurchaseReply, RegisterAwardClaim, SocialLoginSwitch,
              TaskData, TaskAwardData, UserBaseInfo, UserBaseInfoS, UserStat, UserAch, VersionContentLog, VersionData,
              LoginReply, LoginRewards, SeatState, PropUseReply, ShareAward, ExchangeCodeAward, BoxClaimReply,
              PaymentResponseTexts, ProviderNoticeReply, SocialProfile, RelayedFace, RelayedFriendship,
              RelayedGiftChange>(json);
    // From here on the records have methods that compute from decoded fields, such as an index
    // into a list. They are called on whatever decoding left behind.
    decodeRecord<RegisterAwardClaim>(json).claimedDayIndex();
    const auto box = decodeRecord<CountBoxAwardInfo>(json);
    box.getLeftTime();
    box.getCurStepAmount();
    decodeRecord<LoginAwardInfo>(json).isClaimable();
    const auto registered = decodeRecord<RegisterAwardInfo>(json);
    registered.isTodayOpen();
    registered.isPending();
    decodeRecord<BankruptcyData>(json).isCountingDown();
    decodeRecord<ActivityRankAwardAndConfigData>(json).hasRankAct();
    NewTask::TaskData tasks;
    // The result is ignored on purpose: tasks and boxes are walked even after a refusal, so a
    // half-filled state must be readable too.
    tasks.decode(json);
    for (const auto& task : tasks.tasks)
        for (const auto& award : task.awards)
            NewTask::getAwardTextureName(award, {});
    for (const auto& box : tasks.boxes)
        NewTask::getBoxTextureName(box.status, tasks.boxProgress);
}

// Runs until the budget is used up or a check has failed, so the first failing text is the one
// reported.
TEST_F(RecordsFuzz, AnyAnswerDecodesHarmlessly) {
    while (m_run.more() && !HasFailure()) {
        const std::string text = nextText();
        const Json json = Json::parse(text);
        // Comes before the test for a parsed value, so the records also meet the empty Json that a
        // rejected text gives.
        decodeEveryRecord(json);
        if (!json)
            continue;
        // Counts only texts that parsed.
        m_run.accepted();
        // Eight members and eight items at most, since each of them goes through the whole list of
        // records again.
        for (const auto& [key, member] : json.members() | std::views::take(8))
            decodeEveryRecord(member);
        for (const Json& item : json.items() | std::views::take(8))
            decodeEveryRecord(item);

        // What the client keeps of an answer, it keeps as text; that text must read back as the same.
        if (const std::string dumped = json.dump(); !dumped.empty()) {
            // Compares dump with dump and not with the input, whose spacing and number spelling
            // may differ. An empty dump is skipped above, as it is what a value nested too deep
            // gives and it does not parse.
            ASSERT_EQ(Json::parse(dumped).dump(), dumped) << text;
        }
    }
}

} // namespace

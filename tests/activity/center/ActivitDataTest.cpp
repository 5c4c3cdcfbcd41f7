/*
 * Checks how activity records are decoded from JSON, above all what happens to values of the wrong
 * type. A table of cases decodes each JSON text into a new record and runs that case's checks on
 * it. Separate tests cover decoding twice into one record and a second record type with long keys.
 */
#include "activity/center/ActivitData.h"

#include "support/Records.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

/// What an activity's JSON gives; `check` looks at the decoded record.
struct DecodeCase {
    std::string name;
    std::string json;
    std::function<void(const ActivitData&)> check;
};

// GoogleTest prints the parameter through this when a case fails, so the message shows the JSON.
std::ostream& operator<<(std::ostream& out, const DecodeCase& decodeCase) {
    return out << decodeCase.json;
}

using Windows = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Pairs can be compared and printed by the matchers without any operators on the window type.
Windows windowsOf(const ActivitData& activity) {
    Windows windows;
    for (const spercifiedTime& window : activity.dailyWindows)
        windows.emplace_back(window.st, window.et);
    return windows;
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
const DecodeCase kCases[] = {
    {"LaterKeysWin", R"({"b":1,"type":10,"f":"Old","title":"New"})",
     [](const ActivitData& a) {
         // Two keys feed each field: "type" wins over "b", and "title" over "f".
         EXPECT_EQ(a.countType, 10);
         EXPECT_EQ(a.title, "New");
     }},
    {"EarlierKeysStandAlone", R"({"b":1,"f":"Old","title":7,"type":"10"})",
     [](const ActivitData& a) {
         // A later key of the wrong type doesn't erase what the earlier one gave: the text "10"
         // and the number 7 are both passed over.
         EXPECT_EQ(a.countType, 1);
         EXPECT_EQ(a.title, "Old");
     }},
    {"TargetFlagFollowsTarget", R"({"c":0,"m":3})",
     [](const ActivitData& a) {
         // The progress is read even when there is no target.
         EXPECT_FALSE(a.hasTarget);
         EXPECT_EQ(a.progress, 3);
     }},
    {"AnyTargetButZeroIsOne", R"({"c":-2})", [](const ActivitData& a) { EXPECT_TRUE(a.hasTarget); }},
    {"RankButtonOnlyForTheInteger1", R"({"q":"1","r":"4","s":5})",
     [](const ActivitData& a) {
         EXPECT_FALSE(a.showsRankList);
         EXPECT_EQ(a.rankType, 0);
         EXPECT_EQ(a.rankButtonTitle, "");
     }},
    {"RankButton", R"({"q":1,"r":4,"s":"Ranks"})",
     [](const ActivitData& a) {
         EXPECT_TRUE(a.showsRankList);
         EXPECT_EQ(a.rankType, 4);
         EXPECT_EQ(a.rankButtonTitle, "Ranks");
     }},
    {"ScoreButtonOnlyFor1", R"({"score_btn":2,"scorebtn_desc":"Scores"})",
     [](const ActivitData& a) {
         // The title is taken although the flag stays off.
         EXPECT_FALSE(a.showsScoreDetail);
         EXPECT_EQ(a.scoreButtonTitle, "Scores");
     }},
    {"NewFlagForAnyNumberButZero", R"({"k":5,"n":3,"score_btn":1})",
     [](const ActivitData& a) {
         EXPECT_TRUE(a.isNew);
         EXPECT_TRUE(a.isCounting());
         EXPECT_TRUE(a.showsScoreDetail);
     }},
    {"AppointedBlindsStayUnsetWithoutThem", R"({"phbtz":{"can":"1"}})",
     [](const ActivitData& a) {
         // The text "1" isn't accepted as a number, so all four fields keep -1, which marks them
         // as unset.
         EXPECT_EQ(a.appointed.can, -1);
         EXPECT_EQ(a.appointed.big, -1);
         EXPECT_EQ(a.appointed.small, -1);
         EXPECT_EQ(a.appointed.need, -1);
     }},
    {"AppointedBlindsOneByOne", R"({"phbtz":{"can":1,"small":5000000000,"big":1.5}})",
     [](const ActivitData& a) {
         // 5000000000 needs more than 32 bits and must arrive whole, while 1.5 is no integer and
         // leaves its field at -1.
         EXPECT_EQ(a.appointed.can, 1);
         EXPECT_EQ(a.appointed.small, 5'000'000'000);
         EXPECT_EQ(a.appointed.big, -1);
         EXPECT_EQ(a.appointed.need, -1);
     }},
    {"ScoreRowsNeedTwoTexts",
     R"({"score_desc":[{"blind":"1K","score":"2"},{"blind":100,"score":"3"},"row",{"blind":"5K","score":"9"}]})",
     [](const ActivitData& a) {
         // The row with a numeric blind and the bare text are dropped; the remaining rows keep
         // their order.
         EXPECT_THAT(a.scoreRows, ElementsAre(ElementsAre("1K", "2"), ElementsAre("5K", "9")));
     }},
    {"DailyWindowsNeedTwoIntegers",
     R"({"d":{"specify":[{"st":"900","et":1000},{"st":1800,"et":2200},{"st":600},7,{"st":0,"et":30}]}})",
     [](const ActivitData& a) {
         // Dropped are a start given as text, a window without an end and a bare number. A start
         // of 0 is a valid value and stays.
         EXPECT_EQ(windowsOf(a), (Windows{{1800, 2200}, {0, 30}}));
     }},
    {"WindowIsNumbersInTexts", R"({"d":{"st":"1772452800","et":"1772539200x","lv":3,"id":"4","just_url":"http://a"}})",
     [](const ActivitData& a) {
         // These two times are read from texts, up to the first character that is no digit, so the
         // trailing "x" does no harm. The level must be a number, and the id given as text stays
         // 0.
         EXPECT_EQ(a.achieve.st, 1772452800);
         EXPECT_EQ(a.achieve.et, 1772539200);
         EXPECT_EQ(a.achieve.level, 3);
         EXPECT_EQ(a.achieve.id, 0);
         EXPECT_EQ(a.webUrl, "http://a");
     }},
    {"WindowAsNumbersIsSkipped", R"({"d":{"st":1772452800,"et":1772539200}})",
     [](const ActivitData& a) {
         // The reverse of the case above: here numbers are what is passed over.
         EXPECT_EQ(a.achieve.st, 0);
         EXPECT_EQ(a.achieve.et, 0);
     }},
    {"BlindsAreTextsAndOthersAreSkipped", R"({"d":{"blind":["100",200,"-5",null,{"b":"1"},"2000"]}})",
     [](const ActivitData& a) { EXPECT_THAT(a.achieve.blinds, ElementsAre(100, -5, 2000)); }},
    {"PartsOfTheWrongTypeAreSkipped", R"({"a":"12","d":[1],"w":"text","phbtz":[5],"score_desc":{"blind":"1"},"e":3})",
     [](const ActivitData& a) {
         EXPECT_EQ(a.id, 0);
         EXPECT_THAT(a.achieve.blinds, IsEmpty());
         EXPECT_EQ(a.custom.title, "");
         EXPECT_EQ(a.appointed.can, -1);
         EXPECT_THAT(a.scoreRows, IsEmpty());
         EXPECT_EQ(a.pictureUrl, "");
     }},
    {"IntegersMustFit32Bits", R"({"a":4294967296,"c":2.0,"i":3,"j":"2"})",
     [](const ActivitData& a) {
         // 4294967296 is 2 to the power of 32, one more than even an unsigned 32-bit integer
         // holds. 2.0 is skipped too, because it is written as a floating-point number.
         EXPECT_EQ(a.id, 0);
         EXPECT_EQ(a.target, 0);
         EXPECT_EQ(a.action, 3);
         EXPECT_EQ(a.actionParam, 0);
     }},
    {"CustomTexts", R"({"w":{"title":"T","con":"C","tipsBtnDesc":"Go","tipsBtn":"2"}})",
     [](const ActivitData& a) {
         EXPECT_EQ(a.custom.title, "T");
         EXPECT_EQ(a.custom.con, "C");
         EXPECT_EQ(a.custom.tipsBtnDesc, "Go");
         // This number comes from a text, unlike "j" in the case above, where a text is skipped.
         EXPECT_EQ(a.custom.tipsBtn, 2);
     }},
};

struct ActivityDecoding : TestWithParam<DecodeCase> {};

TEST_P(ActivityDecoding, Gives) {
    GetParam().check(decoded<ActivitData>(GetParam().json));
}

// With the empty prefix, a test is called ActivityDecoding.Gives/LaterKeysWin.
INSTANTIATE_TEST_SUITE_P(, ActivityDecoding, ValuesIn(kCases),
                         [](const TestParamInfo<DecodeCase>& info) { return info.param.name; });

TEST(ActivityRecord, DecodingAgainKeepsWhatIsMissingButRewritesTheRankButton) {
    ActivitData activity = decoded<ActivitData>(R"({"a":5,"q":1,"r":2,"s":"Ranks","d":{"specify":[{"st":1,"et":2}]},
        "score_desc":[{"blind":"1K","score":"2"}]})");
    // Decodes into the same record, so fields that this JSON doesn't name show whether they are
    // kept or reset.
    activity.decode(
        Json::parse(R"({"m":4,"d":{"specify":[{"st":3,"et":4}]},"score_desc":[{"blind":"2K","score":"5"}]})"));
    EXPECT_EQ(activity.id, 5);
    EXPECT_EQ(activity.progress, 4);
    // The second JSON has no "q", and that alone turns the button off and clears its type and
    // title.
    EXPECT_FALSE(activity.showsRankList);
    EXPECT_EQ(activity.rankType, 0);
    EXPECT_EQ(activity.rankButtonTitle, "");
    EXPECT_EQ(windowsOf(activity), (Windows{{3, 4}})) << "the windows are replaced";
    EXPECT_THAT(activity.scoreRows, ElementsAre(ElementsAre("1K", "2"), ElementsAre("2K", "5")))
        << "the rows are appended";

    // An object without "specify" leaves the windows alone; only a new list replaces them.
    activity.decode(Json::parse(R"({"d":{}})"));
    EXPECT_EQ(windowsOf(activity), (Windows{{3, 4}}));
}

TEST(ActivityRecord, TheLongKeyFormDecodesItsParts) {
    const auto activity = decodeRecord<a_def>(Json::parse(R"({"a_id":3,"a_name":"Spring","a_icon":"x",
        "a_time":{"t_st":"2026-03-01","t_sch":2},"a_actions":[{"a_a_id":9,"a_a_name":"Go"}],
        "a_contents":[{"a_c_total":5,"a_c_dsp":"Five","a_on_a":{"a_a_type":4}}]})"));
    EXPECT_EQ(activity.a_id, 3);
    EXPECT_EQ(activity.a_name, "Spring");
    EXPECT_EQ(activity.a_time.t_st, "2026-03-01");
    EXPECT_EQ(activity.a_time.t_sch, 2);
    // ASSERT ends the test on a wrong size, so the index below can't reach past the end.
    ASSERT_THAT(activity.a_actions, SizeIs(1));
    EXPECT_EQ(activity.a_actions[0].a_a_name, "Go");
    ASSERT_THAT(activity.a_contents, SizeIs(1));
    EXPECT_EQ(activity.a_contents[0].a_c_total, 5);
    EXPECT_EQ(activity.a_contents[0].a_on_a.a_a_type, 4);

    JsonText written;
    // Encoding reports success but writes only null, so the decoded values don't make a round
    // trip.
    EXPECT_TRUE(activity.encode(written));
    EXPECT_EQ(written.text(), "null");
}

} // namespace

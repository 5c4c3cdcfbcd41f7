/*
 * Pins down how records turn JSON into fields: which type a member must have, how numbers are cut
 * to size and which default stands in otherwise. Many tests go through decoded<T>(), which takes a
 * literal to a record in one step; those about older contents or refusals call decode() themselves
 * and look at its bool or at what stayed in the record. The rules differ between records and even
 * between members of one record, so a conversion shared by all of them would break some of these
 * expectations.
 */
#include "support/Records.h"

#include "data/records/ActivityRankRecords.h"
#include "data/records/AwardRecords.h"
#include "data/records/BankRecords.h"
#include "data/records/GiftData.h"
#include "data/records/JsonInterfaceHelper.h"
#include "data/records/LoginRecords.h"
#include "data/records/MessageData.h"
#include "data/records/NewTask.h"
#include "data/records/PropData.h"
#include "data/records/RelayRecords.h"
#include "data/records/SocialRecords.h"
#include "data/records/StoreRecords.h"
#include "data/records/UserBaseInfo.h"
#include "data/records/UserStat.h"
#include "data/records/VersionData.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

// Decodes one JSON value as each listed type and drops the results; a caller learns only that
// nothing crashed.
template <class... Records>
void decodeAll(const Json& json) {
    (decodeRecord<Records>(json), ...);
}

// Most of these numbers travel as texts. Small fields keep the low bits: 300 - 256 = 44 in eight
// bits and 70000 - 65536 = 4464 in sixteen. The login time does not wrap to 0 but stops at the
// largest 32-bit value.
TEST(Records, NumbersAreDecimalTextsCutToTheirField) {
    const auto profile = decoded<UserBaseInfo>(R"({"user_id":"7","user_level":"300","user_charm_level":"70000",
        "lastest_login_time":"4294967296","user_chips":"9000000000","user_coins":12,"user_sex":"x","user_name":"Ann"})");
    EXPECT_EQ(profile.userId, 7);
    EXPECT_EQ(profile.level, 44);
    EXPECT_EQ(profile.charmLevel, 4464);
    EXPECT_EQ(profile.latestLoginTime, 4294967295u);
    EXPECT_EQ(profile.chips, 9'000'000'000);
    EXPECT_EQ(profile.coins, 0) << "a JSON number is not a text";
    EXPECT_EQ(profile.name, "Ann");

    EXPECT_EQ(decoded<GiftData>(R"({"p":"-3"})").minutesLeft, -3);
    EXPECT_EQ(decoded<GiftData>(R"({"h":"12.5"})").resalePercent, 12.5f);
    // The text "nan" must not become a NaN in the field, where each later comparison with it would
    // fail.
    EXPECT_EQ(decoded<GiftData>(R"({"h":"nan"})").resalePercent, 0);
    EXPECT_EQ(decoded<MyFriend>(R"({"user_exp":"70000"})").exp, 70000);
    EXPECT_EQ(decoded<WorldRankFamous>(R"({"u":"5000000000"})").expUpgrade, 5'000'000'000);
}

// Four rules that cannot stand in for one another: can_sold is true for "1" but not "2", is_friend
// takes "2" as true, is_firstpay compares the text itself so that "01" fails, and is_last is a
// JSON number.
TEST(Records, EachKindOfFlagHasItsOwnRule) {
    EXPECT_TRUE(decoded<PropData>(R"({"can_sold":"1"})").canBeSold);
    EXPECT_FALSE(decoded<PropData>(R"({"can_sold":"2"})").canBeSold);
    EXPECT_TRUE(decoded<MyFriend>(R"({"is_friend":"2"})").isFriend);
    EXPECT_FALSE(decoded<MyFriend>(R"({"is_friend":"0"})").isFriend);
    EXPECT_TRUE(decoded<StoreChipData>(R"({"is_firstpay":"1"})").isFirstPay);
    EXPECT_FALSE(decoded<StoreChipData>(R"({"is_firstpay":"01"})").isFirstPay);
    // 256 has all of its low eight bits clear, so cutting it to a byte before the test would turn
    // the flag off.
    EXPECT_TRUE(decoded<StoreChipData>(R"({"is_last":256})").isLast);
    EXPECT_FALSE(decoded<MessageData>(R"({"info":{"state":0}})").info.state);
    // The number 0 clears the flag while the text "0" sets it, so the text is not converted to a
    // number first.
    EXPECT_TRUE(decoded<MessageData>(R"({"info":{"state":"0"}})").info.state);
}

// An empty text is present and differs from an absent member. A member of another type counts as
// absent, not as zero or false.
TEST(Records, AnOptionalMemberIsThereOnlyInItsType) {
    EXPECT_EQ(decoded<FameRanking>(R"({"myrank":"5"})").ownRank, "5");
    EXPECT_EQ(decoded<FameRanking>(R"({"myrank":""})").ownRank, "");
    EXPECT_FALSE(decoded<FameRanking>(R"({"myrank":5})").ownRank);
    EXPECT_EQ(decoded<FirstPayPackState>(R"({"firstPayPackCan":2})").canClaim, true);
    EXPECT_EQ(decoded<FirstPayPackState>(R"({"firstPayPackCan":0})").canClaim, false);
    EXPECT_FALSE(decoded<FirstPayPackState>(R"({"firstPayPackCan":"1"})").canClaim);
}

// Decoding into a used record is not the same as decoding into a new one; what an answer leaves
// out is reset for some members and kept for others.
TEST(Records, DecodingOverAnOlderRecord) {
    auto profile = decoded<UserBaseInfo>(R"({"user_id":"7","user_name":"Ann"})");
    // A user_id that is a number makes decode() refuse, and the name beside it is not taken over
    // either.
    EXPECT_FALSE(profile.decode(Json::parse(R"({"user_id":8,"user_name":"Bob"})")));
    EXPECT_EQ(profile.name, "Ann");

    auto prop = decoded<PropData>(R"({"card_count":"4","vip_level":"2"})");
    // The count survives a member of the wrong type, yet the missing vip_level goes back to 0.
    prop.decode(Json::parse(R"({"card_count":9})"));
    EXPECT_EQ(prop.count, 4);
    EXPECT_EQ(prop.vipLevel, 0);

    auto gift = decoded<GiftData>(R"({"o":"0","k":"5"})");
    // An empty object resets timed to -1 but leaves the picture from before.
    gift.decode(Json::parse("{}"));
    EXPECT_EQ(gift.timed, -1);
    EXPECT_EQ(gift.pictureId, 5);
}

// Gives each record containers where it expects values and the reverse. Passing means returning
// from decode; the contents are not looked at.
TEST(Records, AnyShapeIsHarmless) {
    for (const char* text :
         {"", "null", "5", "[[],[1,2]]", "{}", R"({"info":3,"conf":{},"award_array":[],"c":[],"d":[7],
             "box":1,"tasklist":[1],"list":[null],"version_content":{"add_function":[1]},"achieve":"x","display":2})"})
        decodeAll<UserBaseInfo, UserBaseInfoS, UserStat, UserAch, MessageData, StoreGiftData, StorePropsData,
                  StoreBuyLogData, BankruptcyData, VersionData, CountBoxAwardInfo, DailySignAwardInfo,
                  RegisterAwardInfo, TaskData, NewTask::TaskData, ActivityRankData, ActivityRankAwardAndConfigData>(
            Json::parse(text));

    // Only the 24th achievement is sent, yet all 24 entries exist, so a position in the list stays
    // tied to its achievement number.
    const auto achievements = decoded<UserAch>(R"({"ach_obtained24":"1"})");
    ASSERT_EQ(achievements.entries.size(), 24u);
    EXPECT_EQ(achievements.entries.back().obtained, 1);
}

// Each getter returns the caller's default unless the member has exactly its type. The text "5" is
// no int, 5000000000 does not fit one, and the whole number 5 is not accepted as a double or float
// while 5.0 is read as a double.
TEST(Records, TypedGettersAreStrict) {
    const Json json = Json::parse(R"({"text":"5","whole":5,"wide":5000000000,"real":5.0})");
    EXPECT_EQ(JsonInterfaceHelper::GetIntFromObj(json, "text", -1), -1);
    EXPECT_EQ(JsonInterfaceHelper::GetIntFromObj(json, "wide", -1), -1);
    EXPECT_EQ(JsonInterfaceHelper::GetInt64FromObj(json, "wide", -1), 5'000'000'000);
    EXPECT_EQ(JsonInterfaceHelper::GetDoubleFromObj(json, "whole", -1), -1);
    EXPECT_EQ(JsonInterfaceHelper::GetDoubleFromObj(json, "real", -1), 5);
    EXPECT_EQ(JsonInterfaceHelper::GetFloatFromObj(json, "whole", -1), -1);
    EXPECT_EQ(JsonInterfaceHelper::GetStringFromObj(json, "text", "-"), "5");
    EXPECT_EQ(JsonInterfaceHelper::GetStringFromObj(json, "whole", "-"), "-");
    // An array is not an object, so "0" does not work as an index.
    EXPECT_EQ(JsonInterfaceHelper::GetIntFromObj(Json::parse("[5]"), "0", -1), -1);
}

// The goods type selects how the label is made: a grouped amount for chips, an amount for coins, a
// name looked up by goods_id, or "prop" with the ungrouped number. Unknown ids and channels give
// empty labels, not errors.
TEST(StoreRecords, PurchasesAreLabelled) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"goods_type":"1","goods_num":"1000000","by_channel":"6","by_merchant":"2"})", "1,000,000 chips",
         "-truemoney"},
        {R"({"goods_type":"2","goods_num":"5","by_channel":"0","by_merchant":"2"})", "5 coins", "by google play"},
        {R"({"goods_type":"3","goods_id":"9003","by_channel":"3","by_merchant":"1"})", "Diamond VIP Card", ""},
        {R"({"goods_type":"3","goods_id":"9004","by_channel":"0"})", "", ""},
        {R"({"goods_type":"4","goods_num":"1200"})", "prop 1200", ""},
    };
    for (const auto& [text, goods, channel] : cases)
        EXPECT_THAT(decoded<StoreBuyLogData>(text),
                    AllOf(Field(&StoreBuyLogData::goodsLabel, goods), Field(&StoreBuyLogData::channelLabel, channel)))
            << text;

    EXPECT_EQ(decoded<StorePropsData>(R"({"vip_level":"2"})").name, "Silver VIP Card");
    // prop_type 9 decides the name before vip_level is looked at; without it level 2 gives the
    // silver card.
    EXPECT_EQ(decoded<StorePropsData>(R"({"vip_level":"2","prop_type":"9"})").name, "Interactive Props");
    EXPECT_EQ(decoded<StorePropsData>(R"({"vip_level":"77"})").name, "");
}

// Any JSON that parses is accepted and gives four texts; only text that does not parse is refused.
// Five entries are cut to four and an entry that is no text becomes empty, but fewer than four
// entries leave all four empty, even those that were sent.
TEST(StoreRecords, APaymentResultsTextsAreFourOrNone) {
    using Texts = std::array<std::string, 4>;
    // nullopt stands for a refusal by decode(), while Texts{} is a success with four empty texts.
    const struct {
        const char* response;
        std::optional<Texts> texts;
    } cases[] = {
        {R"(["a","b","c","d","e"])", Texts{"a", "b", "c", "d"}},
        {R"(["a",2,"c","d"])", Texts{"a", "", "c", "d"}},
        {R"(["a","b","c"])", Texts{}},
        {R"({"0":"a"})", Texts{}},
        {"not json", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        PaymentResponseTexts response;
        const bool ok = response.decode(Json::parse(c.response));
        EXPECT_EQ(ok ? std::optional(response.texts) : std::nullopt, c.texts) << c.response;
    }
    // The page counts only as a text inside the success object; a page at the top level or a
    // success that is itself a text is refused.
    EXPECT_EQ(decoded<ProviderNoticeReply>(R"({"success":{"page":"https://pay"}})").page, "https://pay");
    for (const char* spoiled : {R"({"success":{"page":5}})", R"({"success":"https://pay"})", R"({"page":"x"})", "[]"})
        EXPECT_FALSE(ProviderNoticeReply().decode(Json::parse(spoiled))) << spoiled;
}

// Members are judged one by one, so a bad one is left at its default. Only a value that is no
// object at all is refused.
TEST(LoginRecords, ASocialProfileTakesOnlyWhatItHolds) {
    const auto full = decoded<SocialProfile>(
        R"({"id":"9","name":"Sam","gender":"male","email":"s@x","picture":{"data":{"url":"https://p"}}})");
    EXPECT_EQ(std::tie(full.id, full.name, full.email, full.pictureUrl),
              std::tuple("9", "Sam", std::optional<std::string>("s@x"), std::optional<std::string>("https://p")));
    EXPECT_TRUE(full.isMale());

    // The gender comparison heeds case, so "Male" does not match, and a url directly under picture
    // is not found because it is read from picture.data.
    const auto spoiled =
        decoded<SocialProfile>(R"({"id":9,"gender":"Male","email":null,"picture":{"url":"https://p"}})");
    EXPECT_EQ(spoiled.id, "") << "a number is no id";
    EXPECT_FALSE(spoiled.isMale());
    EXPECT_FALSE(spoiled.email);
    EXPECT_FALSE(spoiled.pictureUrl);
    EXPECT_FALSE(SocialProfile().decode(Json::parse(R"(["9"])")));
}

// The same member name has different types in different messages: user_id is a number for faces
// and friendships, but a text for gift changes. A member of the other type falls back to its
// default, which is 0 for ids and -1 for the gift picture.
TEST(RelayRecords, EachKindReadsItsMembersInTheirTypes) {
    const auto face = decoded<RelayedFace>(R"({"user_id":7,"face_id":"3"})");
    EXPECT_EQ(std::tie(face.userId, face.faceId), std::tuple(7, 0));
    const auto friendship = decoded<RelayedFriendship>(R"({"user_id":7,"friend_id":8})");
    EXPECT_EQ(std::tie(friendship.userId, friendship.friendId), std::tuple(7, 8));
    const auto gift = decoded<RelayedGiftChange>(R"({"gift_id":"12","gift_url":"u","user_id":"7"})");
    EXPECT_EQ(std::tie(gift.pictureId, gift.pictureUrl, gift.userId), std::tuple(12, "u", 7));
    const auto numbers = decoded<RelayedGiftChange>(R"({"gift_id":12,"user_id":7})");
    EXPECT_EQ(std::tie(numbers.pictureId, numbers.userId), std::tuple(-1, 0)) << "numbers travel as texts";
    // The last of these is a JSON string whose characters happen to be braces, not an object.
    for (const char* notAnObject : {"[]", "7", R"("{}")"}) {
        EXPECT_FALSE(RelayedFace().decode(Json::parse(notAnObject)));
        EXPECT_FALSE(RelayedFriendship().decode(Json::parse(notAnObject)));
        EXPECT_FALSE(RelayedGiftChange().decode(Json::parse(notAnObject)));
    }
}

// add_function contributes its texts and skips the number 2, while repair_bug is no list and gives
// a single general line. The content itself is kept as JSON text, members in the order they were
// sent.
TEST(VersionData, ListsItsChanges) {
    const auto version = decoded<VersionData>(
        R"({"is_must_update":"1","version_content":{"add_function":["Gifts",2],"repair_bug":1,"bubble_txt":"New"}})");
    EXPECT_TRUE(version.mustUpdate);
    EXPECT_THAT(version.changes.lines, ElementsAre("Gifts", "Bug fixes"));
    EXPECT_EQ(version.bubbleText, "New");
    EXPECT_EQ(version.content, R"({"add_function":["Gifts",2],"repair_bug":1,"bubble_txt":"New"})");
}

// Steps count from 1, and each row of conf holds a time and an amount. In step 2 the time left is
// 300 - 100 = 200; in step 1 it would be 60 - 100 = -40, which is held at 0.
TEST(AwardRecords, TheBoxKnowsItsStep) {
    auto box = decoded<CountBoxAwardInfo>(R"({"step":2,"duration":100,"conf":[[60,500],[300,5000000000],[1]]})");
    EXPECT_EQ(box.getLeftTime(), 200);
    EXPECT_EQ(box.getCurStepAmount(), 5'000'000'000);
    box.step = 1;
    EXPECT_EQ(box.getLeftTime(), 0);
    box.step = 3;
    EXPECT_EQ(box.getCurStepAmount(), 100) << "a malformed step keeps its place, with the defaults";
    // Steps before the first or after the third row give -1 as time, distinct from the 0 of a step
    // whose time is up, and no amount.
    for (const int outside : {0, 4}) {
        box.step = outside;
        EXPECT_EQ(box.getLeftTime(), -1);
        EXPECT_EQ(box.getCurStepAmount(), 0);
    }
}

// The second day names no propid and takes over the 1000 of the day before. Decoding an empty list
// afterwards leaves the month as it was.
TEST(AwardRecords, SignInDaysRepeatWhatTheyLeaveOut) {
    auto month = decoded<DailySignAwardInfo>(R"({"signin_awards_this_month":[{"propid":1000,"count":5},{"count":6}]})");
    month.decode(Json::parse(R"({"signin_awards_this_month":[]})"));
    EXPECT_THAT(month.gifts, ElementsAre(FieldsAre(1000, 5, 0, 0, false), FieldsAre(1000, 6, 0, 0, false)));
}

// The wire counts days from 1 and dayIndex from 0, so award_day 2 gives 1. Days are packed in the
// order of their keys: key 4 becomes the third entry because key 3 is absent. Each day lists both
// gifts, 1000 and 8000, with 0 for one that was not sent.
TEST(AwardRecords, RegisterDays) {
    const auto award = decoded<RegisterAwardInfo>(
        R"({"award_day":2,"award_cont":["x",2,1,1,2],"award_array":{"1":{"1000":10},"2":{"8000":3},"4":{"1000":40,"8000":4}}})");
    EXPECT_EQ(award.dayIndex, 1);
    EXPECT_THAT(award.days, ElementsAre(FieldsAre(true, ElementsAre(FieldsAre(1000, 10), FieldsAre(8000, 0))),
                                        FieldsAre(false, ElementsAre(FieldsAre(1000, 0), FieldsAre(8000, 3))),
                                        FieldsAre(true, ElementsAre(FieldsAre(1000, 40), FieldsAre(8000, 4)))));

    // A missing day, 0 and 6 all lead to index 5, one beyond the last of five days.
    for (const char* over : {"{}", R"({"award_day":0})", R"({"award_day":6})"})
        EXPECT_EQ(decoded<RegisterAwardInfo>(over).dayIndex, 5) << over;
    for (const char* malformed : {R"({"award_cont":2})", R"({"award_array":[]})"})
        EXPECT_FALSE(RegisterAwardInfo().decode(Json::parse(malformed))) << malformed;
}

// Of these four entries only the first and last look like those accepted below; the others have
// isaward 1 or an empty reward list. That is fewer than three, so decode() refuses and the cost of
// 9 is not taken over.
TEST(NewTask, NeedsThreeLiveTasks) {
    NewTask::TaskData state;
    EXPECT_FALSE(state.decode(Json::parse(
        R"({"spend":9,"tasklist":[{"isaward":2},{"isaward":1},{"isaward":2,"reward":[]},{"isaward":3}]})")));
    EXPECT_EQ(state.refreshCost, 0);

    state.clear();
    EXPECT_TRUE(state.decode(Json::parse(R"({"spend":9,"task":{"id":4,"reward":[{"chips":50,"gift":7}]},
        "tasklist":[{"isaward":2},{"isaward":3},{"isaward":4}],"box":{"boxpace":2,"boxaward":[{"award":[]},{"boxstatus":2}]}})")));
    // Three from tasklist and the single task, which is put last; that is why its reward is read
    // from back() further down.
    ASSERT_EQ(state.tasks.size(), 4u);
    EXPECT_EQ(state.refreshCost, 9);
    EXPECT_EQ(state.boxProgress, 2);
    // The box with an empty award list is dropped, so the openable one moves to the front.
    EXPECT_THAT(state.boxes, ElementsAre(Field(&NewTask::BoxData::status, NewTask::BoxStatus::Openable)));

    const NewTask::AwardData award = state.tasks.back().awards.at(0);
    EXPECT_EQ(award.count, 50);
    EXPECT_EQ(NewTask::getAwardTextureName(award, {}), "gift_7.png");
    // An award without a gift falls back to the chip picture.
    EXPECT_EQ(NewTask::getAwardTextureName({}, {}), "store_chip_1005.png");
    EXPECT_EQ(NewTask::getBoxTextureName(NewTask::BoxStatus::Openable, 1), "dt_ag_box_open.png");
    EXPECT_EQ(NewTask::getBoxTextureName(NewTask::BoxStatus::Closed, 3), "");
}

// Rows are arrays whose meaning lies in the position: the name is element 6 and the award text
// element 8, counted from 0. The second row has one element fewer and still takes its place, with
// userId 0. Tabs that are no texts are skipped.
TEST(ActivityRankRecords, RowsGoByPosition) {
    const auto page = decoded<ActivityRankData>(
        R"({"c":{"id":3,"tab":["Day",1,"Week"]},"d":[["x","1",2,"url",1,"9K","Ann",1,"Get",""],[7,"2",2,"url",1,"8K","Bob",1,"Get"]]})");
    EXPECT_THAT(page.tabs, ElementsAre("Day", "Week"));
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0].name, "Ann");
    EXPECT_EQ(page.rows[0].awardText, "Get");
    EXPECT_EQ(page.rows[1].userId, 0);

    const auto config = decoded<ActivityRankAwardAndConfigData>(R"({"display":{"blind":["50",60],"type":["1",2]}})");
    // The two lists want opposite types: blinds keep the text "50" and skip the number 60, types
    // keep the number 2 and skip the text "1".
    EXPECT_THAT(config.blinds, ElementsAre(50));
    EXPECT_THAT(config.types, ElementsAre(2));
}

} // namespace

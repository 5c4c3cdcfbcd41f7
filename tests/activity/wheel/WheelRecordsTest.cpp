#include "activity/wheel/WheelRecords.h"

#include <gtest/gtest.h>

using engine::Json;

TEST(WheelRecords, OnlyTheExpectedTypesAreRead) {
    WheelAwardInitConfigData config;
    EXPECT_EQ(config.btnImg, 1);
    config.count = 7;
    config.timesDesc = {"kept"};
    ASSERT_TRUE(config.decode(Json::parse(R"({
        "count": "3", "btnType": "4", "param1": 5, "param2": "6", "param3": "x",
        "conf": [{"id": 70000, "type": 2, "url": "u", "top": 9}, 5, {"id": 2, "desc": "two"}],
        "record": [{"userid": -2, "reward": "3", "mnick": "Ada"}],
        "timesDesc": ["a", 1, "b"],
        "notimes": {"title": "No spins", "btn": "2", "param1": "7", "btndesc": "Store"}
    })")));
    EXPECT_EQ(config.count, 7);
    EXPECT_EQ(config.btnImg, 0);
    EXPECT_EQ(config.action.type, 4);
    EXPECT_EQ(config.action.param1, 0);
    EXPECT_EQ(config.action.param2, 6);
    EXPECT_EQ(config.action.param3, "x");
    ASSERT_EQ(config.conf.size(), 2u);
    EXPECT_EQ(config.conf[0].id, 4464);
    EXPECT_EQ(config.conf[0].top, "");
    EXPECT_EQ(config.conf[0].getPropImgName(), "wheel_award_cfg_prop_icon2_4464.png");
    EXPECT_EQ(config.conf[0].getDescImgName(), "wheel_award_cfg_desc_img2_4464.png");
    EXPECT_EQ(config.conf[1].desc, "two");
    ASSERT_EQ(config.records.size(), 1u);
    EXPECT_EQ(config.records[0].userId, -2);
    EXPECT_EQ(config.records[0].reward, 0);
    EXPECT_EQ(config.timesDesc, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(config.noTimes.action.type, 2);
    EXPECT_EQ(config.noTimes.action.param1, 7);
    EXPECT_EQ(config.noTimes.btnDesc, "Store");

    EXPECT_FALSE(config.decode(Json::parse("[1]")));
    EXPECT_EQ(config.conf.size(), 2u);
    EXPECT_EQ(config.btnImg, 0);
}

TEST(WheelRecords, ButtonTypesComeAsTexts) {
    struct Case {
        const char* reply;
        std::int32_t awardButton;
        std::int32_t savedButton;
    };
    for (const Case& c :
         {Case{R"({"btnType1": "2", "btnType": "2"})", 2, 2}, Case{R"({"btnType1": 2, "btnType": 2})", 1, 0},
          Case{R"({"btnType1": "share", "btnType": "3"})", 0, 3}}) {
        WheelGetAwardData award;
        WheelSendInfoResponse saved;
        ASSERT_TRUE(award.decode(Json::parse(c.reply)));
        ASSERT_TRUE(saved.decode(Json::parse(c.reply)));
        EXPECT_EQ(award.btnType1, c.awardButton) << c.reply;
        EXPECT_EQ(saved.btnType, c.savedButton) << c.reply;
    }
    WheelGetAwardData award;
    ASSERT_TRUE(award.decode(Json::parse(
        R"({"reward": 5, "count": 0, "email": "mail", "tel": "phone", "feedParam": {"name": "I won", "count": "500"}})")));
    EXPECT_EQ(award.reward, 5);
    EXPECT_EQ(award.email, "mail");
    EXPECT_EQ(award.tel, "phone");
    EXPECT_EQ(award.feedParam.name, "I won");
    EXPECT_FALSE(award.decode(Json::parse(R"("no")")));
}

TEST(WheelRecords, OnlyListItemsSayTheyEncode) {
    engine::JsonText out = engine::JsonText::object();
    EXPECT_TRUE(WheelRecord().encode(out));
    EXPECT_TRUE(WheelAwardItemData().encode(out));
    EXPECT_FALSE(WheelNoTimesTipData().encode(out));
    EXPECT_FALSE(WheelAwardInitConfigData().encode(out));
    EXPECT_FALSE(WheelGetAwardData().encode(out));
    EXPECT_FALSE(WheelSendInfoResponse().encode(out));
}

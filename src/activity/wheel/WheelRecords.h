#pragma once

#include "hall/share/ShareRecords.h"

/// What a button of the wheel's dialogs does: 2 opens the store, 3 plays now, 4 goes to the tables.
struct WheelButtonActionDef {
    static constexpr std::int32_t kStore = 2;
    static constexpr std::int32_t kPlayNow = 3;
    static constexpr std::int32_t kRoomList = 4;

    std::int32_t type = 0;
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
    std::string param3;
};

/// One recent winner of the wheel.
struct WheelRecord : JsonInterface {
    std::int64_t userId = 0;
    std::string imgUrl;
    std::int64_t imgType = 0;
    std::string nick;
    /// The sector won, 1 to 8.
    std::int32_t reward = 0;
    std::string time;
    std::string rewardUrl;

    bool decode(const engine::Json& json) override;
};

/// One sector of the wheel: a picture of its words and one of its prize.
struct WheelAwardItemData : JsonInterface {
    std::int16_t id = 0;
    std::string url;
    std::string top;
    std::string desc;
    std::int32_t type = 0;

    bool decode(const engine::Json& json) override;

    /// The cache keys of the two pictures.
    std::string getPropImgName() const;
    std::string getDescImgName() const;
};

/// What the wheel says when no spins are left.
struct WheelNoTimesTipData : JsonInterface {
    std::string title;
    std::string content;
    WheelButtonActionDef action;
    std::string btnDesc;

    bool decode(const engine::Json& json) override;
    bool encode(engine::JsonText&) const override { return false; }
};

/// The wheel as the server describes it.
struct WheelAwardInitConfigData : JsonInterface {
    std::string title;
    std::string desc;
    /// The lines of the description board, in pairs of a name and a value.
    std::vector<std::string> timesDesc;
    /// Spins left.
    std::int32_t count = 0;
    std::vector<WheelRecord> records;
    /// Entry n describes reward n + 1.
    std::vector<WheelAwardItemData> conf;
    WheelNoTimesTipData noTimes;
    WheelButtonActionDef action;
    std::int32_t btnImg = 1;

    bool decode(const engine::Json& json) override;
    bool encode(engine::JsonText&) const override { return false; }

    static std::string getBrandImgName() { return "wheel_award_title_of_brand_img.png"; }
};

/// The result of one spin, and the words of the dialog that follows.
struct WheelGetAwardData : JsonInterface {
    /// 1 a prize, 2 goods that need a contact, 3 a card that needs a phone number, 4 a card's message.
    std::int32_t dlgType = 0;
    std::int32_t count = 0;
    std::int32_t reward = 0;
    std::string title;
    /// 2 shares the feed, 3 copies `content2`.
    std::int32_t btnType1 = 1;
    std::string btnDesc1;
    std::string content1;
    std::string content2;
    std::string email;
    std::string tel;
    CommonAwardFeedParam feedParam;
    std::string disTitle;
    std::string disCont;
    std::string disBtnText1;
    std::string disBtnText2;

    bool decode(const engine::Json& json) override;
    bool encode(engine::JsonText&) const override { return false; }
};

/// The answer to the winner's contact details.
struct WheelSendInfoResponse : JsonInterface {
    std::string title;
    std::int32_t btnType = 0;
    std::string btnDesc;
    std::string content;
    CommonAwardFeedParam feedParam;

    bool decode(const engine::Json& json) override;
    bool encode(engine::JsonText&) const override { return false; }
};

#pragma once

#include "data/records/JsonInterface.h"

/// A row of an activity's ranking.
struct ActivityRankItemData : JsonInterface {
    std::int32_t userId = 0;
    std::string rank;
    std::int32_t imageId = 0;
    std::string imageUrl;
    /// 1 gold, 2 points.
    std::int32_t valueKind = 0;
    /// Formatted already.
    std::string value;
    std::string name;
    /// 0 nothing, 1 a button to get the award, any other a status text.
    std::int32_t awardState = 0;
    std::string awardText;
    std::string note;

    /// From an array of exactly these ten.
    bool decode(const engine::Json& json) override;
};

/// A page of an activity's ranking.
struct ActivityRankData : JsonInterface {
    std::int32_t id = 0;
    std::vector<std::string> tabs;
    std::vector<ActivityRankItemData> rows;

    bool decode(const engine::Json& json) override;
};

/// What a place in a ranking has won.
struct ActivityRankAwardData : JsonInterface {
    /// Goods to be sent, for which the winner leaves an address.
    static constexpr std::int32_t kGoods = 4;

    struct Info {
        std::int32_t awardType = 0;
        bool isSaved = false;
        std::int32_t goodsId = 0;
        std::string goodsName;
        std::string tel;
        std::string email;
        std::string bigImageUrl;
    };

    std::int32_t type = 0;
    std::string rank;
    std::int32_t imageId = 0;
    std::string title;
    std::string imageUrl;
    /// Beside the player's name.
    std::string desc1;
    /// The two halves of the award line.
    std::string desc2;
    std::string desc3;
    /// A centred note.
    std::string desc4;
    /// 1 closes, 2 copies `desc3`.
    std::int32_t buttonType = 0;
    std::string buttonTitle;
    Info info;

    bool decode(const engine::Json& json) override;
};

/// Where ranked activities are running, and the awards that wait for the player.
struct ActivityRankAwardAndConfigData : JsonInterface {
    std::vector<std::int64_t> blinds;
    std::vector<std::int32_t> types;
    std::vector<ActivityRankAwardData> rewards;

    bool decode(const engine::Json& json) override;
    void clear() { *this = {}; }
    bool hasRankAct() const { return !blinds.empty(); }
};

#pragma once

#include "data/records/JsonInterface.h"

#include <array>

/// A daily window of an activity, each end as hour * 100 + minute.
struct spercifiedTime {
    std::int32_t st = 0;
    std::int32_t et = 0;
};

/// The deeds part of an activity: when they count, and at which blinds.
struct ActivityAchieveData : JsonInterface {
    /// Unix seconds; 0 for no window.
    std::int32_t st = 0;
    std::int32_t et = 0;
    std::vector<std::int64_t> blinds;
    std::int32_t level = 0;
    std::int32_t id = 0;
    std::int32_t type = 0;

    bool decode(const engine::Json& json) override;
};

/// An activity's own texts for its tip dialog.
struct ActivityCustomData : JsonInterface {
    std::string title;
    std::string con;
    std::string tipsBtnDesc;
    std::int32_t tipsBtn = 0;

    bool decode(const engine::Json& json) override;
};

/// One of the server's activities: a target, a reward, and a button that leads somewhere.
struct ActivitData : JsonInterface {
    /// What a status means.
    static constexpr std::int32_t kRunning = 2;
    static constexpr std::int32_t kClaimable = 3;
    static constexpr std::int32_t kClosed = 4;
    /// A blind of `Blinds` that is not set.
    static constexpr std::int64_t kNoBlind = -1;

    /// Where the activity's own table is.
    struct Blinds {
        std::int64_t can = kNoBlind;
        std::int64_t big = kNoBlind;
        std::int64_t small = kNoBlind;
        std::int64_t need = kNoBlind;
    };

    std::int32_t id = 0;
    /// A `STATISTICS_TYPE`.
    std::int32_t countType = 0;
    std::int32_t target = 0;
    bool hasTarget = false;
    std::int32_t progress = 0;
    std::int32_t status = 0;
    bool isNew = false;
    std::string pictureUrl;
    std::string title;
    std::string date;
    std::string description;
    /// What the main button does, and its parameter (a tab of the store or of the ranks).
    std::int32_t action = 0;
    std::int32_t actionParam = 0;
    std::string buttonTitle;
    bool showsRankList = false;
    /// Of the rank list that the rank-list button opens.
    std::int32_t rankType = 0;
    std::string rankButtonTitle;
    ActivityAchieveData achieve;
    std::vector<spercifiedTime> dailyWindows;
    std::string webUrl;
    ActivityCustomData custom;
    bool showsScoreDetail = false;
    std::string scoreButtonTitle;
    /// Rows of blind and score.
    std::vector<std::array<std::string, 2>> scoreRows;
    Blinds appointed;

    bool isCounting() const { return status == kRunning || status == kClaimable; }

    bool decode(const engine::Json& json) override;
};

// The activities of the long-key form, which the server may send but nothing reads yet.

struct a_a_def : JsonInterface {
    std::int32_t a_a_id = 0, a_a_type = 0, a_a_para1 = 0, a_a_para2 = 0, a_a_para3 = 0;
    std::string a_a_name;

    bool decode(const engine::Json& json) override;
};

struct a_t_def : JsonInterface {
    std::string t_st, t_et, t_seg_s, t_seg_e;
    std::int32_t t_sch = 0, t_d = 0;

    bool decode(const engine::Json& json) override;
};

struct a_c_def : JsonInterface {
    std::int32_t a_c_id = 0, a_c_type = 0, a_c_total = 0, a_c_pro = 0, a_c_needPro = 0, a_c_status = 0;
    std::string a_c_dsp;
    a_a_def a_on_a;
    a_a_def a_cp_a;

    bool decode(const engine::Json& json) override;
};

struct a_def : JsonInterface {
    std::int32_t a_id = 0, a_new = 0, a_stype = 0, a_strategy = 0, a_type = 0, a_needPro = 0, a_percents = 0,
                 a_status = 0, a_img = 0;
    std::string a_name, a_desp, a_title, a_pro;
    a_t_def a_time;
    std::vector<a_a_def> a_actions;
    std::vector<a_c_def> a_contents;

    bool decode(const engine::Json& json) override;
};

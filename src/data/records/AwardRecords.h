#pragma once

#include "data/records/JsonInterface.h"

/// Which free-chip rewards are waiting: each is when its value is above 0.
struct FreeChipDatas : JsonInterface {
    std::int32_t signAward = 0;
    std::int32_t loginAward = 0;
    std::int32_t task = 0;
    std::int32_t activityCenter = 0;
    std::int32_t boxAward = 0;
    std::int32_t registerAward = 0;
    /// A count, unlike the others.
    std::int32_t gamesLeft = 0;

    bool decode(const engine::Json& json) override;
};

/// The timed box: a row of steps, each of which pays after some time at play.
struct CountBoxAwardInfo : JsonInterface {
    struct AwardCfg : JsonInterface {
        std::int32_t time = 100;
        std::int64_t amount = 100;

        bool decode(const engine::Json& json) override;
    };

    /// Seconds since the current step began.
    std::int32_t duration = 0;
    /// Counts from 1.
    std::int32_t step = 1;
    std::vector<AwardCfg> conf;

    bool decode(const engine::Json& json) override;
    /// Nothing once the steps have run out.
    std::optional<AwardCfg> currentStep() const;
    /// -1 without a current step.
    std::int32_t getLeftTime() const;
    /// 0 without a current step.
    std::int64_t getCurStepAmount() const;
};

/// What claiming the timed box brings: the chips that the server names, if it names them. Any object decodes.
struct BoxClaimReply : JsonInterface {
    std::optional<std::int64_t> chips;

    bool decode(const engine::Json& json) override;
};

/// The month of daily sign-ins.
struct DailySignAwardInfo : JsonInterface {
    struct SignGift {
        /// 1000 means chips.
        std::int32_t propId = 0;
        std::int32_t count = 0;
        std::int32_t propType = 0;
        std::int32_t imageId = 0;
        bool share = false;
    };

    /// One for each day of the month.
    std::vector<SignGift> gifts;
    /// Above 0 while today's sign-in is still to be shown.
    std::int32_t isAward = 0;
    std::int32_t signedTimes = 0;

    bool decode(const engine::Json& json) override;
};

/// The chips that logging in earns, three times a day.
struct LoginAwardInfo : JsonInterface {
    static constexpr std::int32_t kSteps = 3;

    std::int32_t step = 0;
    std::int64_t chips = 100;
    /// The part of `chips` that Facebook players get on top.
    std::int64_t extraChips = 0;
    /// Seconds until the next award.
    std::int32_t outTime = 0;

    bool decode(const engine::Json& json) override;
    bool isClaimable() const { return step >= 1 && step <= kSteps && outTime <= 0; }
};

struct RegisterAward {
    static constexpr std::int32_t kChips = 1000;
    static constexpr std::int32_t kProp = 8000;

    std::int32_t propId = 0;
    std::int32_t amount = 0;
};

struct RegisterOneDay {
    bool taken = false;
    std::vector<RegisterAward> awards;
};

/// The awards of a new player's first days.
struct RegisterAwardInfo : JsonInterface {
    static constexpr std::int32_t kDays = 5;

    std::int32_t isAward = 0;
    /// Counts from 0; `kDays` once it is over.
    std::int32_t dayIndex = 0;
    std::vector<RegisterOneDay> days;

    bool decode(const engine::Json& json) override;
    void clear() { *this = {}; }
    /// Neither over nor taken already.
    bool isTodayOpen() const;
    /// Whether the server offers a day's award.
    bool isPending() const { return isAward >= 1 && dayIndex >= 0 && dayIndex < kDays; }
};

/// The answer to claiming the day's register award.
struct RegisterAwardClaim : JsonInterface {
    std::int32_t isAward = 0;
    /// Counts from 1.
    std::int32_t day = 0;

    bool decode(const engine::Json& json) override;
    /// The day whose award the server gave, counted from 0; nothing when it gave none.
    std::optional<std::int32_t> claimedDayIndex() const;
};

/// The answer to an exchange code that was taken: the server's words on what it gave.
struct ExchangeCodeAward : JsonInterface {
    std::optional<std::string> message;

    bool decode(const engine::Json& json) override;
};

#pragma once

#include "data/records/JsonInterface.h"

/// A card of the notice board.
struct SystemNoticeData : JsonInterface {
    /// In the order of the board.
    enum class Kind : std::int32_t { WithButton = 1, TextOnly, Used };

    /// Where the card's button leads. The numbers between these have no target.
    enum class Action : std::int32_t {
        None = 0,
        LoginAward = 1,
        DailySign = 3,
        ActivityCenter = 4,
        Settings = 6,
        FanPage = 7,
        ExchangeCode = 8,
        RoomList = 9,
        Store = 10,
        Messages = 12,
        RichRanks = 13,
        Friends = 14,
        WebPage = 15,
        TableOfBlind = 16,
    };

    static constexpr std::int32_t kPictureFromUrl = -1;
    static constexpr std::int64_t kNoBlind = -1;

    struct BlindInfo {
        /// Where the player may play.
        std::int64_t can = kNoBlind;
        /// Set when the player has too few chips.
        std::int64_t small = kNoBlind;
        std::int64_t big = kNoBlind;
        std::int64_t need = kNoBlind;
    };

    std::int32_t id = 0;
    Kind kind = Kind::TextOnly;
    std::string title;
    std::string text;
    /// A built-in picture, counted from 1, or `kPictureFromUrl`.
    std::int32_t pictureType = 0;
    std::string pictureUrl;
    std::string olderPictureUrl;
    Action action = Action::None;
    std::string buttonText;
    /// Of the activity center or the store, counted from 1.
    std::int32_t tab = 0;
    std::string pageUrl;
    BlindInfo blind;

    bool decode(const engine::Json& json) override;
};

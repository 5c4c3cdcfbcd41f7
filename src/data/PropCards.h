#pragma once

#include "engine/core/Shared.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

enum class PropId : std::int32_t { None = -1, ExFaceCard = 1300, InteractCard = 1400, VipCard = 1600 };

/// What every kind of card has. The screens work with `PropData`; these are the typed forms of the cards.
struct Prop {
    enum class PropType { ExFaceCard = 3, InteractCard = 4, VipCard = 6, Unknown = 7 };

    PropId id = PropId::None;
    PropType type = PropType::Unknown;
    std::uint32_t lastTime = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t price = 0;
    std::uint32_t buyDiscount = 100;
    bool canBeSold = false;
    std::uint32_t sellDiscount = 50;
    std::string name;
    std::string description;
};

struct PropExpCard : Prop {
    float expRate = 2;
};

struct PropRandChipCard : Prop {
    std::uint32_t leastChips = 1000;
    std::uint32_t mostChips = 9999;
};

struct PropChipAddCard : Prop {
    float chipRate = 1.5f;
};

struct PropExFaceCard : Prop {
    PropExFaceCard() : Prop{.id = PropId::ExFaceCard, .type = PropType::ExFaceCard} {}
};

struct PropInteractCard : Prop {
    std::uint32_t interactTimes = 30;

    PropInteractCard() : Prop{.id = PropId::InteractCard, .type = PropType::InteractCard} {}
};

struct PropVipCard : Prop {
    std::uint32_t vipLevel = 1;
    std::uint32_t chipsOnce = 1000;
    std::uint32_t chipsPerDay = 1000;
    bool mayUseBank = true;
    std::uint16_t expCardsOnce = 2;
    std::uint16_t interactTimesPerDay = 30;

    PropVipCard() : Prop{.id = PropId::VipCard, .type = PropType::VipCard, .lastTime = 7} {}
};

/// The known cards of one kind.
template <class Card>
struct PropList {
    static PropList& getInstance() { return engine::shared<PropList>(); }
    static void destroy() { engine::destroyShared<PropList>(); }

    std::vector<Card> cards;

    Card get_prop_by_id(PropId id, const Card& fallback = {}) const {
        const auto found = std::ranges::find(cards, id, &Card::id);
        return found == cards.end() ? fallback : *found;
    }
};

/// A card that the player owns.
template <class Card>
struct UserProp {
    PropId id = PropId::None;
    Prop::PropType type = Prop::PropType::Unknown;
    std::uint64_t buyTime = 0;

    /// The plain card of this kind when the id is not known.
    Card card() const { return PropList<Card>::getInstance().get_prop_by_id(id); }
    std::string get_prop_name() const { return card().name; }
    std::string get_prop_desc() const { return card().description; }
    std::uint32_t get_prop_last_time() const { return card().lastTime; }
};

using PropExpCardList = PropList<PropExpCard>;
using PropRandChipCardList = PropList<PropRandChipCard>;
using PropChipAddCardList = PropList<PropChipAddCard>;
using PropExFaceCardList = PropList<PropExFaceCard>;
using PropInteractCardList = PropList<PropInteractCard>;
using PropVipCardList = PropList<PropVipCard>;

using UserPropExpCard = UserProp<PropExpCard>;
using UserPropRandChipCard = UserProp<PropRandChipCard>;
using UserPropChipAddCard = UserProp<PropChipAddCard>;
using UserPropExFaceCard = UserProp<PropExFaceCard>;
using UserPropInteractCard = UserProp<PropInteractCard>;
using UserPropVipCard = UserProp<PropVipCard>;

#pragma once

#include "engine/core/Events.h"

/// Carries the seconds that the bankruptcy offer has left; 0 once it has been taken.
inline constexpr engine::Event<int> kBankruptDiscountScheduleEvent{"HALL_BANK_RUPT_DISCOUNT_SCHEDULE"};
inline constexpr engine::Event<> kReceiveFirstPayEvent{"HALL_RECEIVE_FIRST_PAY"};

#pragma once

#include "data/records/TaskData.h"

/// The task center: three tasks at a time, and three boxes that finished tasks open.
namespace NewTask {

enum class Difficulty : std::int32_t { Copper = 1, Silver, Gold };
enum class BoxStatus : std::int32_t { Closed = 1, Openable, Opened };
enum class AwardKind { Chips = 1, Prop, Gift };
/// What an award is claimed for.
enum class ClaimKind { Task = 1, Box };

struct AwardData : JsonInterface {
    AwardKind kind = AwardKind::Chips;
    /// The prop's or the gift's id; for chips, their amount.
    std::int32_t id = -1;
    std::string description;
    std::int32_t count = 1;

    bool decode(const engine::Json& json) override;
};

/// One task.
struct ItemData : JsonInterface {
    std::int32_t id = -1;
    std::int32_t type = 1;
    std::vector<AwardData> awards;
    std::string description;
    /// Where the row's button leads.
    std::int32_t action = 0;
    std::string buttonText;
    std::int32_t target = 1;
    std::int32_t progress = 0;
    TaskStatus status = TaskStatus::None;
    Difficulty difficulty = Difficulty::Copper;

    bool decode(const engine::Json& json) override;
};

struct BoxData : JsonInterface {
    std::vector<AwardData> awards;
    BoxStatus status = BoxStatus::Closed;

    bool decode(const engine::Json& json) override;
};

/// The whole state.
struct TaskData : JsonInterface {
    std::int32_t boxProgress = 0;
    std::int32_t boxTarget = 1;
    std::vector<BoxData> boxes;
    std::vector<ItemData> tasks;
    /// The chips that replacing a task costs.
    std::int32_t refreshCost = 0;

    /// Adds to the tasks and boxes held.
    bool decode(const engine::Json& json) override;
    void clear() { *this = {}; }
};

std::string getTextureByType(Difficulty difficulty);
/// Empty for an unknown status or box.
std::string getBoxTextureName(BoxStatus status, int boxIndex);
std::string getAwardTextureName(const AwardData& award, Difficulty difficulty);
/// The text for the code of a refused claim.
std::string getErrorString(int code);

} // namespace NewTask

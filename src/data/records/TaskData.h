#pragma once

#include "data/records/JsonInterface.h"

/// How far a daily task or a task of the task center has come.
enum class TaskStatus : std::int32_t { None, NotStarted, Running, Claimable, Claimed, Withdrawn };

/// A daily task.
struct TaskData : JsonInterface {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t target = 0;
    std::string imageUrl;
    std::string title;
    std::string description;
    /// Where the row's button leads.
    std::int32_t action = 0;
    std::int32_t secondAction = 0;
    std::string buttonText;
    /// The level of the rooms whose games count; 0 for any.
    std::int32_t roomLevel = 0;
    std::int32_t progress = 0;
    TaskStatus status = TaskStatus::None;

    bool decode(const engine::Json& json) override;
};

/// The answer to claiming a daily task.
struct TaskAwardData : JsonInterface {
    std::int32_t flag = 0;
    std::string message;

    bool decode(const engine::Json& json) override;
};

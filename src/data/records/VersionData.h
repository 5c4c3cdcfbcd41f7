#pragma once

#include "data/records/JsonInterface.h"

/// The change list of a version.
struct VersionContentLog : JsonInterface {
    std::vector<std::string> lines;

    bool decode(const engine::Json& json) override;
};

/// The newest version of the client that the server knows.
struct VersionData : JsonInterface {
    std::int32_t id = 0;
    std::string name;
    bool mustUpdate = false;
    std::string language;
    std::string channel;
    VersionContentLog changes;
    /// The change list as JSON text.
    std::string content;
    std::string bubbleText;

    bool decode(const engine::Json& json) override;
    /// Adds the changes that a text like `content` lists.
    void setContent(std::string_view text) { changes.decode(engine::Json::parse(text)); }
};

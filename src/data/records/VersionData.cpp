/*
 * Decodes a version record and the change list nested in it; neither decoder ever returns false,
 * even when keys are missing.
 */
#include "data/records/VersionData.h"

#include "app/Tr.h"
#include "data/records/JsonFields.h"

using namespace engine;

bool VersionContentLog::decode(const Json& json) {
    JsonFields(json).texts("add_function", lines);
    // Comes after `texts`, so that the translated label for repairs closes the list.
    if (json["repair_bug"].asInt() == 1)
        lines.push_back(tr("setting.version_update_repair_bug_label"));
    return true;
}

bool VersionData::decode(const Json& json) {
    JsonFields(json)
        .text("version_id", id)
        .text("version_name", name)
        .text("is_must_update", mustUpdate)
        .text("language_v", language)
        .text("channel_v", channel);
    // Without this object `changes`, `content` and `bubbleText` keep what they held.
    if (const Json details = json["version_content"]; details.isObject()) {
        changes = decodeRecord<VersionContentLog>(details);
        content = details.dump();
        JsonFields(details).text("bubble_txt", bubbleText);
    }
    return true;
}

/*
 * Reads and writes the progress record through one list of keys and fields, which decode and
 * toJson walk with different visitors, so the two can't drift apart.
 */
#include "activity/tutorial/WizardStatus.h"

#include "data/records/JsonFields.h"

using namespace engine;

namespace {

// A field missing from this list is neither read nor sent.
void forEachField(auto& status, auto visit) {
    visit("h_step", status.h_step);
    visit("h_count", status.h_count);
    visit("showfiend", status.showfiend);
    visit("room_step", status.room_step);
    visit("room_count", status.room_count);
    visit("table_group1_step", status.table_group1_step);
    visit("table_group2_step", status.table_group2_step);
    visit("table_group3_step", status.table_group3_step);
    visit("table_count", status.table_count);
    visit("finish", status.finish);
}

} // namespace

bool WizardStatus::decode(const Json& json) {
    JsonFields fields(json);
    forEachField(*this, [&](const char* key, auto& field) { fields.integer(key, field); });
    // Tells only whether the JSON was an object, not whether each field was there.
    return fields.isObject();
}

JsonText WizardStatus::toJson() const {
    JsonText json = JsonText::object();
    // The flags pass as integers, so true goes out as 1.
    forEachField(*this, [&](const char* key, std::int32_t value) { json.add(key, value); });
    return json;
}

void WizardStatus::testReset() {
    h_step = h_count = room_count = table_count = 0;
    // Room list steps start at 10, after the lobby's 0 to 9. The table groups are left alone.
    room_step = 10;
    showfiend = finish = false;
}

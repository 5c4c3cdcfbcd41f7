#pragma once

#include "engine/core/Json.h"

/// Base of the records that the HTTP API answers with. A record is a plain value whose `decode` is one list of
/// `JsonFields`.
struct JsonInterface {
    JsonInterface() = default;
    JsonInterface(const JsonInterface&) = default;
    JsonInterface& operator=(const JsonInterface&) = default;
    virtual ~JsonInterface() = default;

    /// Fills the fields that the value names; the others keep what they held.
    virtual bool decode(const engine::Json& json) = 0;
    /// The client sends no record, so none writes anything.
    virtual bool encode(engine::JsonText&) const { return true; }
};

/// A new record, filled as far as the value allows.
template <std::derived_from<JsonInterface> Record>
Record decodeRecord(const engine::Json& json) {
    Record record;
    record.decode(json);
    return record;
}

/// One record for each item, whatever its shape. Empty for anything but an array.
template <std::derived_from<JsonInterface> Record>
std::vector<Record> decodeRecords(const engine::Json& array) {
    std::vector<Record> records;
    for (const engine::Json& item : array.items())
        records.push_back(decodeRecord<Record>(item));
    return records;
}

/// Like `decodeRecords`, but without the items that fail to decode.
template <std::derived_from<JsonInterface> Record>
std::vector<Record> decodeSoundRecords(const engine::Json& array) {
    std::vector<Record> records;
    for (const engine::Json& item : array.items())
        if (Record record; record.decode(item))
            records.push_back(record);
    return records;
}

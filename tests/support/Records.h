#pragma once

#include "data/records/JsonInterface.h"

#include <gtest/gtest.h>

#include <string_view>

/// The record that a reply's JSON text decodes to. A text that is not JSON fails the test.
template <class Record>
Record decoded(std::string_view text) {
    const engine::Json json = engine::Json::parse(text);
    EXPECT_TRUE(json) << text;
    return decodeRecord<Record>(json);
}

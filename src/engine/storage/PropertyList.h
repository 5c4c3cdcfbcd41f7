#pragma once

#include "engine/core/Json.h"

namespace engine {

/// An XML property list, as JSON values. Absent, and reported, when the asset is missing or damaged.
Json readPropertyList(const std::string& file);

} // namespace engine

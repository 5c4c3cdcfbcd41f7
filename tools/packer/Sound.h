#pragma once

#include "packer/Value.h"

namespace packer {

/// Synthesises a sound's recipe and encodes it as Ogg Vorbis.
std::string makeSound(const Value& recipe);

} // namespace packer

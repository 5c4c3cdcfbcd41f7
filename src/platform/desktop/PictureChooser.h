#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace platform {

using PictureCallback = std::function<void(std::optional<std::filesystem::path>)>;

/// Lets the player walk the folders, from that one, to a PNG or JPEG file. Calls back once, with nothing on a cancel.
void choosePicture(const std::filesystem::path& folder, PictureCallback done, std::size_t page = 0);

/// The user's pictures, or else their home.
std::filesystem::path pictureFolder();

} // namespace platform

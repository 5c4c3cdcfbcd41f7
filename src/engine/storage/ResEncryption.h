#pragma once

#include <string>

namespace engine {

/// The scrambling of packed sheets (".tfiz", ".tfpz") and armatures (".tfjz"). The packer encodes, the game decodes;
/// lengths never change. It deters a casual look and is no protection.
struct ResEncryption {
    /// Bits by which each byte is rotated.
    static constexpr int kRotation = 3;
    /// The rotated length divided by this is the number of byte pairs swapped.
    static constexpr std::size_t kPairDivisor = 4;

    static std::string encodeImg(std::string bytes);
    static std::string decodeImg(std::string bytes);
    static std::string encodePlist(std::string bytes);
    static std::string decodePlist(std::string bytes);
    static std::string encodeJson(std::string bytes) { return encodePlist(std::move(bytes)); }
    static std::string decodeJson(std::string bytes) { return decodePlist(std::move(bytes)); }
};

} // namespace engine

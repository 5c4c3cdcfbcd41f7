#pragma once

#include "app/cipher/BaseTool.h"

/// What precedes the first frame: the server sends a challenge, the client its answer, the server a one-byte verdict.
namespace handshake {

inline constexpr std::size_t kChallengeSize = 8;
inline constexpr std::size_t kAnswerSize = 32;
inline constexpr char kAccepted = 0;

inline std::string answerTo(std::string_view challenge, std::string_view key) {
    return BaseTool::MD5_32(std::string(challenge).append(key));
}

} // namespace handshake

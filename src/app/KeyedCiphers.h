#pragma once

#include <optional>
#include <string>
#include <string_view>

// The ciphers of `BaseTool`, with their keys taken from `Keys`.

/// Under the pass phrase that the API server shares.
std::string QB_Encrypt(std::string_view text);
std::string QB_Decrypt(std::string_view text);

/// Under the default pass phrase.
std::string AES_ecb128_encrypt(std::string_view text);
std::string AES_ecb128_decrypt(std::string_view text);

enum class Base64Mode { Standard, Private };

std::string Base64Encode(std::string_view data, Base64Mode mode);
std::optional<std::string> Base64Decode(std::string_view text, Base64Mode mode);

#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <vector>

// The texts of the configured language, for code that needs nothing more of it than a text or a font name. A change
// to the language's internals (app/Language.h) recompiles only what includes that.

/// Fills the required text of that key with the texts given; see `tr`.
std::string trFilled(const std::string& key, std::initializer_list<std::string> params);

/// The required text of that key, with its placeholders filled: `tr("room.room_min_chips", chips)`.
template <class... Params>
std::string tr(const std::string& key, const Params&... params) {
    return trFilled(key, {fmt::to_string(params)...});
}

/// The texts of a key that holds several.
std::vector<std::string> trList(const std::string& key);

std::string localFont();
std::string localBoldFont();

#pragma once

#include <string>

struct UserBaseInfo;

// The lines about a player's rounds, as every card of a player shows them.
std::string winShareText(const UserBaseInfo& profile);
std::string escapeShareText(const UserBaseInfo& profile);

/// Ends the wait for a save of the profile, and says how it went. Without a text it uses the usual one.
void showSaveOutcome(bool ok, const std::string& text = {});

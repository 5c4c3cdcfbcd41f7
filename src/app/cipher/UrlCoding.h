#pragma once

#include <string>
#include <string_view>

/// The upper-case digit of 0 to 15.
char ToHex(int value);
/// Letters count on from 10; any other character that is no digit is 0.
int FromHex(char digit);

/// The coding of web forms: a space is "+".
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

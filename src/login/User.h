#pragma once

#include <string>

/// Who an attempt logs in as.
struct User {
    static constexpr int kMale = 0;
    static constexpr int kFemale = 1;

    /// 0, `UserBaseInfo::kGuest` or `UserBaseInfo::kFacebook`.
    int loginType = 0;
    std::string account;
    std::string password;
    std::string name;
    int sex = kFemale;
    std::string email;
    /// URL-encoded.
    std::string headUrl;

    /// Keeps the e-mail.
    void reset() { *this = {.email = email}; }
};

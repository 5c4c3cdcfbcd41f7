#pragma once

#include <string>

/// Registers the device for push messages, and tells the API server its id.
class GoogleMsgHelper {
public:
    static void checkRegid();
    static void sendRegID(const std::string& id);
};

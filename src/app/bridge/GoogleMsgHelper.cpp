/*
 * Asks the device to register for push messages; `DeviceCallbacks` later hands the resulting id to
 * `sendRegID` for the API server.
 */
#include "app/bridge/GoogleMsgHelper.h"

#include "app/bridge/DeviceBridge.h"
#include "net/http/HttpRequestHelper.h"

void GoogleMsgHelper::checkRegid() {
    checkGoogleMsgRegid();
}

void GoogleMsgHelper::sendRegID(const std::string& id) {
    sendApiRequest(
        HttpRequestHelper::makeHttpRequestApiS("google_msg_reg", "Push", "saveUserRegs", {{"registration", id}}));
}

/*
 * Sends a query or a claim for the box through one shared busy flag, and turns either reply into
 * the same Data variant.
 */
#include "activity/rewards/CountBoxAward.h"

#include "engine/core/Shared.h"
#include "net/http/HttpRequestHelper.h"

bool CountBoxAward::isBusy() {
    return engine::shared<CountBoxAward>().m_busy;
}

void CountBoxAward::AccessBoxAwardInfo(BoxAwardAccessType type, Callback callback) {
    if (std::exchange(engine::shared<CountBoxAward>().m_busy, true))
        return;
    // The flag drops before the callback runs, so the callback may start the next request itself.
    auto finish = [callback = std::move(callback)](int code, Data data) {
        engine::shared<CountBoxAward>().m_busy = false;
        if (callback)
            callback(code, data);
    };
    if (type == Query)
        HttpRequestHelper::requestBoxAwardInfo(
            [finish](int code, const CountBoxAwardInfo* box) { finish(code, box ? Data(*box) : Data()); });
    else
        HttpRequestHelper::ActiveBoxAward(
            [finish](int code, const std::int64_t* chips) { finish(code, chips ? Data(*chips) : Data()); });
}

#include "data/PropConsumer.h"

#include "net/http/HttpRequestHelper.h"

using namespace engine;

void PropConsumer::consume(const PropData& prop, Callback callback) {
    const JsonText param = JsonText::object({{"prop_id", prop.cardId}, {"prop_type", prop.cardType}});
    http().send(HttpRequestHelper::makeHttpJsonRequest("flushInteractCount", "get_quick_change_room.php", param),
                [callback = std::move(callback)](const HttpResponse& response) {
                    if (!callback)
                        return;
                    const std::string text = HttpRequestHelper::parseResponseJsonStr(response);
                    const int code = HttpRequestHelper::parseRetcodeFromJsonStr(text);
                    const Json props = HttpRequestHelper::parseBodyFromJsonStr(text);
                    if (code == 0 && props.isArray())
                        callback(0, decodeRecords<PropData>(props));
                    else
                        callback(code != 0 ? code : -1, {});
                });
}

/*
 * Sends calls to the server's API and gives each reply back in decoded form. The three call
 * functions differ only in how they build the request; all end in `sendApiRequest`, which turns
 * the raw response into an `HttpResponseData` before the caller's callback sees it.
 */
#include "net/http/Api.h"

#include "app/ConfigHelpMgr.h"
#include "app/StringUtils.h"
#include "net/http/HttpRequestHelper.h"

using namespace engine;

std::int32_t HttpResponseData::number() const {
    return convertStrToInt(success);
}

void callApi(std::string tag, std::string_view module, std::string_view action, const ApiParam& param,
             ApiCallback callback) {
    sendApiRequest(HttpRequestHelper::makeHttpRequestApi(std::move(tag), module, action, param), std::move(callback));
}

void callPaymentApi(std::string tag, std::string_view method, std::string_view area, const ApiParam& param,
                    ApiCallback callback) {
    sendApiRequest(HttpRequestHelper::makePaymentHttpRequestApi(std::move(tag), method, area, param),
                   std::move(callback));
}

void callDiagnosticsApi(std::string tag, std::string_view module, std::string_view action, const ApiParam& param,
                        ApiCallback callback) {
    HttpRequest request = HttpRequestHelper::makeHttpRequestApi(std::move(tag), module, action, param,
                                                                ConfigHelpMgr::getInstance().get_php_domain_slave());
    request.ordered = false;
    sendApiRequest(std::move(request), std::move(callback));
}

void sendApiRequest(HttpRequest request, ApiCallback callback) {
    http().send(std::move(request), [callback = std::move(callback)](const HttpResponse& response) {
        // Without a callback the reply is not even parsed. The test is needed because calling an
        // empty `std::function` throws `std::bad_function_call`.
        if (callback)
            callback(HttpRequestHelper::parseApiResponseData(response));
    });
}

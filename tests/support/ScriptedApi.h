#pragma once

#include "engine/core/Timers.h"
#include "engine/http/HttpClient.h"

#include <string>
#include <vector>

/// Stands in for the API's server while it lives: keeps the requests, and answers each with the reply last set.
class ScriptedApi {
public:
    ScriptedApi() {
        engine::http().setResponder([this](const engine::HttpRequest& request) {
            requests.push_back(request);
            return response;
        });
    }
    ~ScriptedApi() { engine::http().setResponder({}); }

    /// `success` is JSON text.
    void answer(int flag, const std::string& success) {
        response = {200, "{\"flag\":" + std::to_string(flag) + ",\"success\":" + success + "}"};
    }

    /// Delivers the replies that are due, and those of the calls that they lead to.
    static void deliver() {
        while (engine::http().isBusy())
            engine::scheduler().runPosted();
    }

    /// The last request as "module.action param".
    std::string lastCall() const {
        if (requests.empty())
            return {};
        const engine::HttpRequest& request = requests.back();
        std::string call = request.url.substr(request.url.find("?m=") + 3);
        call.replace(call.find("&a="), 3, ".");
        const std::size_t param = request.body.find("\"param\":");
        if (param != std::string::npos)
            call += ' ' + request.body.substr(param + 8, request.body.size() - param - 9);
        return call;
    }

    std::vector<engine::HttpRequest> requests;
    engine::HttpResponse response;
};

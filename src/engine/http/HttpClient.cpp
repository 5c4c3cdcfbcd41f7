#include "engine/http/HttpClient.h"

#include "engine/core/Clock.h"
#include "engine/core/Timers.h"
#include "engine/http/HttpWorker.h"

#include <algorithm>
#include <cctype>

namespace engine {

HttpClient::HttpClient() {
    // Made first, so that they outlive the thread.
    scheduler();
    engine::clock();
}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion) {
    const std::uint64_t id = ++m_lastId;
    m_completions->emplace(id, std::move(completion));
    auto deliver = [id, waiting = std::weak_ptr(m_completions)](HttpResponse response) {
        runOnMainThread([id, waiting, response = std::move(response)] {
            if (const auto completions = waiting.lock())
                if (const Completion completion = std::move(completions->extract(id).mapped()))
                    completion(response);
        });
    };
    if (m_responder)
        return deliver(m_responder(request));
    if (!m_worker)
        m_worker = std::make_unique<HttpWorker>();
    m_worker->add({std::move(request), m_connectTimeout, m_readTimeout, std::move(deliver)});
}

void HttpClient::setTimeouts(double connect, double read) {
    m_connectTimeout = connect;
    m_readTimeout = read;
}

bool isWebAddress(std::string_view url) {
    const auto startsWith = [&](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    return startsWith("http://") || startsWith("https://");
}

} // namespace engine

/*
 * Sends requests through a worker, or a responder if one is set, and brings the answers back to
 * the main thread. `send` files the completion under a new id and hands on only that id and a weak
 * pointer to the map; the posted task uses them to find the completion. Destroying the client
 * drops the map, so late answers find nothing.
 */
#include "engine/http/HttpClient.h"

#include "engine/core/Clock.h"
#include "engine/core/Timers.h"
#include "engine/http/HttpWorker.h"

#include <curl/curl.h>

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
        // A shorter address gives a shorter piece, which compares unequal.
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    return startsWith("http://") || startsWith("https://");
}

std::string webOrigin(const std::string& url) {
    // The parser that the transfer itself uses, so that the origin is the server that it would reach.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // `c_str()` ends at the first zero byte, so curl would judge only part of a text that contains
    // one.
    if (!isWebAddress(url) || url.find('\0') != std::string::npos || !parsed ||
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {};
    const auto part = [&](CURLUPart which, unsigned flags) {
        char* text = nullptr;
        std::string value;
        if (curl_url_get(parsed.get(), which, &text, flags) == CURLUE_OK)
            value = text;
        // Curl allocates the text; freeing null, after a failure, does nothing.
        curl_free(text);
        return value;
    };
    const std::string host = part(CURLUPART_HOST, 0);
    if (host.empty())
        return {};
    std::string origin = part(CURLUPART_SCHEME, 0) + "://" + host + ':' + part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    std::ranges::transform(origin, origin.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return origin;
}

} // namespace engine

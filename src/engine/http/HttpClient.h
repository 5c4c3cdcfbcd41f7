#pragma once

#include "engine/core/Shared.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Sent as a web form unless a header gives another content type.
    std::string body;
    /// Each as "Name:value".
    std::vector<std::string> headers;
    /// A label for the sender's own use.
    std::string tag;
    /// Ordered requests are sent and completed one after another. Switch it off for pictures and diagnostics, which
    /// then neither wait nor hold anything up.
    bool ordered = true;
    /// A longer answer counts as no answer.
    std::size_t maxBodyBytes = 8 << 20;
    /// Whether a redirect is followed, with GET and never from https down to http. Off, a redirect is the answer:
    /// the calls of an API carry their credentials in the body, which must go to no other address.
    bool followsRedirects = false;
};

struct HttpResponse {
    static constexpr int kNoAnswer = -1;

    int status = kNoAnswer;
    std::string body;

    bool succeeded() const { return status >= 200 && status < 300; }
};

class HttpWorker;

/// Speaks http and https, on a thread of its own. Main thread only.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    HttpClient();
    /// Drops what is under way, completions included.
    ~HttpClient();

    /// The completion is called exactly once, later, on the main thread.
    void send(HttpRequest request, Completion completion = {});
    /// Whether a completion is still to come.
    bool isBusy() const { return !m_completions->empty(); }

    /// Seconds on the engine's clock: to connect, and then for the whole of the transfer, redirects included. A
    /// transfer that has not ended by then has no answer.
    void setTimeouts(double connect, double read);
    /// For tests: from now on the responder answers in place of the network. Completions still come later.
    void setResponder(Responder responder) { m_responder = std::move(responder); }

private:
    /// These may hold counted objects, so they never leave the main thread.
    using Completions = std::map<std::uint64_t, Completion>;

    std::shared_ptr<Completions> m_completions = std::make_shared<Completions>();
    std::uint64_t m_lastId = 0;
    double m_connectTimeout = 30;
    double m_readTimeout = 30;
    Responder m_responder;
    std::unique_ptr<HttpWorker> m_worker; // started by the first request
};

inline HttpClient& http() {
    return shared<HttpClient>();
}

/// Whether the address starts with "http://" or "https://".
bool isWebAddress(std::string_view url);
/// Where a web address leads, as "scheme://host:port" in lower case with the port always written; empty for any
/// other address. Two addresses with the same origin reach the same server.
std::string webOrigin(const std::string& url);

} // namespace engine

/*
 * Runs HTTP requests on a thread of its own through curl's multi interface. add() queues a job
 * under the mutex and wakes the thread; serve() turns waiting jobs into transfers, lets curl move
 * their bytes, and hands over those that ended or ran out of time. The transfers and their curl
 * handles belong to that thread until the destructor has joined it, so the mutex guards just the
 * queue. Responses are delivered with the mutex free, so a handler may add further jobs.
 */
#include "engine/http/HttpWorker.h"

#include "engine/core/Clock.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kMostUnorderedTransfers = 8;
constexpr long kMostRedirects = 5;
constexpr int kTimeoutCheckMilliseconds = 50;
constexpr int kIdleMilliseconds = 60'000;

bool isOnThisMachine(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

// The scheme is matched in any case. The size is checked first because a string_view need not end
// in a zero.
bool isSecure(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() >= kScheme.size() && strncasecmp(url.data(), kScheme.data(), kScheme.size()) == 0;
}

} // namespace

// Curl keeps this object's address for its callbacks and reads the request body and the headers
// from here without copying them. A transfer must therefore stay where it was built, which
// std::list ensures.
class HttpWorker::Transfer {
public:
    Transfer(HttpJob job, CURLM* multi) : m_job(std::move(job)), m_multi(multi) {
        const HttpRequest& request = m_job.request;
        // A zero byte would cut the address short in c_str(), and curl would ask for another
        // address than the one checked. A transfer that ends here is still delivered, with a
        // default response.
        m_ended = !m_easy || !isWebAddress(request.url) || request.url.find('\0') != std::string::npos;
        if (m_ended)
            return;
        setAddress(request.url);
        setContent(request);
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise ending a transfer waits for a name look-up that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &onBody);
        set(CURLOPT_PREREQDATA, this);
        set(CURLOPT_PREREQFUNCTION, &onConnected);
        // This limit covers the name look-up and the first connection; onConnected() then replaces
        // it.
        m_deadline = engine::clock().now() + m_job.connectTimeout;
        m_ended = curl_multi_add_handle(m_multi, m_easy) != CURLM_OK;
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle leaves the multi handle before it is freed, and the header list goes last
        // because the handle points to it.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    static Transfer& of(CURL* easy) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *transfer;
    }

    bool isOrdered() const { return m_job.request.ordered; }

    /// Ends the transfer, or follows its redirect.
    void end(CURLcode result) {
        // follow() resets this once the next request has started. After an error or a refused
        // redirect, m_response keeps its default value.
        m_ended = true;
        if (result != CURLE_OK)
            return;
        const char* next = info<const char*>(CURLINFO_REDIRECT_URL);
        if (!m_job.request.followsRedirects || !next) {
            m_response = {static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)), std::move(m_body)};
            return;
        }
        // Both addresses are copied, since curl owns the strings and follow() changes the handle.
        // Five redirects are followed; a sixth ends the transfer.
        const std::string from = info<const char*>(CURLINFO_EFFECTIVE_URL);
        if (std::string to = next; ++m_redirects <= kMostRedirects && mayRedirect(from, to))
            follow(to);
    }

    /// Hands the response over once the transfer has ended or timed out, and says so.
    bool deliverIfOver() {
        if (!m_ended && engine::clock().now() <= m_deadline)
            return false;
        m_job.deliver(std::move(m_response));
        return true;
    }

private:
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(m_easy, option, value);
    }

    template <class T>
    T info(CURLINFO which) const {
        T value{};
        curl_easy_getinfo(m_easy, which, &value);
        return value;
    }

    // A redirect may lead from http to https but not back.
    static bool mayRedirect(std::string_view from, std::string_view to) {
        return isWebAddress(to) && !(isSecure(from) && !isSecure(to));
    }

    void setAddress(const std::string& url) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        if (isOnThisMachine(url))
            set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }

    void setContent(const HttpRequest& request) {
        if (request.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        }
        // An empty "Expect" saves a round trip before a large body.
        m_headers = curl_slist_append(nullptr, "Expect:");
        for (const std::string& header : request.headers)
            m_headers = curl_slist_append(m_headers, header.c_str());
        set(CURLOPT_HTTPHEADER, m_headers);
    }

    /// Asks the next address with GET, as browsers do, so that no body goes to it.
    void follow(const std::string& url) {
        // A finished handle still belongs to the multi handle, which refuses to add it a second
        // time, so it is removed first. The body of the redirect itself is dropped.
        curl_multi_remove_handle(m_multi, m_easy);
        m_body.clear();
        set(CURLOPT_HTTPGET, 1L);
        setAddress(url);
        m_ended = curl_multi_add_handle(m_multi, m_easy) != CURLM_OK;
    }

    /// From the first connection on, the transfer has the read time-out for all the rest: a server that sends a byte
    /// now and then must not hold up the calls behind it.
    static int onConnected(void* self, char*, char*, int, int) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (!std::exchange(transfer.m_connected, true))
            transfer.m_deadline = engine::clock().now() + transfer.m_job.readTimeout;
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl fail the transfer, so a body over the limit
        // gives a default response, not a cut one. A body of exactly maxBodyBytes passes.
        if (transfer.m_body.size() + count > transfer.m_job.request.maxBodyBytes)
            return CURL_WRITEFUNC_ERROR;
        transfer.m_body.append(bytes, count);
        return count;
    }

    HttpJob m_job;
    CURLM* m_multi;
    CURL* m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
    std::string m_body;
    HttpResponse m_response;
    double m_deadline = 0;
    long m_redirects = 0;
    bool m_connected = false;
    bool m_ended = false;
};

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    m_thread = std::thread([this] { serve(); });
}

HttpWorker::~HttpWorker() {
    // The flag is set before the wake-up, so that the woken loop sees it. The transfers go before
    // the multi handle because their destructors still use it. Jobs not finished by now are
    // dropped without a delivery.
    m_stopping = true;
    curl_multi_wakeup(m_multi);
    m_thread.join();
    m_transfers.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void HttpWorker::add(HttpJob job) {
    std::lock_guard lock(m_mutex);
    m_waiting.push_back(std::move(job));
    curl_multi_wakeup(m_multi);
}

void HttpWorker::serve() {
    while (!m_stopping) {
        startWaitingJobs();
        int running = 0;
        curl_multi_perform(m_multi, &running);
        // After a delivery the loop goes round at once, as a waiting job may now have room.
        // Otherwise it sleeps until traffic or a wake-up, but no more than 50 ms while transfers
        // run: curl doesn't know the deadlines that deliverIfOver() checks.
        if (!finishTransfers())
            curl_multi_poll(m_multi, nullptr, 0, running > 0 ? kTimeoutCheckMilliseconds : kIdleMilliseconds, nullptr);
    }
}

void HttpWorker::startWaitingJobs() {
    std::lock_guard lock(m_mutex);
    // A job without room is passed over, not waited for: while one ordered transfer runs, an
    // unordered job behind a second ordered one can start. Going from front to back keeps the
    // ordered jobs in their order.
    for (auto job = m_waiting.begin(); job != m_waiting.end();) {
        if (hasRoomFor(job->request)) {
            m_transfers.emplace_back(std::move(*job), m_multi);
            job = m_waiting.erase(job);
        } else {
            ++job;
        }
    }
}

bool HttpWorker::hasRoomFor(const HttpRequest& request) const {
    const auto alike = std::ranges::count(m_transfers, request.ordered, &Transfer::isOrdered);
    return alike < (request.ordered ? 1 : kMostUnorderedTransfers);
}

bool HttpWorker::finishTransfers() {
    int left = 0;
    // The result is passed by value because end() may remove the handle, after which curl's
    // message is no longer valid.
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &left))
        if (message->msg == CURLMSG_DONE)
            Transfer::of(message->easy_handle).end(message->data.result);
    return m_transfers.remove_if([](Transfer& transfer) { return transfer.deliverIfOver(); }) > 0;
}

} // namespace engine

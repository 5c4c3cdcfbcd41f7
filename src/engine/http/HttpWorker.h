#pragma once

#include "engine/http/HttpClient.h"

#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace engine {

struct HttpJob {
    HttpRequest request;
    double connectTimeout = 0;
    double readTimeout = 0;
    /// Called on the worker's thread.
    std::function<void(HttpResponse)> deliver;
};

/// The thread behind `HttpClient`: it runs one ordered transfer at a time, and a few others beside it.
class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();

    void add(HttpJob job);

private:
    class Transfer;

    void serve();
    void startWaitingJobs();
    bool hasRoomFor(const HttpRequest& request) const;
    /// Returns whether any transfer ended.
    bool finishTransfers();

    void* m_multi;
    std::list<Transfer> m_transfers; // the worker's thread only
    std::mutex m_mutex;
    std::deque<HttpJob> m_waiting;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

} // namespace engine

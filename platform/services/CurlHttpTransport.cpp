/*
 * Sends form posts over libcurl from a worker thread. Post queues a request and wakes the worker;
 * Run alone sets up the transfers, drives them and turns each outcome into a response, which is
 * queued for the main thread. Each Request has one owner at a time, passing from the queue to the
 * worker's map and then to the finishing step. A counter of unsettled requests backs
 * WaitUntilIdle, and a shared flag mutes callbacks once the transport is gone.
 */
#include "platform/services/CurlHttpTransport.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

#include "platform/services/MainThreadDelivery.h"
#include "platform/services/NumberCast.h"

namespace lp {

// Holds what libcurl only points to: the body and the header list are not copied, so they must
// live as long as the transfer. The easy handle must be out of the multi handle before this is
// destroyed, and is freed before the list it uses.
struct CurlHttpTransport::Request {
    std::string url;
    std::string body;
    HttpCallback done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    size_t maxBody = 0;
    bool overflow = false;

    ~Request() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<CurlHttpTransport::Request*>(user);
    const size_t bytes = size * count;
    // A body of exactly maxBody still fits. With a limit of 10 and 8 bytes held, a chunk of 3
    // aborts, and none of that chunk is stored.
    if (request->received.size() + bytes > request->maxBody) {
        request->overflow = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    request->received.append(data, bytes);
    return bytes;
}

// Judges the transfer only; an answer with an error status is still CURLE_OK here and is sorted
// out in Run.
HttpResult ResultOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpResult::Success;
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_PARTIAL_FILE:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_OUT_OF_MEMORY:
            return HttpResult::DataProcessingError;
        default:
            // No route, refused, name look-up, time-out, TLS failures, malformed URL.
            return HttpResult::ConnectionError;
    }
}

void GlobalInit() {
    // The library's set-up is for the whole process, so several transports share one call.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpTransport::CurlHttpTransport() : CurlHttpTransport(Options{}) {}

CurlHttpTransport::CurlHttpTransport(Options options) : options_(options) {
    GlobalInit();
    multi_ = curl_multi_init();
    // Started last, since Run uses the multi handle at once.
    worker_ = std::thread([this] { Run(); });
}

CurlHttpTransport::~CurlHttpTransport() {
    *alive_ = false;
    // The flag is set before the wake-up, so the worker leaves its poll and sees it. The multi
    // handle is freed only after the join, when the worker can no longer touch it.
    stopping_ = true;
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpTransport::Post(const std::string& url, const Form& form, HttpCallback done) {
    auto request = std::make_unique<Request>();
    request->url = url;
    request->body = form.Encode();
    request->done = std::move(done);
    request->maxBody = options_.maxBodyBytes;
    {
        std::lock_guard lock(idleMutex_);
        // Counted before it is queued. The other way round, the worker could settle the request
        // first and take the counter below zero.
        ++pending_;
    }
    {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(request));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttpTransport::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Request>> running;
    const long timeoutMs = SaturatedTrunc<long>(options_.timeoutSeconds * 1000.0);

    // The answer is queued before the request stops counting as in flight, so whoever waits for
    // the transport to be idle finds the answer waiting on the next frame.
    auto finish = [&](std::unique_ptr<Request> request, HttpResponse response) {
        if (request->done) {
            DeliverOnMainThread(
                [done = std::move(request->done), response = std::move(response), alive = alive_]() mutable {
                    if (*alive) done(std::move(response));
                });
        }
        Settled(1);
    };

    while (!stopping_) {
        std::deque<std::unique_ptr<Request>> fresh;
        {
            std::lock_guard lock(mutex_);
            // Taking the whole queue in one swap keeps the lock short, so Post does not wait while
            // transfers are set up.
            fresh.swap(queued_);
        }
        for (auto& request : fresh) {
            CURL* easy = curl_easy_init();
            if (!easy) {
                finish(std::move(request), {HttpResult::ConnectionError, 0, {}});
                continue;
            }
            request->easy = easy;
            request->headers =
                curl_slist_append(nullptr, (std::string("Content-Type: ") + kContentType).c_str());
            // A header with no value removes the one libcurl may add itself, which would hold back
            // a larger body until the server agrees to it.
            request->headers = curl_slist_append(request->headers, "Expect:");
            curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request->body.size()));
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headers);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
            // Keeps libcurl from using signals for time-outs, which do not mix with several
            // threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            // A redirect is not followed: it would post the form (uid, password) to whatever host
            // the answer names.
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "lifepath/1.0");
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
            curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
            if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
                finish(std::move(request), {HttpResult::ConnectionError, 0, {}});
                continue;
            }
            // Only ownership moves, the Request stays where it is, so the raw pointers given to
            // libcurl above remain valid.
            running.emplace(easy, std::move(request));
        }

        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Code and handle are copied out first: removing the handle makes the message invalid.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, easy);
            auto it = running.find(easy);
            if (it == running.end()) continue;
            std::unique_ptr<Request> request = std::move(it->second);
            running.erase(it);

            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            HttpResponse response;
            response.httpStatus = status;
            // The overflow flag goes first, so a body over the limit is reported as such whatever
            // code the abort produced.
            response.result = request->overflow ? HttpResult::DataProcessingError : ResultOf(code);
            // The body of an error status or of a redirect is dropped; the game's server answers
            // every request itself, with 200.
            if (response.result == HttpResult::Success && (status < 200 || status >= 300)) {
                response.result = HttpResult::ProtocolError;
            }
            if (response.result == HttpResult::Success) response.body = std::move(request->received);
            finish(std::move(request), std::move(response));
        }
        // Sleeps until there is traffic, a wake-up from Post or the destructor, or the time limit,
        // which is shorter while transfers run.
        curl_multi_poll(multi, nullptr, 0, running.empty() ? 1000 : 50, nullptr);
    }

    for (auto& [easy, request] : running) curl_multi_remove_handle(multi, easy);
    running.clear();
    // Settles requests still queued as well as running ones, so anyone waiting for idle is
    // released.
    Settled(pending_.load());
}

void CurlHttpTransport::Settled(int requests) {
    {
        // The counter is atomic, yet it is changed under the mutex: otherwise the change and its
        // notice could fall between a waiter's test and its sleep, and be missed.
        std::lock_guard lock(idleMutex_);
        pending_ -= requests;
    }
    idle_.notify_all();
}

bool CurlHttpTransport::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(idleMutex_);
    // False means the deadline passed with requests still open. True means the answers are queued,
    // not that their callbacks have run.
    return idle_.wait_until(lock, deadline, [this] { return pending_.load() == 0; });
}

}  // namespace lp

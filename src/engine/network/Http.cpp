/*
 * Runs HTTPS transfers on a worker thread and hands their results to the main thread. A transfer's
 * constructor sets up a curl handle and passes its Wire to the Client, whose Run drives it and
 * fills in body, status and error before setting ended. Only then does the main thread take them,
 * in Collect, which Http::Update calls. The running set holds the transfers that still own a wire.
 * Http::Open must come before the first transfer.
 */
#include "engine/network/Http.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/x509_vfy.h>

#include "engine/network/HttpTransfer.h"
#include "engine/time/Job.h"

namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 20;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 100;

using Wire = HttpTransfer::Wire;
using WirePtr = std::shared_ptr<Wire>;

size_t Append(const char* data, size_t /*itemSize*/, size_t count, void* context) {
    Wire& wire = *static_cast<Wire*>(context);
    // The body never exceeds the limit, so the subtraction cannot wrap: with a limit of 100 and 90
    // held, 10 bytes fit and 11 do not. Returning less than was offered makes curl fail the
    // transfer.
    if (count > wire.sizeLimit - wire.body.size()) return 0;
    wire.body.insert(wire.body.end(), data, data + count);
    wire.received.store(wire.body.size(), std::memory_order_relaxed);
    return count;
}

// An answer outside 200 to 299 is a failure even when curl succeeded; an empty string means
// success.
std::string FailureOf(CURLcode result, long status) {
    if (result != CURLE_OK) return curl_easy_strerror(result);
    return status >= 200 && status < 300 ? "" : fmt::format("HTTP status {}", status);
}

// A certificate that is not valid yet, or no longer, most often means that this computer's clock is wrong.
bool FailedOnDates(CURL* handle, CURLcode result) {
    long verified = X509_V_OK;
    if (result != CURLE_PEER_FAILED_VERIFICATION ||
        curl_easy_getinfo(handle, CURLINFO_SSL_VERIFYRESULT, &verified) != CURLE_OK) {
        return false;
    }
    return verified == X509_V_ERR_CERT_NOT_YET_VALID || verified == X509_V_ERR_CERT_HAS_EXPIRED;
}

// Moves the transfers on, on a thread of its own: only that thread calls curl's multi interface, but for the wake-up.
class Client {
public:
    Client() : multi(curl_multi_init()) {
        if (!multi) throw std::bad_alloc();
        worker = std::thread([this] { Run(); });
    }

    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The worker is joined before the multi handle is freed, as Run still uses it to release what
    // is active.
    ~Client() {
        Hand([&] { stopping = true; });
        worker.join();
        curl_multi_cleanup(multi);
    }

    void Start(WirePtr wire) {
        Hand([&] { starting.push_back(std::move(wire)); });
    }

    void Cancel(WirePtr wire) {
        Hand([&] { cancelled.push_back(std::move(wire)); });
    }

    void WaitUntil(const std::function<bool()>& condition) {
        std::unique_lock lock(mutex);
        ended.wait(lock, condition);
    }

private:
    void Hand(const std::function<void()>& change) {
        {
            const std::lock_guard lock(mutex);
            change();
        }
        // A wake-up sent while the worker is not polling makes its next poll return at once, so
        // the change need not wait for the timeout.
        curl_multi_wakeup(multi);
    }

    void Run() {
        std::map<CURL*, WirePtr> active;
        while (true) {
            std::vector<WirePtr> toStart;
            std::vector<WirePtr> toCancel;
            {
                const std::lock_guard lock(mutex);
                if (stopping) break;
                std::swap(toStart, starting);
                std::swap(toCancel, cancelled);
            }
            // Starts go before cancels: a transfer started and cancelled between two rounds must
            // be in active to be found and released.
            for (WirePtr& wire : toStart) {
                curl_multi_add_handle(multi, wire->handle);
                active.emplace(wire->handle, std::move(wire));
            }
            for (const WirePtr& wire : toCancel) {
                // A transfer that ended by itself has left active and its handle is null, so a
                // late cancel does nothing.
                if (active.erase(wire->handle) > 0) Release(*wire);
            }
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                if (message->msg != CURLMSG_DONE) continue;
                const auto found = active.find(message->easy_handle);
                // Keeps the Wire alive once active lets it go, even if End has dropped the main
                // thread's reference.
                const WirePtr wire = std::move(found->second);
                active.erase(found);
                // The message and the handle's details do not outlive Release, so they are read
                // first.
                curl_easy_getinfo(wire->handle, CURLINFO_RESPONSE_CODE, &wire->status);
                wire->error = FailureOf(message->data.result, wire->status);
                wire->failedOnDates = FailedOnDates(wire->handle, message->data.result);
                Release(*wire);
                {
                    // Set under the mutex, so that a waiter cannot find it unset and then miss the
                    // notification before it sleeps. The release order publishes the fields
                    // written above.
                    const std::lock_guard lock(mutex);
                    wire->ended.store(true, std::memory_order_release);
                }
                ended.notify_all();
            }
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        for (const auto& [handle, wire] : active) Release(*wire);
        // These were never added to the multi handle, so they only need freeing.
        for (const WirePtr& wire : starting) curl_easy_cleanup(wire->handle);
    }

    void Release(Wire& wire) {
        curl_multi_remove_handle(multi, wire.handle);
        curl_easy_cleanup(wire.handle);
        wire.handle = nullptr;
    }

    CURLM* multi;
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<WirePtr> starting;
    std::vector<WirePtr> cancelled;
    bool stopping = false;
    std::thread worker;  // last, so that it starts once the rest is made
};

// The main thread's.
std::unique_ptr<Client> client;
std::string authority;
std::set<HttpTransfer*> running;

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url, size_t sizeLimit) {
    if (!client) throw std::logic_error("The HTTP client is not open");
    CURL* handle = curl_easy_init();
    if (!handle) throw std::bad_alloc();
    wire = std::make_shared<Wire>();
    wire->handle = handle;
    wire->sizeLimit = sizeLimit;

    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Less than one byte a second for 20 seconds counts as a stall and fails the transfer.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    // A bare pointer: the Client's shared pointer keeps the Wire alive for as long as curl may
    // write to it.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, wire.get());
    if (!authority.empty()) {
        curl_blob certificate{authority.data(), authority.size(), CURL_BLOB_COPY};
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &certificate);
    }

    running.insert(this);
    client->Start(wire);
}

void HttpTransfer::Collect() {
    if (!wire || !wire->ended.load(std::memory_order_acquire)) return;
    body = std::move(wire->body);
    status = wire->status;
    error = std::move(wire->error);
    failedOnDates = wire->failedOnDates;
    wire.reset();
    running.erase(this);
}

// Does nothing once the result was collected. Otherwise the worker may still hold the Wire, but
// what it writes there no longer reaches this transfer.
void HttpTransfer::End(const std::string& failure) {
    if (!wire) return;
    if (!wire->ended.load(std::memory_order_acquire)) client->Cancel(wire);
    wire.reset();
    running.erase(this);
    error = failure;
}

void Http::Open(const std::string& trustedAuthority) {
    Close();
    // Runs once in the process; a failure is remembered and thrown again by later calls.
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) throw std::runtime_error(curl_easy_strerror(setUp));
    authority = trustedAuthority;
    client = std::make_unique<Client>();
}

void Http::Close() {
    while (!running.empty()) (*running.begin())->End("aborted");
    client.reset();
}

void Http::Update() {
    // Goes through a copy, because Collect erases from running.
    for (HttpTransfer* transfer : std::vector(running.begin(), running.end())) transfer->Collect();
    if (!running.empty()) Time::WantFrames();  // so that a transfer's end is taken in the frame after it
}

void Http::FinishTransfers() {
    if (running.empty()) return;
    const auto start = std::chrono::steady_clock::now();
    client->WaitUntil([] {
        return std::ranges::all_of(running, [](const HttpTransfer* transfer) { return transfer->wire->ended.load(); });
    });
    JobWaits::Add(std::chrono::steady_clock::now() - start);
    // The wait only sees that the transfers ended; this takes their results.
    Update();
}

// Percent-encodes all but letters, digits and a few marks such as the hyphen: "a b&c" becomes
// "a%20b%26c".
std::string Http::Escape(std::string_view text) {
    if (text.empty()) return {};  // curl would take a length of 0 for "up to the terminator"
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) throw std::bad_alloc();
    std::string result = escaped;
    curl_free(escaped);
    return result;
}

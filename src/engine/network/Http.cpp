#include "engine/network/Http.h"

#include <map>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/network/HttpTransfer.h"

namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 20;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 100;

CURLM* client = nullptr;
std::string authority;
std::map<CURL*, HttpTransfer*> running;

size_t Append(const char* data, size_t /*itemSize*/, size_t count, void* context) {
    auto& transfer = *static_cast<HttpTransfer*>(context);
    if (count > transfer.sizeLimit - transfer.body.size()) return 0;
    transfer.body.insert(transfer.body.end(), data, data + count);
    return count;
}

std::string FailureOf(CURLcode result, long status) {
    if (result != CURLE_OK) return curl_easy_strerror(result);
    return status >= 200 && status < 300 ? "" : fmt::format("HTTP status {}", status);
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url, size_t sizeLimit) : sizeLimit(sizeLimit) {
    if (!client) throw std::logic_error("The HTTP client is not open");
    handle = curl_easy_init();
    if (!handle) throw std::bad_alloc();

    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (!authority.empty()) {
        curl_blob certificate{authority.data(), authority.size(), CURL_BLOB_COPY};
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &certificate);
    }

    curl_multi_add_handle(client, handle);
    running[handle] = this;
}

void HttpTransfer::End(const std::string& failure) {
    if (!handle) return;
    running.erase(handle);
    curl_multi_remove_handle(client, handle);
    curl_easy_cleanup(handle);
    handle = nullptr;
    error = failure;
}

void Http::Open(const std::string& trustedAuthority) {
    Close();
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) throw std::runtime_error(curl_easy_strerror(setUp));
    client = curl_multi_init();
    authority = trustedAuthority;
}

void Http::Close() {
    while (!running.empty()) running.begin()->second->End("aborted");
    if (client) curl_multi_cleanup(std::exchange(client, nullptr));
}

void Http::Update() {
    if (running.empty()) return;
    int count = 0;
    curl_multi_perform(client, &count);
    while (const CURLMsg* message = curl_multi_info_read(client, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer& transfer = *running.at(message->easy_handle);
        curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &transfer.status);
        transfer.End(FailureOf(message->data.result, transfer.status));
    }
}

void Http::FinishTransfers() {
    for (Update(); !running.empty(); Update()) curl_multi_poll(client, nullptr, 0, kPollMilliseconds, nullptr);
}

std::string Http::Escape(std::string_view text) {
    if (text.empty()) return {};  // curl would take a length of 0 for "up to the terminator"
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) throw std::bad_alloc();
    std::string result = escaped;
    curl_free(escaped);
    return result;
}

/*
 * Passes each call on to the HttpTransfer that the request owns; a wire that is still set means
 * that the transfer runs, and its outcome is read from the transfer's own fields.
 */
#include "engine/network/HttpRequest.h"

#include "engine/network/HttpTransfer.h"

HttpRequest::HttpRequest(const std::string& url, size_t sizeLimit)
    : transfer(std::make_unique<HttpTransfer>(url, sizeLimit)) {}

// Defaulted here because unique_ptr needs the complete HttpTransfer to delete it.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

void HttpRequest::Abort() {
    transfer->End("aborted");
}

bool HttpRequest::IsDone() const {
    return !transfer->wire;
}

bool HttpRequest::Succeeded() const {
    return IsDone() && transfer->error.empty();
}

int HttpRequest::Status() const {
    return static_cast<int>(transfer->status);
}

const std::string& HttpRequest::Error() const {
    return transfer->error;
}

bool HttpRequest::FailedOnCertificateDates() const {
    return IsDone() && transfer->failedOnDates;
}

size_t HttpRequest::BytesReceived() const {
    // The atomic counter is readable while the worker runs. Relaxed order is enough, as no other
    // data is read on the strength of it.
    return transfer->wire ? transfer->wire->received.load(std::memory_order_relaxed) : transfer->body.size();
}

const Bytes& HttpRequest::Body() const {
    return transfer->body;
}

Bytes HttpRequest::TakeBody() {
    return std::move(transfer->body);
}

std::string HttpRequest::Text() const {
    return {transfer->body.begin(), transfer->body.end()};
}

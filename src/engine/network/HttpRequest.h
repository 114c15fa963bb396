// One GET into memory. It starts when it is made, never ends in the same frame, and is aborted when destroyed:
//
//     HttpRequest request(url);
//     while (!request.IsDone()) co_await NextFrame();
//     if (request.Succeeded()) Use(request.Text());
#pragma once

#include <memory>
#include <string>

#include "engine/core/Bytes.h"

struct HttpTransfer;

class HttpRequest {
public:
    static constexpr size_t kDefaultSizeLimit = size_t{256} << 20;

    // A body longer than `sizeLimit` fails the request, and so does a server that stalls.
    explicit HttpRequest(const std::string& url, size_t sizeLimit = kDefaultSizeLimit);
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    void Abort();

    bool IsDone() const;
    // The whole body arrived, with a status of 200 to 299.
    bool Succeeded() const;
    int Status() const;                // 0 without an answer
    const std::string& Error() const;  // why it failed
    // The server's certificate was not valid at this computer's time: its clock may be wrong.
    bool FailedOnCertificateDates() const;

    size_t BytesReceived() const;
    const Bytes& Body() const;
    Bytes TakeBody();
    std::string Text() const;

private:
    std::unique_ptr<HttpTransfer> transfer;
};

// What an HttpRequest shares with the client that moves it on. For the sources of this folder.
#pragma once

#include <string>

#include "engine/core/Bytes.h"

struct HttpTransfer {
    HttpTransfer(const std::string& url, size_t sizeLimit);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { End("aborted"); }

    // Does nothing when the transfer has already ended. An empty reason is success.
    void End(const std::string& failure);

    void* handle = nullptr;  // curl's, while the transfer runs
    size_t sizeLimit;
    Bytes body;
    long status = 0;
    std::string error;
};

// What an HttpRequest shares with the client that moves it on. For the sources of this folder.
//
// The client runs its transfers on a thread of its own, so that connecting and the TLS handshakes never take a
// frame's time. A transfer's `Wire` is the worker's until it has ended; the main thread reads it only then.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Bytes.h"

struct HttpTransfer {
    struct Wire {
        void* handle = nullptr;  // curl's
        size_t sizeLimit = 0;
        Bytes body;
        long status = 0;
        std::string error;
        bool failedOnDates = false;
        std::atomic<size_t> received = 0;
        std::atomic<bool> ended = false;
    };

    HttpTransfer(const std::string& url, size_t sizeLimit);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { End("aborted"); }

    // Takes over what the worker has finished, if it has. Once a frame.
    void Collect();
    // Stops the transfer where it is. Does nothing when it has already ended. An empty reason is success.
    void End(const std::string& failure);

    std::shared_ptr<Wire> wire;  // while the transfer runs
    Bytes body;
    long status = 0;
    std::string error;
    bool failedOnDates = false;
};

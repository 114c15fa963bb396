// A real HTTPS server on loopback, whose answers a test writes.
#pragma once

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TemporaryFolder.h"

namespace httplib {
class SSLServer;
}

class WebServer {
public:
    struct Request {
        std::string path;  // without its first "/"
        std::map<std::string, std::string> query;
    };
    struct Reply {
        int status = 200;
        std::string body;
        bool cut = false;  // the connection ends halfway through the body
    };

    // `answer` runs on the server's thread, one call at a time. The certificate is made as at `madeAt`.
    explicit WebServer(std::function<Reply(const Request&)> answer, std::time_t madeAt = std::time(nullptr));
    ~WebServer();

    std::string url;        // ends with "/"
    std::string authority;  // the PEM text that a client must trust

    // Those that came since the last call.
    std::vector<Request> TakeRequests();

private:
    TemporaryFolder folder;
    std::mutex mutex;
    std::vector<Request> requests;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread listener;
};

// The listening of one of the servers' HTTP servers, on a port of loopback that the system chooses: it listens on a
// thread of its own from construction, and stops and joins it on destruction. Keep it after the server it serves.
#pragma once

#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace servers {

class HttpListener {
public:
    /// Throws std::runtime_error, naming `what`, when the server is not valid or can't bind.
    HttpListener(httplib::Server& server, std::string_view scheme, std::string_view what);
    HttpListener(const HttpListener&) = delete;
    ~HttpListener();

    /// "scheme://host:port/".
    const std::string& Url() const { return url; }

private:
    httplib::Server& server;
    std::string url;
    std::thread thread;
};

}  // namespace servers

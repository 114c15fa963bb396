#include "local_servers/wire/HttpListener.h"

#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

#include "local_servers/wire/Network.h"

namespace servers {

HttpListener::HttpListener(httplib::Server& server, std::string_view scheme, std::string_view what) : server(server) {
    const int port = server.is_valid() ? server.bind_to_any_port(kLoopback) : -1;
    if (port <= 0) throw std::runtime_error(fmt::format("{} can't start", what));
    url = fmt::format("{}://{}:{}/", scheme, kLoopback, port);
    thread = std::thread([this] { this->server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // until then, stop() would go unheard
}

HttpListener::~HttpListener() {
    server.stop();
    thread.join();
}

}  // namespace servers

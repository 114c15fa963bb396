/*
 * Serves a test's answers over TLS from a thread of its own. The constructor makes the
 * certificate, sets one handler for every GET path, takes a free port and returns only once the
 * server runs. The handler records requests under the mutex that TakeRequests also holds.
 */
#include "tests/support/WebServer.h"

#include <httplib.h>

#include "engine/storage/Files.h"
#include "local_servers/content/Certificate.h"

WebServer::WebServer(std::function<Reply(const Request&)> answer, std::time_t madeAt) {
    const auto certificate = servers::Certificate::FindOrMake(folder.path, madeAt);
    authority = Files::ReadText(certificate.certificateFile).value();
    server = std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(), certificate.keyFile.c_str());
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    server->Get(".*", [this, answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.path.substr(1), {request.params.begin(), request.params.end()}});
        const Reply reply = answer(requests.back());
        response.status = reply.status;
        // An uncut reply ends here; a cut one announces its full size below, then sends half of
        // it, so a body of 10 bytes breaks off after 5.
        if (!reply.cut) return response.set_content(reply.body, "application/octet-stream");
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [reply](size_t, size_t length, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), length / 2);
                                          return false;
                                      });
    });
    url = fmt::format("https://127.0.0.1:{}/", server->bind_to_any_port("127.0.0.1"));
    // The port is bound before this thread starts, so `url` already holds the real one.
    listener = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // Ends listen_after_bind; without it the join would wait forever.
    server->stop();
    listener.join();
}

std::vector<WebServer::Request> WebServer::TakeRequests() {
    const std::scoped_lock lock(mutex);
    return std::exchange(requests, {});
}

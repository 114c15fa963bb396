#include "local_servers/content/ContentServer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "local_servers/content/Certificate.h"
#include "local_servers/wire/Network.h"

namespace servers {
namespace {

constexpr char kPictures[] = "userMap";
constexpr size_t kWorkers = 4;
constexpr int kNotFound = 404;

bool IsPicturePath(std::string_view path) {
    const std::vector<std::string_view> segments = Split(path, '/');
    return segments.front() == kPictures && std::ranges::all_of(segments, Files::IsPlainName);
}

}  // namespace

ContentServer::ContentServer(std::filesystem::path home) : home(std::move(home)) {
    const Certificate certificate = Certificate::FindOrMake(this->home);
    authority = Files::ReadText(certificate.certificateFile).value_or("");

    server = std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(), certificate.keyFile.c_str());
    server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server->set_tcp_nodelay(true);
    server->set_keep_alive_max_count(1);  // an idle connection would hold up the shutdown for seconds
    // The library's default lets other programs listen on the same port.
    server->set_socket_options([](socket_t) {});
    server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const auto content = request.path.starts_with('/') ? Get(request.path.substr(1)) : std::nullopt;
        if (content) {
            response.set_content(*content, "application/octet-stream");
        } else {
            response.status = kNotFound;
        }
        return httplib::Server::HandlerResponse::Handled;
    });

    listener.emplace(*server, "https", fmt::format("The content server of {}", this->home.string()));
}

ContentServer::~ContentServer() = default;

std::string ContentServer::PicturesUrl() const {
    return Url() + kPictures;
}

void ContentServer::Publish(Publication bundles) {
    const std::scoped_lock lock(mutex);
    publication = std::move(bundles);
}

void ContentServer::Put(const std::string& path, std::optional<std::string> content) {
    const std::scoped_lock lock(mutex);
    replacements[path] = std::move(content);
}

std::optional<std::string> ContentServer::Get(const std::string& path) const {
    const std::scoped_lock lock(mutex);
    if (const auto found = replacements.find(path); found != replacements.end()) return found->second;
    if (const auto file = publication.Find(path)) return std::string(AsText(*file));
    return IsPicturePath(path) ? Files::ReadText(home / path) : std::nullopt;
}

void ContentServer::PublishPicture(int season, const std::string& uuid, std::span<const uint8_t> file) {
    if (!Files::Write(PictureFile(season, uuid), file)) throw std::runtime_error("A picture could not be stored");
}

void ContentServer::WithdrawPicture(int season, const std::string& uuid) {
    Files::Delete(PictureFile(season, uuid));
}

std::filesystem::path ContentServer::PictureFile(int season, const std::string& uuid) const {
    if (!Files::IsPlainName(uuid)) throw std::runtime_error("A picture's uuid must be a plain name");
    return home / kPictures / std::to_string(season) / (uuid + ".bytes");
}

}  // namespace servers

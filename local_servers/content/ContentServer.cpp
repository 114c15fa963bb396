/*
 * Answers each request through Get, which looks first at the replacements, then at the published
 * bundles and last in the picture folder. The mutex guards the first two, as requests arrive on
 * the listener's thread while others publish; the pictures are kept only as files. The certificate
 * must exist before the listener starts, and its text is what clients get to trust.
 */
#include "local_servers/content/ContentServer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "local_servers/content/Certificate.h"
#include "local_servers/wire/Network.h"

namespace servers {
namespace {

constexpr char kPictures[] = "userMap";
constexpr int kNotFound = 404;

bool IsPicturePath(std::string_view path) {
    const std::vector<std::string_view> segments = Split(path, '/');
    // The certificate and the key lie in the same home folder, so the first segment must be the
    // picture folder: "userMap/3/abc.bytes" passes, "key.pem" doesn't.
    return segments.front() == kPictures && std::ranges::all_of(segments, Files::IsPlainName);
}

}  // namespace

ContentServer::ContentServer(std::filesystem::path home, int port) : home(std::move(home)) {
    // The parameter of the same name has been moved from, so the member must be named here.
    const Certificate certificate = Certificate::FindOrMake(this->home);
    authority = Files::ReadText(certificate.certificateFile).value_or("");

    const auto answer = [this](const HttpListener::Request& request) {
        // Drops the leading slash, as the paths in Get have none.
        const auto content = Get(request.path.substr(1));
        return content ? HttpListener::Reply{.body = *content} : HttpListener::Reply{.status = kNotFound};
    };
    // Started last, because a request may call Get at once. As the last member it is also
    // destroyed first, before the mutex and the maps that its answers use.
    listener.emplace(fmt::format("The content server of {}", this->home.string()), answer,
                     HttpListener::Tls{certificate.certificateFile, certificate.keyFile}, HttpLimits{}, port);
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
    // An entry without content ends the search here as not found, and so hides a published file of
    // that path.
    if (const auto found = replacements.find(path); found != replacements.end()) return found->second;
    // Copied under the lock, so the answer stays whole when Publish replaces the bundles.
    if (const auto file = publication.Find(path)) return std::string(AsText(*file));
    return IsPicturePath(path) ? Files::ReadText(home / path) : std::nullopt;
}

void ContentServer::PublishPicture(int season, const std::string& uuid, std::span<const uint8_t> file) {
    // Needs no lock, since it touches only the file and the constant home.
    if (!Files::Write(PictureFile(season, uuid), file)) throw std::runtime_error("A picture could not be stored");
}

void ContentServer::WithdrawPicture(int season, const std::string& uuid) {
    Files::Delete(PictureFile(season, uuid));
}

std::filesystem::path ContentServer::PictureFile(int season, const std::string& uuid) const {
    // The uuid becomes part of a file name, and Get serves only paths made of plain names.
    if (!Files::IsPlainName(uuid)) throw std::runtime_error("A picture's uuid must be a plain name");
    return home / kPictures / std::to_string(season) / (uuid + ".bytes");
}

}  // namespace servers

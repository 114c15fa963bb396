// Serves files over HTTPS, on a thread of its own: the patch list and its bundles, the players' pictures, and whatever
// is put in their place. All of it may be called from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "assets/Publication.h"
#include "local_servers/wire/HttpListener.h"

namespace servers {

class ContentServer {
public:
    /// `home` gets the certificate and the pictures. It listens on `port` while that is free, else on any.
    explicit ContentServer(std::filesystem::path home, int port = 0);
    ~ContentServer();

    /// Ends with "/".
    const std::string& Url() const { return listener->Url(); }
    int Port() const { return listener->Port(); }
    /// What the rules table must name as `mapDownloadUrl`.
    std::string PicturesUrl() const;
    /// The PEM text that clients must trust.
    const std::string& Authority() const { return authority; }

    void Publish(Publication bundles);

    /// Answers `path` with `content` for the rest of this run, or without content as not found.
    void Put(const std::string& path, std::optional<std::string> content);
    /// What a request for `path` gets.
    std::optional<std::string> Get(const std::string& path) const;

    /// Keeps a player-made picture for good. Throws std::runtime_error when it can't.
    void PublishPicture(int season, const std::string& uuid, std::span<const uint8_t> file);
    void WithdrawPicture(int season, const std::string& uuid);

private:
    std::filesystem::path PictureFile(int season, const std::string& uuid) const;

    const std::filesystem::path home;
    std::string authority;

    mutable std::mutex mutex;
    Publication publication;
    std::map<std::string, std::optional<std::string>> replacements;

    std::optional<HttpListener> listener;
};

}  // namespace servers

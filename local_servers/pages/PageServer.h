// The operator's web pages, which the game opens in the player's browser: how to play, how to reach us, the terms, the
// privacy policy and the players' forum, in the language that the address asks for. They are served over plain HTTP
// on loopback, so that a browser shows them without asking the player to trust the content server's certificate.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "local_servers/wire/HttpListener.h"

namespace servers {

class PageServer {
public:
    /// `pages` holds a folder for each language code, with a text file for each page: its title on the first line,
    /// then paragraphs that blank lines part; a line that starts with "- " is an item of a list. It listens on `port`
    /// while that is free, else on any.
    explicit PageServer(std::filesystem::path pages, HttpLimits limits = {}, int port = 0);
    ~PageServer();

    /// What `Deployment::webPageUrl` must be; ends with "/".
    const std::string& Url() const { return listener->Url(); }
    int Port() const { return listener->Port(); }
    /// The players' forum, in every language.
    std::string ForumUrl() const { return Url() + "forum"; }

    /// The page that the game names by `pageId` ("1730", or "forum"), in the language of `code` ("ja"), or in English
    /// for a code that the game does not know. None for a page that does not exist.
    std::optional<std::string> Page(const std::string& pageId, const std::string& code) const;

private:
    const std::filesystem::path pages;
    std::optional<HttpListener> listener;
};

}  // namespace servers

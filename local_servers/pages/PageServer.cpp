/*
 * Turns text files into HTML pages and serves them to browsers. The listener's callback maps the
 * address to a page id and a language and calls Page, which reads the file, takes its first line
 * as the title and passes the rest through BodyOf and Html. Nothing is cached, so an edited file
 * shows on the next request. A page that cannot be found travels as an empty optional and becomes
 * a 404 reply.
 */
#include "local_servers/pages/PageServer.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "data/Language.h"
#include "data/WebPage.h"
#include "engine/storage/Files.h"
#include "local_servers/wire/Network.h"

namespace servers {
namespace {

constexpr int kNotFound = 404;
constexpr char kFallbackLanguage[] = "en";

/// The face that CJK text falls back to in each language.
const std::map<std::string, std::string, std::less<>> kCjkFaces{
    {"ko", "Noto Sans CJK KR"}, {"zh", "Noto Sans CJK TC"}, {"ja", "Noto Sans CJK JP"}};

// Works on one input character at a time, so the ampersands that it writes are not escaped again.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

/// The body of a page file: paragraphs, and lists of lines that start with "- ".
std::string BodyOf(std::istream& lines) {
    // At most one of the two flags is set at a time. A text line after another text line joins its
    // paragraph with a line break, while a list line after a text line ends the paragraph and
    // opens a list. Each line's text is escaped here, so the result is ready-made HTML.
    std::string body;
    bool inList = false;
    bool inParagraph = false;
    const auto close = [&] {
        if (inList) body += "</ul>\n";
        if (inParagraph) body += "</p>\n";
        inList = inParagraph = false;
    };
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            close();
        } else if (line.starts_with("- ")) {
            if (inParagraph) close();
            if (!inList) body += "<ul>\n";
            inList = true;
            body += "<li>" + Escaped(line.substr(2)) + "</li>\n";
        } else {
            if (inList) close();
            body += inParagraph ? "<br>" : "<p>";
            inParagraph = true;
            body += Escaped(line);
        }
    }
    // Ends a block that runs up to the end of the file with no blank line after it.
    close();
    return body;
}

/// In the look of the game: felt cards on paper, ink text, coral titles, and Quicksand where the desktop has it.
std::string Html(const std::string& code, const std::string& title, const std::string& body) {
    // The code and the body go into the page as they are, so the caller passes a listed code and
    // finished HTML; the title is escaped here.
    const auto cjk = kCjkFaces.find(code);
    // For "ja" this gives Quicksand, Noto Sans CJK JP, sans-serif; for "en", which has no entry,
    // just the first and the last.
    const std::string faces =
        fmt::format("\"Quicksand\", {}sans-serif", cjk == kCjkFaces.end() ? "" : "\"" + cjk->second + "\", ");
    return fmt::format(R"(<!doctype html>
<html lang="{0}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tasselkin · {1}</title>
<style>
body {{ margin: 0; padding: 32px 16px; background: #FFF4E2; color: #5A3D31; font: bold 18px/1.6 {2}; }}
main {{ max-width: 640px; margin: 0 auto; padding: 24px 32px; background: #FFFDF8; border-radius: 26px;
       box-shadow: 0 6px 0 rgba(90, 61, 49, .18); outline: 2px dashed #EBD9BC; outline-offset: -9px; }}
h1 {{ color: #F2705B; font-size: 30px; margin: 8px 0 16px; }}
header {{ color: #4FBF9F; font-size: 16px; letter-spacing: .08em; }}
li {{ margin: 6px 0; }}
</style>
</head>
<body>
<main>
<header>Tasselkin</header>
<h1>{1}</h1>
{3}</main>
</body>
</html>
)",
                       code, Escaped(title), faces, body);
}

}  // namespace

PageServer::PageServer(std::filesystem::path pages, HttpLimits limits, int port) : pages(std::move(pages)) {
    const auto answer = [this](const HttpListener::Request& request) {
        const bool isForum = request.path == "/forum";
        const auto page =
            request.path == "/" || isForum
                ? Page(isForum ? std::string(WebPage::kForum) : request.Param("page_id"), request.Param("lang"))
                : std::nullopt;
        return page ? HttpListener::Reply{.body = *page, .contentType = "text/html; charset=utf-8"}
                    : HttpListener::Reply{.status = kNotFound, .contentType = "text/plain; charset=utf-8"};
    };
    // The callback holds `this` and reads the member `pages`, so the listener starts only once
    // that is set. Being declared after `pages`, it is also destroyed first.
    listener.emplace("The page server", answer, std::nullopt, limits, port);
}

PageServer::~PageServer() = default;

std::optional<std::string> PageServer::Page(const std::string& pageId, const std::string& code) const {
    const std::string_view name = WebPage::NameOf(pageId);
    if (name.empty()) return std::nullopt;
    // The code becomes a folder name only if it is listed; "xx" or a missing code reads the "en"
    // folder. A listed language that lacks the file gives no page rather than the English one.
    const bool known = std::ranges::find(Language::kCodes, code) != Language::kCodes.end();
    const std::string language = known ? code : kFallbackLanguage;
    const std::optional<std::string> text = Files::ReadText(pages / language / (std::string(name) + ".txt"));
    if (!text) return std::nullopt;

    std::istringstream lines(*text);
    std::string title;
    std::getline(lines, title);
    return Html(language, title, BodyOf(lines));
}

}  // namespace servers

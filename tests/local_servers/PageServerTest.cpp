/*
 * Reads the servers' web pages in two ways: over HTTP from running local servers, and straight
 * from a PageServer set on a temporary folder with a single text in it. The HTTP tests go through
 * Fetch and compare status and html across languages and addresses, while the last test pins down
 * how plain text becomes html.
 */
#include <set>

#include <fmt/format.h>
#include <httplib.h>

#include "data/Language.h"
#include "engine/storage/Files.h"
#include "local_servers/pages/PageServer.h"
#include "tests/support/ServersTest.h"

namespace servers {
namespace {

using testing::HasSubstr;
using testing::Not;

class ServersPages : public ServersTest {
protected:
    /// The status and the text of a page of the servers' own address.
    std::pair<int, std::string> Fetch(const std::string& query) {
        const std::string& pages = localServers->GetDeployment().webPageUrl;
        httplib::Client http(pages.substr(0, pages.size() - 1));
        const auto response = http.Get("/" + query);
        EXPECT_TRUE(response) << query;
        // A request without a response has no status to read, so it gives 0 and an empty text,
        // after the failure is recorded above.
        return response ? std::pair(response->status, response->body) : std::pair(0, std::string());
    }
};

TEST_F(ServersPages, EveryPageOfTheGameIsThereInEveryLanguage) {
    const Deployment& deployment = localServers->GetDeployment();
    EXPECT_TRUE(deployment.webPageUrl.starts_with("http://127.0.0.1:"));
    EXPECT_EQ(deployment.forumWorldwideUrl, deployment.webPageUrl + "forum");

    for (const char* code : Language::kCodes) {
        std::set<std::string> pages;
        // The question mark in "forum?" lets one suffix serve all nine addresses, as in
        // "forum?&lang=en".
        for (const char* page : {"?page_id=1453", "?page_id=1456", "?page_id=1763", "?page_id=2080", "?page_id=2085",
                                 "?page_id=1730", "?page_id=92", "?page_id=1776", "forum?"}) {
            const auto [status, html] = Fetch(fmt::format("{}&lang={}", page, code));
            EXPECT_EQ(status, 200) << page << " " << code;
            EXPECT_THAT(html, HasSubstr(fmt::format("<html lang=\"{}\">", code)));
            EXPECT_THAT(html, HasSubstr("font: bold 18px/1.6 \"Quicksand\""));
            for (const char* other : {"trailer", "Trailer", "트레일러", "トレーラー", "xe kéo"}) {
                EXPECT_THAT(html, Not(HasSubstr(other))) << page << " " << code << ": every screen says camper";
            }
            // The set keeps equal pages once, so nine addresses that yield five entries show that
            // some ids lead to the very same html.
            pages.insert(html);
        }
        EXPECT_EQ(pages.size(), 5u) << "help, contact, terms, privacy and forum in " << code;
    }
}

TEST_F(ServersPages, AnUnknownLanguageReadsEnglishAndNothingElseIsServed) {
    EXPECT_EQ(Fetch("?page_id=1730&lang=fr"), Fetch("?page_id=1730&lang=en"));
    EXPECT_EQ(Fetch("?page_id=1730&lang=../en"), Fetch("?page_id=1730"));
    for (const char* query : {"?page_id=1", "?page_id=../en/help", "help.txt", "en/help.txt", "forum/x"}) {
        EXPECT_EQ(Fetch(query).first, 404) << query;
    }
}

TEST_F(ServersPages, APageIsEscapedAndItsListsAndParagraphsKept) {
    TemporaryFolder folder;
    // The first line becomes the heading, a blank line ends a block, a single line break inside a
    // paragraph becomes <br>, and lines that begin with "- " become list items.
    ASSERT_TRUE(Files::Write(folder.path / "en/help.txt", AsBytes("A <b> & C\n\nOne\ntwo\n- first\n- second\n\nLast")));
    // The folder has only an English text, so "fr" falls back to it and the html is marked "en".
    const std::string html = PageServer(folder.path).Page("1730", "fr").value();
    EXPECT_THAT(html, HasSubstr("<h1>A &lt;b&gt; &amp; C</h1>"));
    EXPECT_THAT(html, HasSubstr("<p>One<br>two</p>\n<ul>\n<li>first</li>\n<li>second</li>\n</ul>\n<p>Last</p>"));
    EXPECT_THAT(html, Not(HasSubstr("<b>")));
    EXPECT_THAT(html, HasSubstr("<html lang=\"en\">"));
    // Unlike "fr", "ja" gets no English in its place: without a Japanese text there is no page.
    EXPECT_FALSE(PageServer(folder.path).Page("1730", "ja"));
    EXPECT_FALSE(PageServer(folder.path).Page("1776", "en"));
}

}  // namespace
}  // namespace servers

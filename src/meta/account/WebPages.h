// The operator's pages, opened in the browser in the player's language ("&lang=ja").
#pragma once

#include <string>
#include <string_view>

class WebPages {
public:
    static constexpr int kPrivacy = 1456;

    // Where no browser can show them, also when the browser turns out to be missing, the game's own pages are read
    // inside the game; another address only tells the player so.
    static void Visit(int pageId);
    static void VisitForum();                      // of the current language
    static void VisitUrl(const std::string& url);  // http or https only

private:
    static void Open(const std::string& url, std::string_view pageName);
};

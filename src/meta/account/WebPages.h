// The operator's pages, opened in the browser in the player's language ("&lang=ja").
#pragma once

#include <string>

class WebPages {
public:
    static constexpr int kPrivacy = 1456;

    // These tell the player when the page cannot be shown, also when the browser turns out to be missing.
    static void Visit(int pageId);
    static void VisitForum();                      // of the current language
    static void VisitUrl(const std::string& url);  // http or https only
};

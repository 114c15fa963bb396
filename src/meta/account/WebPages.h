// The operator's pages, opened in the browser in the player's language ("&lang=ja").
#pragma once

#include <string>

class WebPages {
public:
    static constexpr int kTerms = 1453;
    static constexpr int kPrivacy = 1456;

    // False when the deployment has no pages, or the device no browser.
    static bool Open(int pageId);

    // These tell the player when the page cannot be shown.
    static void Visit(int pageId);
    static void VisitForum();                      // of the current language
    static void VisitUrl(const std::string& url);  // http or https only
};

// The operator's pages, opened in the browser.
#pragma once

class WebPages {
public:
    static constexpr int kTerms = 1453;
    static constexpr int kPrivacy = 1456;

    // False when the deployment has no pages, or the device no browser.
    static bool Open(int pageId);
};

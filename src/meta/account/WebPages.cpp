/*
 * Builds the address of a page, adds the player's language where the page has one, and hands it to
 * the desktop to open. A refused call and a failure reported later end in the same fallback, which
 * depends on whether the page has a name.
 */
#include "meta/account/WebPages.h"

#include <fmt/format.h>

#include "data/DataMgr.h"
#include "data/WebPage.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "foundation/Deployment.h"
#include "meta/account/Pop_WebPage.h"
#include "ui/SystemUI.h"

namespace {

// The operator's pages come in every language of the game; the address says which one the player reads.
std::string InLanguage(const std::string& url) {
    const int language = DataMgr::GetLngIdx();
    if (language < 0 || language >= Language::Count) return url;
    // An address that already has a query gets '&', so "?page_id=1456" becomes
    // "?page_id=1456&lang=ja"; one without a query gets '?'.
    return fmt::format("{}{}lang={}", url, url.find('?') == std::string::npos ? '?' : '&', Language::kCodes[language]);
}

std::string UrlOf(int pageId) {
    Deployment::FollowMovedPages();
    return InLanguage(fmt::format("{}?page_id={}", Deployment::Current().webPageUrl, pageId));
}

}  // namespace

void WebPages::Visit(int pageId) {
    Open(UrlOf(pageId), WebPage::NameOf(std::to_string(pageId)));
}

void WebPages::VisitForum() {
    Deployment::FollowMovedPages();
    const Deployment& deployment = Deployment::Current();
    Open(
        InLanguage(DataMgr::GetLngIdx() == Language::Korean ? deployment.forumKoreanUrl : deployment.forumWorldwideUrl),
        WebPage::kForum);
}

void WebPages::VisitUrl(const std::string& url) {
    Open(url, {});
}

void WebPages::Open(const std::string& url, std::string_view pageName) {
    // The name is copied into the callback because it may run after this call has returned, and a
    // string_view owns nothing.
    const auto unavailable = [name = std::string(pageName)] {
        if (name.empty()) {
            SystemUI::ShowToast(DataMgr::GetString("_page_unavailable"));
        } else {
            Pop_WebPage::Create(name);
        }
    };
    if (!Device::GetDesktop().OpenUrl(url, unavailable)) unavailable();
}

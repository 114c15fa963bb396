#include "meta/account/WebPages.h"

#include <fmt/format.h>

#include "data/DataMgr.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "foundation/Deployment.h"
#include "ui/SystemUI.h"

namespace {

std::string UrlOf(int pageId) {
    return fmt::format("{}?page_id={}", Deployment::Current().webPageUrl, pageId);
}

}  // namespace

bool WebPages::Open(int pageId) {
    return Device::GetDesktop().OpenUrl(UrlOf(pageId));
}

void WebPages::Visit(int pageId) {
    VisitUrl(UrlOf(pageId));
}

void WebPages::VisitForum() {
    const Deployment& deployment = Deployment::Current();
    VisitUrl(DataMgr::GetLngIdx() == Language::Korean ? deployment.forumKoreanUrl : deployment.forumWorldwideUrl);
}

void WebPages::VisitUrl(const std::string& url) {
    if (!Device::GetDesktop().OpenUrl(url)) SystemUI::ShowToast(DataMgr::GetString("_page_unavailable"));
}

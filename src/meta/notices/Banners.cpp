/*
 * Chooses the banners to show and carries out a press on one. OfNotice and OfEvent pass their
 * table and the path of its picture sheet to DueOf, which drops what is not due and pairs the rest
 * with pictures. Follow turns a banner's link type and path into one of a fixed set of moves.
 */
#include "meta/notices/Banners.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/DataMgr.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "meta/account/WebPages.h"
#include "net/NWMgr.h"
#include "state/PlayerPrompts.h"
#include "state/TimerManager.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/LobbyPage.h"
#include "ui/Navigation.h"
#include "ui/PopupBase.h"
#include "ui/UIMgr.h"

namespace {

std::string SheetPath(std::string_view name) {
    return fmt::format("banner/{}{}", name, DataMgr::GetLngIdx() == Language::Korean ? "" : "_worldwide");
}

std::vector<ShownBanner> DueOf(const BannerData& data, const std::string& sheet) {
    std::vector<ShownBanner> due;
    // `index` counts the banners that are skipped too, because it also picks the picture: if
    // banner 0 is not due, banner 1 still gets picture 1.
    for (int index = 0; index < std::ssize(data.noticeBanners); ++index) {
        const Banner& banner = data.noticeBanners[index];
        // The dates count only when the table asks for them; without `useDateTime` every banner is
        // shown.
        if (data.useDateTime && !Banners::IsDue(banner, UserInfo::nowServerMs())) continue;
        due.push_back({banner, IconMgr::GetBannerImg(sheet, index)});
    }
    return due;
}

int64_t ServerTimeOf(const std::string& dateTime) {
    return TimerManager::GetMillisecondsByDateTime(TimerManager::YYYYMMDDHHMMSSToDateTime(dateTime));
}

}  // namespace

std::vector<ShownBanner> Banners::OfNotice() {
    const auto data = DataMgr::GetBannerData();
    return data ? DueOf(*data, SheetPath("ic_banner")) : std::vector<ShownBanner>();
}

std::vector<ShownBanner> Banners::OfEvent(int set) {
    // Each set has its own sheet: set 2 is "banner/ic_event_2" in Korean and
    // "banner/ic_event_worldwide_2" otherwise. A set outside `bannerDatas` throws.
    return DueOf(UserInfo::bannerDatas.at(set), fmt::format("{}_{}", SheetPath("ic_event"), set));
}

bool Banners::IsDue(const Banner& banner, int64_t nowMs) {
    try {
        // An empty date leaves that side open, so a banner with only a closing time is due from
        // the start until then.
        return (banner.openDateTime.empty() || ServerTimeOf(banner.openDateTime) <= nowMs) &&
               (banner.closeDateTime.empty() || nowMs <= ServerTimeOf(banner.closeDateTime));
    } catch (const std::out_of_range&) {
        return false;  // a date that did not parse, already logged
    }
}

void Banners::Follow(const Banner& banner, PopupBase& from) {
    // The popup makes way before the player is moved elsewhere; a web page leaves it open.
    if (banner.linkType != LinkType::URL) from.Close(false);

    // Empty when the path is not a number, in which case TAB and SHOP do nothing.
    const std::optional<int> number = ParseNumber<int>(banner.path);
    switch (banner.linkType) {
        case LinkType::URL: WebPages::VisitUrl(banner.path); break;
        case LinkType::SCENE:
            if (banner.path == "Title") NWMgr::GotoTitle(false);
            if (banner.path == "Lobby") Scenes::Load(banner.path);
            break;
        case LinkType::TAB:
            // The number comes from downloaded data, so it is checked against the lobby's pages
            // before use.
            if (number && *number >= 0 && *number < LobbyPage::Count) Navigation::Current().GlideToPage(*number);
            break;
        case LinkType::SHOP:
            if (number) PlayerPrompts::Current().GoShop(*number);
            break;
    }
}

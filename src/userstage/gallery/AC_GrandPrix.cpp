/*
 * Pages through the winners of past seasons. SelectSeason moves the page buttons at once and
 * requests the season; the reply replaces UserInfo::grandPrixGallery and SetUp redraws, while a
 * refused or lost request ends in ShowFailure. Seasons count from 0 and show as 1 and up.
 */
#include "userstage/gallery/AC_GrandPrix.h"

#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "ui/UIMgr.h"
#include "userstage/StageTexts.h"

REGISTER_COMPONENT(AC_GrandPrix);

namespace {

constexpr int kPageButtons = 5;

}  // namespace

int AC_GrandPrix::StandIdx(int season, int lastSeason) {
    const int centred = season - kPageButtons / 2;
    // With lastSeason 9, season 5 gives 3, so the buttons stand for seasons 3 to 7; season 9 gives
    // 5 and season 0 gives 0. With fewer than five seasons the result can be negative, such as -1
    // when season and lastSeason are both 3, and RefreshPage hides the buttons out of range.
    return centred < 0 ? 0 : std::min(centred, lastSeason - (kPageButtons - 1));
}

void AC_GrandPrix::OnLoad() {
    for (int i = 0; i < kPageButtons; ++i) {
        // StandIdx is worked out at the click, so a button picks the season it shows now.
        btnPageNumbers[i]->onClick.Add(this, [this, i] { SelectSeason(StandIdx(currentSeasonIdx, lastSeason) + i); });
    }
    btnPrev->onClick.Add(this, [this] { SelectSeason(currentSeasonIdx - 1); });
    btnNext->onClick.Add(this, [this] { SelectSeason(currentSeasonIdx + 1); });
}

void AC_GrandPrix::OnStart() {
    UIMgr::Instance->SetAlarm("grandprix", false);
    currentSeasonIdx = lastSeason = std::max(UserInfo::grandprixId() - 1, 0);
    RefreshPage();
    PreLoadAddContent::OnStart();
}

void AC_GrandPrix::OnDestroy() {
    // Release needs the entries, so it comes before the clear.
    Thumbnail::Release(UserInfo::grandPrixGallery);
    UserInfo::grandPrixGallery.clear();
}

void AC_GrandPrix::SetUp() {
    seasonFailed = false;
    Refresh();
    scrollRect->ScrollToStart();
}

void AC_GrandPrix::Refresh() {
    txtPageDescript->SetActive(seasonFailed);
    for (int i = 0; i < grandPrixItems.size(); ++i) {
        grandPrixItems[i]->SetActive(i < std::ssize(UserInfo::grandPrixGallery));
        if (grandPrixItems[i]->ActiveSelf()) grandPrixItems[i]->SetUp(i, UserInfo::grandPrixGallery[i]);
    }
}

void AC_GrandPrix::SelectSeason(int season) {
    season = std::clamp(season, 0, lastSeason);
    // Choosing the current season again, or stepping past either end, sends no request.
    if (std::exchange(currentSeasonIdx, season) == season) return;
    RefreshPage();

    const auto failed = WhileAlive(this, [this](const auto&) { ShowFailure(); });
    Request(NWMgr::senderM->GrandPrix(season))
        .OnRefused(failed)
        .OnLost(failed)
        .Then(WhileAlive(this, [this](const OneMessage& reply) {
            UserInfo::SetGrandPrixGalleryGallery(reply.bestgrandprix());
            SetUp();
        }));
}

void AC_GrandPrix::RefreshPage() {
    txtQuater->SetText(StageTexts::Winners(currentSeasonIdx));
    btnPrev->SetActive(currentSeasonIdx > 0);
    btnNext->SetActive(currentSeasonIdx < lastSeason);
    for (int i = 0; i < kPageButtons; ++i) {
        const int season = StandIdx(currentSeasonIdx, lastSeason) + i;
        btnPageNumbers[i]->SetActive(season >= 0 && season <= lastSeason);
        txtPageNumbers[i]->SetText(std::to_string(season + 1));
        imgSelectPages[i]->SetActive(season == currentSeasonIdx);
    }
}

void AC_GrandPrix::ShowFailure() {
    // Drops the previous season's winners, which would otherwise stay under the new season's
    // title.
    UserInfo::grandPrixGallery.clear();
    seasonFailed = true;
    Refresh();
}

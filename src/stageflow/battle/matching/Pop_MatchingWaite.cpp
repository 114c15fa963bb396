/*
 * Shows the players gathered for a match, hands a cancel to the OnCancel callback, and finally
 * uncovers the play panel. SetUserInfo fills the places from GamePlayInfo; CloseAnimation starts
 * Uncover, which swaps the live popup for a picture of the screen and shrinks its mask until the
 * popup closes itself. Closing resets BanCancel, so it has to be set for each wait anew.
 */
#include "stageflow/battle/matching/Pop_MatchingWaite.h"

#include "assets/AssetManager.h"
#include "board/GamePlayInfo.h"
#include "engine/graphics/Renderer.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/SoundMgr.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(Pop_MatchingWaite);

namespace {

constexpr float kPauseSeconds = 1;
constexpr float kMaskSide = 3000;
constexpr float kMaskSpeed = 1800;

}  // namespace

void Pop_MatchingWaite::OnLoad() {
    btnCancel->onClick.Add(this, &Pop_MatchingWaite::OnButtonCancel);
}

void Pop_MatchingWaite::OnOpen() {
    for (TKMatchUserItem* item : matchUserItem) item->SetUserInfo(nullptr, false);
    SetMatchUserCounty(0);
    // Uncover ends with the mask at size zero, so a new opening has to restore it.
    imgMask->SetSize(Vec2(kMaskSide));
    imgSnapShoot->SetActive(false);
    popupBody->SetActive(true);
    btnCancel->SetActive(true);
}

void Pop_MatchingWaite::OnClosing() {
    BanCancel = false;
    // The places give their avatars back to the pool first; ClearPool destroys only what is in
    // there.
    for (TKMatchUserItem* item : matchUserItem) item->SetUserInfo(nullptr, false);
    TKMatchUserItem::ClearPool();
    imgSnapShoot->SetSprite(Sprite());
    textureSnapShoot.reset();
}

void Pop_MatchingWaite::SetMatchUserCounty(int count) {
    txtMatchingCount->SetText(Format("{0}/20", count));
}

void Pop_MatchingWaite::SetUserInfo(bool appearAni, bool userServerIdx) {
    const std::vector<PlayerPtr>& players = GamePlayInfo::PlayerInfos;
    SoundMgr::Play("matching");
    SetMatchUserCounty(static_cast<int>(players.size()));
    for (int slot = 0; slot < matchUserItem.size(); ++slot) {
        // Places past the end of the list get null and are emptied: with three players, slots 0 to
        // 2 are filled.
        const PlayerPtr inOrder = slot < std::ssize(players) ? players[slot] : nullptr;
        matchUserItem[slot]->SetUserInfo((userServerIdx ? GamePlayInfo::GetPlayerInfo(slot) : inOrder).get(),
                                         appearAni);
    }
}

void Pop_MatchingWaite::OnButtonCancel() {
    if (!BanCancel) Call(OnCancel);
}

bool Pop_MatchingWaite::Close(bool esc) {
    if (!esc) return PopupBase::Close(false);
    OnButtonCancel();
    return false;
}

void Pop_MatchingWaite::CloseAnimation() {
    btnCancel->SetActive(false);
    Start(Uncover());
}

Routine Pop_MatchingWaite::Uncover() {
    const int64_t started = Time::SteadyMs();
    IconMgr::ClearStageIcon();
    AssetManager::UnloadUnusedAssets();
    const float spent = static_cast<float>(Time::SteadyMs() - started) / 1000;
    // The unloading counts towards the pause: after 0.4 seconds of it 0.6 remain, and after a full
    // second none.
    if (spent < kPauseSeconds) co_await Seconds(kPauseSeconds - spent);

    // The screen freezes as it is, and the play panel behind it comes out as the circle closes.
    co_await NextFrame();
    co_await EndOfFrame();
    Renderer::WantPicture();
    co_await NextFrame();
    textureSnapShoot = Texture::Create(Renderer::TakePicture());
    imgSnapShoot->SetSprite(Sprite(textureSnapShoot));
    imgSnapShoot->node->SetSize(node->Size());
    imgSnapShoot->SetActive(true);
    // Hidden only once the picture stands in its place, or the picture would lack it.
    popupBody->SetActive(false);
    imgMask->SetSize(Vec2(kMaskSide));
    // 3000 / 1800 gives about 1.67 seconds; halfway through, the side is 1500.
    co_await Animate(kMaskSide / kMaskSpeed, [this](float t) { imgMask->SetSize(Vec2(kMaskSide * (1 - t))); });
    Close();
}

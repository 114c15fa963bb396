/*
 * Keeps one room filled with the selected trailer, and the player's records, the room and the
 * score in step. SelectTrailer loads a trailer from the player's records or, on a visit, from the
 * list parsed out of the server's reply, then raises onChangeTrailer. A save goes into the records
 * first and to the server after, and a failure puts the records back. Replies can arrive after the
 * player has turned to another trailer or left, so save and clear replies change the layouts
 * through ChangeRecords, which touches the room only when it shows the player's own.
 */
#include "trailer/TrailerManager.h"

#include "data/DataMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "trailer/placing/Placement.h"
#include "trailer/placing/SavedLayout.h"
#include "trailer/scene/PhotoFrame.h"
#include "trailer/scene/TrailerBody.h"
#include "trailer/scene/TrailerCamera.h"
#include "trailer/scene/YarnReactions.h"
#include "ui/IconMgr.h"
#include "ui/UIMgr.h"
#include "ui/input/PointerInputManager.h"

REGISTER_COMPONENT(TrailerManager);

namespace {

UserTrailerSystemData& OwnTrailers() {
    return UserInfo::userTrailerSystemData;
}

// Empty for a yarn that the player doesn't own.
std::optional<int> FavorabilityOf(int yarnId) {
    const auto yarn = UserInfo::TryGetUserYarn(yarnId);
    return yarn ? std::optional(yarn->favorability) : std::nullopt;
}

}  // namespace

TrailerManager::TrailerManager()
    : mCamera(this, "camera"),
      currentTrailer(this, "Trailer"),
      placement(this, "world"),
      reactions(this, "reactions"),
      photoFrame(this, "photoFrame"),
      body(this, "trailerBody"),
      effects(this, "effects"),
      calculateTrailerScore(DataMgr::tables) {}

void TrailerManager::OnLoad() {
    for (auto* event : {&placement->onSelectedObj, &placement->endPlaceObj}) {
        event->Add(this, [this] { photoFrame->UpdateGallery(IsVisit()); });
    }
}

void TrailerManager::OnCreate() {
    PointerInputManager::Instance()->Pressed.Add(this, &TrailerManager::Pressed);
    PointerInputManager::Instance()->Released.Add(this, &TrailerManager::EndDrag);
}

void TrailerManager::OnEnable() {
    Input::SetMultiTouch(true);
    // Only the first showing after construction or Dispose resets the camera; hiding and showing
    // the scene in between leaves its view alone.
    if (!std::exchange(isFirst, true)) mCamera->ResetSize();
}

void TrailerManager::SetActiveCar(bool active) {
    // Set ahead of the early return, so the backdrop is put right even when the scene is already
    // in the requested state.
    UIMgr::Instance->mainBG->SetActive(!active);
    if (active == ActiveSelf()) return;
    SetActive(active);
    if (active && !IsVisit()) reactions->UpdateYarnEmoji(currentScore, false);
}

void TrailerManager::Dispose() {
    isFirst = false;
    friendData.reset();
    // Leaving place mode reverts a piece that is still selected, so this comes before the room is
    // emptied.
    SetPlaceMode(false);
    placement->CancelPlace();
    currentTrailer->ClearPlace();
    currentCarIndex = -1;
    photoFrame->Hide();
    effects->ClearPools();
    body->ReleaseSprites();
    IconMgr::ClearFurnitureImg();
}

void TrailerManager::Pressed(const PointerInput& input) {
    if (!Running() || isLock || editMode) return;
    // Ends a running drag even if this press turns out to land on the interface. After that the
    // placement has first claim in place mode, and the camera gets what it declines.
    mCamera->EndDrag();
    if (PointerInputManager::Instance()->IsPointOverGameObject()) return;
    if (isPlaceMode && placement->Press(mCamera->CanvasToWorld(input.Position))) return;
    mCamera->StartDrag(input.Position);
}

// Not held back by isLock or editMode, so a drag begun before either was set still ends with its
// release.
void TrailerManager::EndDrag() {
    placement->EndDrag();
    mCamera->EndDrag();
}

void TrailerManager::OnUpdate() {
    if (isLock || editMode) return;
    placement->SnapObject(mCamera->CanvasToWorld(Input::PointerPosition()));
    mCamera->FollowInput();
}

int TrailerManager::TrailerCount() const {
    return IsVisit() ? static_cast<int>(friendTrailerDatas.size()) : OwnTrailers().TrailerCount();
}

std::shared_ptr<UserTrailerData> TrailerManager::CurrentTrailerData() const {
    return OwnTrailers().GetTrailerdata(currentCarIndex);
}

void TrailerManager::LoadTrailerData() {
    trailerState = OwnTrailers().isCalculateCampingCarScore ? TrailerState::SCORE : TrailerState::MY;
    SelectTrailer(0);
}

void TrailerManager::LoadTrailerData(const FriendData& host, std::function<void(bool)> onEnd) {
    // A reply that comes after its wait has failed finds the player elsewhere.
    const auto isAwaited = std::make_shared<bool>(true);
    // Copies onEnd here, before the success handler below moves it away.
    const auto fail = WhileAlive(this, [isAwaited, onEnd](ResultCode) {
        *isAwaited = false;
        onEnd(false);
    });
    Request(NWMgr::senderM->CampingCarDeployData(host.uuid))
        .OnFailure(fail)
        .Then(WhileAlive(this, [this, host, isAwaited, onEnd = std::move(onEnd)](const OneMessage& reply) {
            if (!*isAwaited) return;
            auto trailers = TrailerLayout::Parse(reply.campingcardeploydata().deploydata());
            if (!trailers) {
                Request::ShowError();
                return onEnd(false);
            }
            // Nothing is overwritten until the reply has parsed, so a failure leaves the scene as
            // it was. The list and the state are both set before SelectTrailer, which picks its
            // count and layout by them.
            friendData = host;
            friendTrailerDatas = std::move(*trailers);
            trailerState = TrailerState::VISIT;
            // SelectTrailer sets a background only for the player's own trailers, so a visit gets
            // its background here, once.
            if (friendTrailerDatas[0].carIndex == 0) SetCampingCarBackground(friendTrailerDatas[0].bgIndex);
            SelectTrailer(0);
            onEnd(true);
        }));
}

// Doesn't wrap: with three trailers, a step of 1 from index 2 asks for 3, which SelectTrailer
// ignores. While the score effects play, turning does nothing, since SelectTrailer would cancel
// them.
void TrailerManager::Turn(int step) {
    if (!scoreEffect.Active()) SelectTrailer(currentCarIndex + step);
}

void TrailerManager::SelectTrailer(int carIndex, bool showEffect) {
    if (carIndex < 0 || carIndex >= TrailerCount()) return;
    scoreEffect.Cancel();
    // LoadTrailer and UpdateScore both read this index, so it changes before either runs.
    currentCarIndex = carIndex;
    const auto own = CurrentTrailerData();
    if (IsVisit()) {
        LoadTrailer(friendTrailerDatas[carIndex]);
    } else {
        LoadTrailer(SavedLayout::Read(*own));
        SetCampingCarBackground(OwnTrailers().backgroundIndex);
        UpdateScore(false);
    }
    // Follows UpdateScore, because the marks are made from the results it calculates.
    if (trailerState == TrailerState::SCORE && !isLock && OwnTrailers().isCalculateCampingCarScore) {
        scoreEffect = Start(StartScoreEffectPlay());
    }
    if (showEffect) effects->PlayAddCaravan();
    // On a visit the index counts the friend's trailers, and the player may have fewer, so own can
    // be null here.
    onChangeTrailer.Raise(carIndex, TrailerCount(), own ? own->lastScore : 0, currentScore);
}

void TrailerManager::LoadTrailer(const TrailerLayout& layout) {
    // An unfinished placement and the yarn's reactions belong to the old contents, so both end
    // before the room is refilled. The colour and position come after Load, as they use the shell
    // and size of the new layout.
    placement->CancelPlace();
    reactions->Stop();
    currentTrailer->carIndex = currentCarIndex;
    currentTrailer->Load(layout, IsVisit() ? Trailer::Owner::Friend : Trailer::Owner::Player);
    body->SetCampingCarColor(layout.carIndex, layout.colorIndex, *currentTrailer->shell);
    body->UpdateTrailerPosition(currentTrailer->ExtendsSize());
    photoFrame->UpdateGallery(IsVisit());
}

// Scores the saved record, not the room: pieces moved in place mode count only once SavePlace has
// written them. Needs a selected trailer of the player's own.
void TrailerManager::UpdateScore(bool withSound) {
    const TrailerLayout layout = SavedLayout::Read(*CurrentTrailerData());
    calculateTrailerScore.UpdateCalclate(layout.pieces);
    currentScore = calculateTrailerScore.GetTotalScore(layout.yarn.yarnid, FavorabilityOf(layout.yarn.yarnid), true);
    reactions->UpdateYarnEmoji(currentScore, withSound);
}

int TrailerManager::UpdateAllYarnScore() {
    // The trial scores run on a copy, which leaves the calculator behind Score() and the score
    // effects untouched.
    CalculateTrailerScore preview = calculateTrailerScore;
    for (const auto& yarn : UserInfo::userYarnDatas) {
        yarn->TrailerScore = preview.GetTotalScore(yarn->ID(), yarn->favorability, false);
    }
    const auto resident = UserInfo::TryGetUserYarn(currentTrailer->placeYarn->ID());
    return resident ? resident->TrailerScore : 0;
}

Routine TrailerManager::StartScoreEffectPlay() {
    std::vector<TrailerEffects::ScoreMark> marks;
    const std::map<std::string, int>& signs = calculateTrailerScore.GetResultList();
    for (const FurnitureObject* piece : currentTrailer->GetPlaceList()) {
        // Pieces without a result, or with 0, get no mark. Results of 2, 0 and -1 give a positive
        // mark, none and a negative one.
        const auto sign = signs.find(piece->UUID());
        if (sign != signs.end() && sign->second != 0) marks.push_back({piece->Center(), sign->second > 0});
    }
    if (!currentTrailer->GetPlaceList().empty()) co_await effects->PlayScoreMarks(std::move(marks));
    onScoreReadMore.Raise(calculateTrailerScore, currentCarIndex);
}

void TrailerManager::SetPlaceMode(bool value) {
    isPlaceMode = value;
    reactions->SetShow(!value);
    if (!value && placement->Selected()) placement->Button_Revert();
}

void TrailerManager::RevertAll() {
    LoadTrailer(SavedLayout::Read(*CurrentTrailerData()));
    UpdateScore(true);
}

// Static and given a Ref, because the records must change even when the manager is gone. The open
// placement is cancelled before the change, and the room is reloaded after it from whichever
// trailer is selected by then.
void TrailerManager::ChangeRecords(const Ref<TrailerManager>& manager, const Action& change) {
    const bool isShown = manager && !manager->IsVisit() && manager->CurrentTrailerData();
    if (isShown) manager->placement->CancelPlace();
    change();
    if (isShown) manager->RevertAll();
}

void TrailerManager::SavePlace() {
    UserTrailerData& record = *CurrentTrailerData();
    // Both snapshots need placement->changes, so they are taken on either side of Write and before
    // Clear.
    const SavedLayout before(record, placement->changes);
    const SavedLayout::Difference difference = SavedLayout::Write(*currentTrailer, placement->changes, record);
    const SavedLayout after(record, placement->changes);
    placement->changes.Clear();
    UpdateScore(true);
    if (difference.Empty()) return;

    // A success can still come after a failure has been reported and the old layout restored. The
    // flag, shared by both handlers, tells that case apart, and the saved layout is then put back.
    const auto isUndone = std::make_shared<bool>(false);
    Request(NWMgr::senderM->CampingCarConfirm(currentCarIndex, difference.returnFurnitures,
                                              difference.updateFurnitureInfos, difference.updateYarnInfo))
        .OnFailure([self = Ref(this), before, isUndone](ResultCode) {
            *isUndone = true;
            ChangeRecords(self, [&] { before.Restore(); });
        })
        .Then([self = Ref(this), after, isUndone](const OneMessage& reply) {
            const OneMessage::CampingCarConfirm& saved = reply.campingcarconfirm();
            if (*isUndone) ChangeRecords(self, [&] { after.Restore(); });
            UserInfo::UpdateFurnitures(saved.modifyfurniture());
            if (saved.isupdatefavorability()) {
                UserInfo::userFavorabilityData.SetTrailerFavorabilityCount(saved.caridx(), 0);
            }
            if (self && !self->IsVisit()) self->reactions->UpdateYarnEmoji(self->currentScore, false);
        });
}

void TrailerManager::ClearTrailer(Action onCleared) {
    Request(NWMgr::senderM->Campingcarallreturn(currentCarIndex))
        .Then([self = Ref(this), record = CurrentTrailerData(),
               onCleared = std::move(onCleared)](const OneMessage& reply) {
            ChangeRecords(self, [&] { SavedLayout::Return(reply.campingcarallreturn().returnuuid(), *record); });
            if (self) Call(onCleared);
        });
}

void TrailerManager::BuyTrailer(int carIndex, int colorIndex) {
    OwnTrailers().AddTrailer(carIndex, colorIndex);
    // The new trailer is the last one: with three before, the count is now 4 and index 3 is
    // selected.
    SelectTrailer(TrailerCount() - 1, true);
}

void TrailerManager::ChangeTrailerColor(int carIndex, int colorIndex) {
    const auto record = OwnTrailers().GetTrailerdata(carIndex);
    if (!record) return;
    // The record changes first, since selecting another trailer builds the room from it. The one
    // already shown is only repainted, without a reload.
    record->SetColor(colorIndex);
    if (carIndex == currentCarIndex) {
        body->SetCampingCarColor(carIndex, colorIndex, *currentTrailer->shell);
    } else {
        SelectTrailer(carIndex);
    }
}

void TrailerManager::ExpandTrailer(int carIndex) {
    const auto record = OwnTrailers().GetTrailerdata(carIndex);
    if (!record) return;
    // Read before Extend changes the record, as the effect needs both sizes.
    const Vec2i oldSize = record->trilaerSize;
    const Vec2i newSize = record->Extend();
    if (carIndex == currentCarIndex) {
        currentTrailer->ExpandSize(newSize);
        body->UpdateTrailerPosition(currentTrailer->ExtendsSize());
    } else {
        SelectTrailer(carIndex);
    }
    effects->PlayExtend(oldSize, newSize);
}

void TrailerManager::SetCampingCarBackground(int index) {
    // Empty until the first call, so that one loads whatever the index; later calls with the same
    // index keep the present picture.
    if (std::exchange(backgroundIndex, index) == index) return;
    backgroundRoot->DestroyChildren();
    IconMgr::GetTrailerBackground(index, backgroundRoot);
}

void TrailerManager::GiftEffect(int carIndex, bool showEffect) {
    // Selected first, so that placeYarn is the one living in the trailer that got the gift.
    SelectTrailer(carIndex);
    if (showEffect) effects->PlayFavorability(currentTrailer->placeYarn->node->WorldPosition());
}

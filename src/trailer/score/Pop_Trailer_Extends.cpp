/*
 * Shows one trailer's growth steps and lets the arrows move to its neighbours. SelectTrailer is
 * the centre: it stores the trailer, refreshes the labels and rows, and starts a routine that
 * plays the unlock effects the player has not seen. A purchase goes from a row's button through a
 * confirmation to a server request. The reply books the payment, then either tells the listener or
 * enlarges the record here.
 */
#include "trailer/score/Pop_Trailer_Extends.h"

#include "data/trailer/TrailerRules.h"
#include "data/trailer/TrailerUtility.h"
#include "engine/text/Format.h"
#include "foundation/SoundMgr.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "trailer/TrailerNames.h"
#include "ui/SystemUI.h"
#include "ui/popups/Pop_GraphicTuto.h"

REGISTER_COMPONENT(Pop_Trailer_Extends);

namespace {

// The pause before the first unlock effect, and again after each one.
constexpr float kUnlockSeconds = 0.5f;

std::string SizeLine(std::string_view caption, int extendCount) {
    const Vec2i size = TrailerUtility::ExtendCountToSize(extendCount);
    return fmt::format("{}:{}x{}", DataMgr::GetString(caption), size.x, size.y);
}

// The resize gives cars without an entry a count of 0, so an index below Trailer_MaxCount is
// valid. The result refers to the local data itself: assigning to it changes the record, which
// SaveLocalData then stores.
int& UnlocksSeen(int carIndex) {
    auto& seen = UserInfo::localData.trailerExtendCheck;
    seen.resize(Define::Trailer_MaxCount);
    return seen.at(carIndex);
}

}  // namespace

void Pop_Trailer_Extends::OnCreate() {
    PopupBase::OnCreate();
    for (auto* row : scrollView->Items<UI_Node_TrailerExtends>()) {
        // The index is read at the tap, so the row sells the step it shows at that moment.
        row->extendBtn->onClick.Add(this, [this, row] { Extend(row->Index()); });
    }
    scrollView->onReload.Add(
        this, [this](ListItem& row) { row.node->Get<UI_Node_TrailerExtends>()->SetContent(*trailerData); });
    leftTrailerBtn->onClick.Add(this, [this] { SelectTrailer(trailerIndex - 1); });
    rightTrailerBtn->onClick.Add(this, [this] { SelectTrailer(trailerIndex + 1); });
    helpBtn->onClick.Add(this, [] { Pop_GraphicTuto::Present("Pop_Help_Trailer_Extend"); });
}

void Pop_Trailer_Extends::OnOpen() {
    const auto remaining = static_cast<double>(TrailerRules::MsToNextTally(UserInfo::nowServerMs()));
    tiemrText->SetText(DataMgr::GetString("_next_calculate") + ":" + DataMgr::GetMilliSecondToTimeString(remaining));
    SelectTrailer(trailerIndex);
}

void Pop_Trailer_Extends::SelectTrailer(int index) {
    const UserTrailerSystemData& trailers = UserInfo::userTrailerSystemData;
    // The arrows pass a neighbouring index unchecked; one without a trailer leaves the current
    // selection as it is.
    if (!trailers.GetTrailerdata(index)) return;
    trailerIndex = index;
    // Needed before Setup, because the reload handler fills the rows from it.
    trailerData = trailers.GetTrailerdata(index);
    leftTrailerBtn->SetInteractable(index > 0);
    rightTrailerBtn->SetInteractable(index < trailers.TrailerCount() - 1);
    trailerImg->SetSprite(index == 0 ? "trailer/camper" : "trailer/caravan");
    trailerNameText->SetText(TrailerName(index));
    lastPointText->SetText(FormatValue(trailerData->lastScore, "#,0"));
    scrollView->Setup(Define::Trailer_Max_Extend_Count);
    // Steps count from 0, so with 2 bought this scrolls to step 2, the next for sale.
    scrollView->ScrollTo(trailerData->extendCount);

    // The routine reads trailerIndex and trailerData again after its pauses, so one left running
    // would carry on with the new trailer's data.
    unlocking.Cancel();
    unlocking = Start(StartUnLockEffect());
}

Routine Pop_Trailer_Extends::StartUnLockEffect() {
    const auto& needs = Define::Trailer_Extend_NeedPoints;
    // The number of thresholds at or below the best score, which must be in ascending order: with
    // 100, 300 and 600, a score of 300 gives 2.
    const auto reached = static_cast<int>(std::ranges::upper_bound(needs, trailerData->bestScore) - needs.begin());
    if (reached <= UnlocksSeen(trailerIndex)) co_return;

    co_await Seconds(kUnlockSeconds);
    // With 1 seen and 3 reached, steps 1 and 2 play.
    for (int step = UnlocksSeen(trailerIndex); step < reached; ++step) {
        scrollView->ScrollTo(step);
        for (const auto* row : scrollView->Items<UI_Node_TrailerExtends>()) {
            if (row->Index() == step) row->unLockPs->Play();
        }
        SoundMgr::Play("unlock");
        co_await Seconds(kUnlockSeconds);
    }
    // Recorded after the last effect, so switching trailers midway plays them again next time.
    UnlocksSeen(trailerIndex) = reached;
    UserInfo::SaveLocalData();
    scrollView->ScrollTo(trailerData->extendCount);
}

// The step doubles as the number already bought: step 2 compares the sizes for 2 and 3 extensions
// and costs entry 2 of the price list.
void Pop_Trailer_Extends::Extend(int step) {
    const std::string question =
        fmt::format("{}\n\n{}\n{}", DataMgr::GetString("_trailer_extend_message"),
                    SizeLine("_trailer_current_size", step), SizeLine("_trailer_extend_size", step + 1));
    SystemUI::ShowConsumePopup({.title = DataMgr::GetString("_common_alarm"),
                                .mainContent = question,
                                .item1Id = ItemID::Beads,
                                .item1Count = Define::Trailer_Extend_Cost_Beads.at(step)},
                               WhileAlive(this, [this](SystemPopup*, SystemPopup::ConsumeAnswer answer) {
                                   if (answer == SystemPopup::ConsumeAnswer::Item1) RequestExtend();
                               }));
}

void Pop_Trailer_Extends::RequestExtend() {
    Request(NWMgr::senderM->CampingCarAreaExtend(trailerIndex)).Then([self = Ref(this)](const OneMessage& reply) {
        const auto& extension = reply.campingcarareaextend();
        UserInfo::AddItem(extension.useitem());
        // One branch or the other enlarges the record; doing both would add two steps for one
        // payment. The car index comes from the reply, since the player may have selected another
        // trailer meanwhile.
        if (self && self->IsOpen()) {
            self->Close();
            Call(self->onExtends, extension.caridx());
        } else if (const auto trailer = UserInfo::userTrailerSystemData.GetTrailerdata(extension.caridx())) {
            trailer->Extend();
        }
    });
}

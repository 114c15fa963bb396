/*
 * Reads the saved pictures into editMapInfos each time the popup is enabled, and shows them
 * through a scroll list that draws into a fixed set of slots. The list's indexes are positions in
 * editMapInfos, while multiButtons, selectRects and editMapIcons share a slot index. With nothing
 * selected a tap starts play; once something is, taps change the selection until it is empty or
 * deleted.
 */
#include "userstage/editor/Pop_EditPlay.h"

#include "board/GamePlayInfo.h"
#include "data/GridBitmap.h"
#include "data/UserStageRules.h"
#include "engine/storage/Files.h"
#include "foundation/SoundMgr.h"
#include "state/UserInfo.h"
#include "ui/Navigation.h"
#include "ui/UIMgr.h"
#include "userstage/StageTexts.h"
#include "userstage/photo/Pop_Maker.h"

REGISTER_COMPONENT(Pop_EditPlay);

void Pop_EditPlay::OnLoad() {
    std::vector<MultiButton*> slots;
    for (MultiButton* slot : multiButtons) {
        slot->SetInteractable(true);
        slots.push_back(slot);
    }
    scrollRect->drawCall = [this](const std::vector<int>& viewItems) { DrawSlots(viewItems); };
    scrollRect->clickCall = [this](int index) { OnClick(index); };
    // A hold only starts a selection; from then on OnClick does the toggling.
    scrollRect->SetMultiButton(slots, [this](int index) {
        if (!IsSelecting()) ToggleSelection(index);
    });
    btnDelete->onClick.Add(this, &Pop_EditPlay::OnDelete);
}

void Pop_EditPlay::OnEnable() {
    editMapInfos.clear();
    bool anyDamaged = false;
    for (const std::filesystem::path& path : Files::Below(Pop_Maker::savePath())) {
        // Files in subfolders are left out, as only those directly in savePath pass.
        if (path.extension() != ".ped" || path.parent_path() != Pop_Maker::savePath()) continue;
        // An unreadable file is decoded as empty bytes. A picture that does not decode is left out
        // of the list, and one toast stands for all of them.
        if (const auto picture = UserStageRules::Decode(Files::Read(path).value_or(Bytes()))) {
            editMapInfos.push_back({path, *picture, Texture::Create(ToBitmap(picture->ToColorGrid()), Filter::Point)});
        } else {
            anyDamaged = true;
        }
    }
    if (anyDamaged) StageTexts::Toast("_info_customstart_failed");
    scrollRect->SetItems(editMapInfos, true);
}

void Pop_EditPlay::DrawSlots(const std::vector<int>& viewItems) {
    for (int slot = 0; slot < std::ssize(viewItems); ++slot) {
        const EditMapInfo* info = viewItems[slot] == C2ScrollRect::kNoItem ? nullptr : &editMapInfos[viewItems[slot]];
        multiButtons[slot]->node->visible = info != nullptr;
        selectRects[slot]->SetActive(info && info->select);
        editMapIcons[slot]->texture = info ? info->txture : nullptr;
    }
    btnDelete->SetInteractable(IsSelecting());
    txtEmpty->SetActive(editMapInfos.empty());
}

void Pop_EditPlay::OnClick(int index) {
    if (IsSelecting()) return ToggleSelection(index);
    SoundMgr::Play("Button_Tic");
    UserInfo::GalleryItem_ = nullptr;
    UserInfo::tempPlayStageName = editMapInfos[index].path.stem().string();
    GamePlayInfo::SetFrameDatas({editMapInfos[index].frameData}, true);
    Close();
    Navigation::Current().GameStart(OneMessage::MyStage, {});
}

void Pop_EditPlay::ToggleSelection(int index) {
    SoundMgr::Play("Button_Tic");
    editMapInfos[index].select = !editMapInfos[index].select;
    // Redraws because DrawSlots also sets the delete button from the selection.
    scrollRect->Draw();
}

void Pop_EditPlay::OnDelete() {
    for (const EditMapInfo& info : editMapInfos) {
        // The files go first, because erasing the entries drops their paths.
        if (info.select) Files::Delete(info.path);
    }
    std::erase_if(editMapInfos, std::mem_fn(&EditMapInfo::select));
    scrollRect->SetStandIndex(0, true);
}

bool Pop_EditPlay::IsSelecting() const {
    return std::ranges::any_of(editMapInfos, &EditMapInfo::select);
}

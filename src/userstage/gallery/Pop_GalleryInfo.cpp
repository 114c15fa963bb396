/*
 * Shows one of the player's stages and lets it be played, deleted or shared. Open stores the item
 * and fills the popup from it; ShowNotice and ShowPreview then read that item, as do the button
 * handlers. The item's report value decides much: negative means withdrawn, at or above the
 * warning limit means paused, and both bar playing. The decoded stage is kept in frameData, while
 * the drawn picture belongs to StagePreview, which is shared with play.
 */
#include "userstage/gallery/Pop_GalleryInfo.h"

#include "board/GamePlayInfo.h"
#include "board/StagePreview.h"
#include "data/DataMgr.h"
#include "data/UserStageRules.h"
#include "foundation/Deployment.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "state/gallery/StageDataCacheMgr.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/popups/Album.h"
#include "userstage/StageTexts.h"

REGISTER_COMPONENT(Pop_GalleryInfo);

namespace {

constexpr Color kNoPictureTint{0.5f, 0.5f, 0.5f, 1};  // a removed stage, or one whose bytes have not come

void ExplainRefusedDelete(const OneMessage& reply) {
    const bool isCounting = reply.result() == OneMessage::RESULT_RANKING_AGGREGATION;
    StageTexts::Toast(isCounting ? "_info_cant_remove_counting" : "_info_remove_feaild");
}

// The file is written a few frames after the tap, whether or not the popup is still there.
void SharePicture(const std::string& file) {
    if (file.empty()) return StageTexts::Toast("_save_fail");
    Album::Share({.text = "Tasselkin", .url = Deployment::Current().storeUrl, .file = file});
}

}  // namespace

void Pop_GalleryInfo::OnLoad() {
    txtTitle->SetMarkup(false);
    btnStart->onClick.Add(this, &Pop_GalleryInfo::Play);
    btnShare->onClick.Add(this, &Pop_GalleryInfo::Share);
    btnDelete->onClick.Add(this, [this] {
        // The confirmation may be answered after the popup has gone, and then nothing is deleted.
        SystemUI::Confirm(DataMgr::GetString("_info_delete_agree"), WhileAlive(this, [this] { Delete(); }));
    });
}

void Pop_GalleryInfo::Open(std::shared_ptr<GalleryItem> item) {
    PopupBase::Open();
    // Must come before the lines below, which all read nowItem, IsPaused included.
    nowItem = std::move(item);
    txtName->SetText(StageTexts::Author(nowItem->userName));
    txtTitle->SetText(nowItem->name);
    txtLikeCount->SetText(std::to_string(nowItem->like));
    txtSize->SetText(Format("{0}X{0}", nowItem->size));
    txtDiffculty->SetDifficulty(nowItem->difficulty);
    imgIconPicture->SetActive(nowItem->isPicture);
    imgBackground->SetSprite(nowItem->IsGrandprix() ? "userstage/sp_best" : "userstage/sp_normal");
    objBestMedal->SetActive(nowItem->IsGrandprix());
    imgPhotoRect->SetActive(nowItem->IsGrandprix());
    btnDelete->SetActive(!nowItem->IsGrandprix());
    ShowNotice();
    ShowPreview();
}

void Pop_GalleryInfo::OnClosing() {
    // The image shows the shared preview, so both are let go together, along with the decoded
    // data.
    StagePreview::Dispose_Preview();
    imgPhoto->SetSprite(Sprite());
    frameData.reset();
}

bool Pop_GalleryInfo::IsPaused() const {
    return nowItem->report >= DataMgr::RuleData.galleryWarningLimit;
}

void Pop_GalleryInfo::ShowNotice() {
    const bool isWithdrawn = nowItem->report < 0;
    // An ordinary stage, neither reported up to the limit, withdrawn nor a winner, has no notice;
    // the marks and text set below then stay hidden with the group.
    objDescriptGroup->SetActive(IsPaused() || isWithdrawn || nowItem->IsGrandprix());
    imgDescriptMakr_Warning->SetActive(IsPaused());
    imgDescriptMakr_Ban->SetActive(isWithdrawn);
    imgDescriptMakr_Cup->SetActive(!IsPaused() && !isWithdrawn);
    txtDescript->SetText(IsPaused()    ? DataMgr::GetString("_info_report_pause")
                         : isWithdrawn ? DataMgr::GetString("_info_report_delete")
                                       : StageTexts::Winners(nowItem->season));
}

void Pop_GalleryInfo::ShowPreview() {
    // A withdrawn stage is not decoded: it gets an empty, dimmed picture and no loading mark. One
    // whose data does not decode gets the same picture with the mark.
    frameData = nowItem->report < 0 ? std::nullopt : UserStageRules::Decode(nowItem->dataBuff);
    loadingObject->SetActive(!frameData && nowItem->report >= 0);
    imgPhoto->SetSprite(frameData ? StagePreview::GetPreview(*frameData, 0) : Sprite());
    imgPhoto->color = frameData ? Color::White() : kNoPictureTint;
}

void Pop_GalleryInfo::Play() {
    if (IsPaused()) return StageTexts::Popup("_info_report_play_ban");
    if (nowItem->report < 0) return StageTexts::Popup("_info_delete_play_ban");
    if (!frameData) ShowPreview();  // it may have arrived since
    if (!frameData) return StageTexts::Popup("_info_customstart_failed");

    // Hidden, not closed, so that the popup can be shown again on the return from the stage.
    Hide();
    UserInfo::GalleryItem_ = nowItem;
    GamePlayInfo::SetFrameDatas({*frameData}, true);
    Navigation::Current().LoadAndStartStage(OneMessage::MyStage, WhileAlive(this, [this] { Show(); }));
}

void Pop_GalleryInfo::Delete() {
    Request(NWMgr::senderM->CustomStageDelete(nowItem->uuid))
        .OnRefused(ExplainRefusedDelete)
        .Then([self = Ref(this), uuid = nowItem->uuid](const OneMessage&) {
            // Matched by uuid and done even when the popup has gone, so the held list and the
            // cached file follow the server.
            std::erase_if(UserInfo::myGallery, [&](const auto& item) { return item->uuid == uuid; });
            --UserInfo::MyGalleryCount;
            UserInfo::cacheMgr->DeleteStageDataFile(uuid);
            if (self) self->Close();
        });
}

void Pop_GalleryInfo::Share() {
    ShowPreview();  // a play may have drawn another picture into the shared preview
    // Also reached for a withdrawn stage, which has no data to draw.
    if (!frameData) return StageTexts::Popup("_info_customstart_failed");
    Routine::Run(nullptr, StagePreview::WritePreviewFile(nowItem->name, SharePicture));
}

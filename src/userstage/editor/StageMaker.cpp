/*
 * Turns a canvas into a playable stage and registers it. SetStageMakeTool stores the colours,
 * SetStageImage cuts them in a task, and ShowStage keeps the result in frameData and has its
 * picture made before the controls come back. The test play and the registration both use that
 * last cut. Registration runs through two offers, OfferRegistration for the fee and QuestPowerLink
 * for the power, and then StageRegister sends the request.
 */
#include "userstage/editor/StageMaker.h"

#include "board/EditorPicture.h"
#include "board/GamePlayInfo.h"
#include "data/DataMgr.h"
#include "data/GridBitmap.h"
#include "meta/account/NicknameFilter.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "state/UserInfo.h"
#include "userstage/StageTexts.h"
#include "userstage/editor/ColorPanel.h"
#include "userstage/editor/ItemOrAd.h"
#include "userstage/editor/StageTitle.h"

REGISTER_COMPONENT(StageMaker);

namespace {

using RegCost = UserStageRules::RegCost;
using PowerReg = UserStageRules::PowerReg;

void ApplyRegistration(const OneMessage::CustomStageRegister& reply) {
    UserInfo::AddItems(reply.item());
    ++UserInfo::MyGalleryCount;
    // The ad unlock lasts until a stage that used it is registered; at 0 SizePicker locks the
    // largest size again unless the package is owned.
    if (reply.isusesizead()) UserInfo::localAdViewCount.adViewCStageSize = 0;
    ColorPanel::SpendRentals(reply.usepaletteid());
}

}  // namespace

void StageMaker::OnLoad() {
    difficultySlider->onValueChanged.Add(this, &StageMaker::SetStageImage);
    originImageToggle->onValueChanged.Add(this, &StageMaker::SetStageImage);
    stageTitleField->onValueChanged.Add(this, &StageMaker::StageNameCheck);
    tempPlayBtn->onClick.Add(this, &StageMaker::TempPlay);
    makeBtn->onClick.Add(this, &StageMaker::OfferRegistration);
}

void StageMaker::OnDisable() {
    // Makes a cut still running out of date, so its result is dropped and not shown on a page that
    // has been left.
    ++cutCount;
    EditorPicture::Dispose_Picture();
}

void StageMaker::SetStageMakeTool(const Bitmap& cells, bool madeFromPhoto) {
    colorData = ToColorGrid(cells);
    isPhoto = madeFromPhoto;
    stageImage->SetSprite(Sprite());
    stageTitleField->SetTextWithoutNotify("");
    // Setting the text without notify skips the handler, so the check is run here; the empty title
    // puts up its message at once.
    StageNameCheck();
    SetStageImage();
}

void StageMaker::SetStageImage() {
    EnableControls(false);
    txtDifficulty->SetText(StageTexts::Difficulty(DifficultyIndex()));
    // The task gets its own copies, so it does not touch the component while that changes or is
    // destroyed.
    const auto createMap = [cutter = mapCreater, colors = colorData,
                            limit = UserStageRules::difficultys.at(DifficultyIndex())] {
        return cutter.MakeFrameData(colors, limit);
    };
    const auto show = [this, cut = ++cutCount](FrameData stage) {
        // If a new canvas starts cut 2 while cut 1 runs, cut 1 comes back with 1 against a
        // cutCount of 2 and is ignored.
        if (cut == cutCount) ShowStage(std::move(stage));
    };
    SystemUI::StartTask<FrameData>(true, createMap, WhileAlive(this, show));
}

void StageMaker::ShowStage(FrameData stage) {
    frameData = std::move(stage);
    EditorPicture::PictureSetting(frameData, !originImageToggle->IsOn(), WhileAlive(this, [this](Sprite picture) {
                                      stageImage->SetSprite(std::move(picture));
                                      EnableControls(true);
                                  }));
}

void StageMaker::EnableControls(bool value) {
    tempPlayBtn->SetInteractable(value);
    originImageToggle->SetInteractable(value);
    difficultySlider->SetInteractable(value);
    // Turning the controls on must not enable registration for a faulty title.
    makeBtn->SetInteractable(value && StageNameCheck());
}

bool StageMaker::StageNameCheck() {
    const char* fault = StageTitle::FaultOf(stageTitleField->Text());
    stageTitleMsg->SetText(fault ? DataMgr::GetString(fault) : "");
    makeBtn->SetInteractable(!fault);
    makeBtn->ShowGrey(fault);
    return !fault;
}

bool StageMaker::StageNameFilterCheck() const {
    // Bad words are looked for only on registration, so typing one shows no message in
    // stageTitleMsg.
    if (!NicknameFilter::Load().HasBadWord(stageTitleField->Text())) return true;
    StageTexts::Toast("_stage_make_text_error");
    return false;
}

bool StageMaker::ConditionCheck() const {
    if (frameData.AllLineCount() >= UserStageRules::kFewestLines) return true;
    StageTexts::Toast("_stage_line_error");
    return false;
}

void StageMaker::TempPlay() {
    if (stageTitleField->Text().empty()) return StageTexts::Toast("_stage_temppley_msg");
    if (!ConditionCheck()) return;
    UserInfo::GalleryItem_ = nullptr;
    UserInfo::tempPlayStageName = stageTitleField->Text();
    GamePlayInfo::SetFrameDatas({frameData}, true);
    onTempPlay.Raise();
}

void StageMaker::OfferRegistration() {
    // These checks come before the first offer, so that no item or ad is spent on a stage that
    // fails them.
    if (!StageNameCheck() || !ConditionCheck() || !StageNameFilterCheck()) return;
    if (UserInfo::MyGalleryCount >= Define::myGallery_MaxCount) return StageTexts::Toast("_gallery_error_full");

    const auto paid = [this](RegCost cost) { return WhileAlive(this, [this, cost] { QuestPowerLink(cost); }); };
    OfferItemOrAd({.mainContent = DataMgr::GetString("_stage_make_check_msg"),
                   .subContent = DataMgr::GetString("_stage_make_check_warning_msg"),
                   .adContent = DataMgr::GetString("_stage_make_ad"),
                   .item1Id = ItemID::Vorava,
                   .item1Count = UserStageRules::makeVorava},
                  paid(RegCost::Vorava), paid(RegCost::Ad));
}

void StageMaker::QuestPowerLink(RegCost regCostType) {
    const auto send = [this, regCostType](PowerReg power) {
        return WhileAlive(this, [this, regCostType, power] { StageRegister(regCostType, power); });
    };
    // Passing or closing this offer still registers the stage, with PowerReg::None. A skipped ad
    // calls nothing, so nothing is sent then.
    OfferItemOrAd({.mainContent = DataMgr::GetString("_stage_make_power"),
                   .adContent = DataMgr::GetString("_adview_reward"),
                   .passContent = DataMgr::GetString("_stage_make_normal"),
                   .item1Id = ItemID::Beads,
                   .item1Count = UserStageRules::powerBeads},
                  send(PowerReg::Beads), send(PowerReg::Ad), send(PowerReg::None));
}

void StageMaker::StageRegister(RegCost regCostType, PowerReg powerRegType) {
    Request(NWMgr::senderM->CustomStageRegister(stageTitleField->Text(), DifficultyIndex(), colorData.width,
                                                static_cast<int>(regCostType), static_cast<int>(powerRegType),
                                                UserStageRules::Compress(frameData), isPhoto))
        .OnRefused(WhileAlive(this, [this](const OneMessage& reply) { ShowRefusal(reply.result()); }))
        .Then([registered = onRegistered](const OneMessage& reply) {
            // Works without the component: the reply must be applied even if the page is gone, so
            // only the copied callback is captured. The refusal handler needs the title field and
            // is dropped with the page.
            ApplyRegistration(reply.customstageregister());
            Call(registered);
        });
}

void StageMaker::ShowRefusal(int result) {
    switch (result) {
        case OneMessage::RESULT_ERROR_DATA:
            // A data error may come from the title; the check then shows the reason itself, and
            // the general error appears only if the title passes here.
            if (StageNameCheck()) Request::ShowError();
            break;
        case OneMessage::RESULT_ERROR_MAX: StageTexts::Toast("_gallery_error_full"); break;
        case OneMessage::RESULT_MISMATCH_GOLD: StageTexts::Toast("_info_lackVorava"); break;
        case OneMessage::RESULT_MISMATCH_CASH: StageTexts::Toast("_info_lackBeads"); break;
        case OneMessage::RESULT_MISMATCH: StageTexts::Toast("_info_lackItem"); break;
        case OneMessage::RESULT_RANKING_AGGREGATION: StageTexts::Toast("_info_ranking_aggregation"); break;
        default: Request::ShowError(static_cast<ResultCode>(result));
    }
}

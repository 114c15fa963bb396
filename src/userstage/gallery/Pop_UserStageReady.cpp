/*
 * Prepares a gallery stage for play: it shows the details, takes votes and reports, and starts the
 * game. It works on UserInfo::GalleryItem_, which must be set first. Open_Grandprix takes the
 * stage's detail from the cache or the server and hands it to PopupSetting, which opens and fills
 * the popup; OnFront later redraws only the part that votes and reports can change. Starting goes
 * through an optional question, the point check, the server's consent and then Play. Replies may
 * come late, so several handlers write lasting changes to UserInfo first and touch the popup only
 * if it is still there.
 */
#include "userstage/gallery/Pop_UserStageReady.h"

#include "board/GamePlayInfo.h"
#include "board/StagePreview.h"
#include "data/DataMgr.h"
#include "data/UserStageRules.h"
#include "engine/core/Random.h"
#include "engine/scene/Attributes.h"
#include "engine/text/Format.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "stageflow/popups/Pop_PhotoInfo.h"
#include "stageflow/popups/ReadyItems.h"
#include "state/UserInfo.h"
#include "ui/Navigation.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_Loading.h"
#include "userstage/StageTexts.h"
#include "userstage/gallery/AC_ShowRoom.h"
#include "userstage/gallery/Pop_Gallery.h"

REGISTER_COMPONENT(Pop_UserStageReady);

namespace {

constexpr int kKorean = 0;
constexpr int kSecondsPerMinute = 60;
constexpr Color kWaitingTint{0.5f, 0.5f, 0.5f, 1};  // a picture whose bytes have not come

GalleryItem& Stage() {
    return *UserInfo::GalleryItem_;
}

bool Lists(const std::vector<std::string>& uuids, const std::string& uuid) {
    return std::ranges::count(uuids, uuid) > 0;
}

bool IsOwnStage() {
    return UserInfo::CustomStageDetail.useruuid() == UserInfo::Uuid();
}

// Only another player's stage of the running season, neither liked nor answered otherwise before,
// may be voted on.
bool MayVote() {
    return !IsOwnStage() && !UserInfo::CustomStageDetail.isvotegood() && Stage().season == UserInfo::grandprixId() &&
           !Lists(UserInfo::voteDatas, Stage().uuid);
}

// In the cache, and in the selected stage's detail if that is still the one.
void ChangeDetail(const std::string& uuid, const std::function<void(OneMessage::CustomStageDetail&)>& change) {
    change(UserInfo::customStageDetailDic[uuid]);
    if (UserInfo::CustomStageDetail.uuid() == uuid) change(UserInfo::CustomStageDetail);
}

void ApplyVote(GalleryItem& stage, const OneMessage::CustomStageVote& vote) {
    ChangeDetail(stage.uuid, [&](auto& detail) { detail.set_isvotegood(vote.isvote()); });
    // The detail only remembers a like, so another answer is noted in voteDatas, which MayVote
    // also checks. With 12 likes and a variance of 1 the stage then holds 13.
    if (vote.isvote()) {
        stage.like += vote.variancelike();
    } else {
        UserInfo::voteDatas.push_back(stage.uuid);
    }
}

// For the refusals that votes and reports share; null for any other.
const char* RefusalKey(int result) {
    switch (result) {
        case OneMessage::RESULT_ERROR_INVALID: return "_info_request_invalid";
        case OneMessage::RESULT_ALREADY_PROCESSED: return "_info_already_processed";
        case OneMessage::RESULT_RANKING_AGGREGATION: return "_info_ranking_aggregation";
        default: return nullptr;
    }
}

void ExplainRefusedVote(const OneMessage& reply) {
    const bool isOver = reply.result() == OneMessage::RESULT_ERROR_DATE;
    // A null key falls through to the general error.
    if (const char* key = isOver ? "_info_grandprix_completed" : RefusalKey(reply.result())) {
        StageTexts::Popup(key);
    } else {
        Request::ShowError(reply.result());
    }
}

// A stage may be played from the gallery in a friend's trailer.
void ShowTrailer(bool shown) {
    if (UserInfo::IsTrailer) Navigation::Current().ShowTrailer(shown);
}

// Marks them for the coming stage too.
std::vector<int> TakeUnlimitedItems() {
    std::vector<int> ids;
    for (IngameItemAvailable& item : UserInfo::useInGameItems) {
        // Relies on the wanted ids lying in one range; items outside it keep their mark.
        if (item.itemID < ItemID::InItem_1_MapHack || item.itemID > ItemID::InItem_4_Combo) continue;
        item.isUnlimite = UserInfo::CheckUseUnlimitedItem(item.itemID);
        if (item.isUnlimite) ids.push_back(item.itemID);
    }
    return ids;
}

}  // namespace

Pop_UserStageReady::Pop_UserStageReady() : items(this, "items") {}

void Pop_UserStageReady::Configure(Attributes& attributes) {
    PopupBase::Configure(attributes);
    attributes.Read("gradations", gradations);
}

void Pop_UserStageReady::OnLoad() {
    txtTitle->SetMarkup(false);
    btnStart->onClick.Add(this, &Pop_UserStageReady::OnButtonStart);
    btnReport->onClick.Add(this, &Pop_UserStageReady::OnButtonReport);
    btnMakerGallery->onClick.Add(this, &Pop_UserStageReady::OpenAuthorsGallery);
    btnIcon->onClick.Add(this, &Pop_UserStageReady::OnIconClick);
    for (Button* answer : {btnGood.Get(), btnFun.Get(), btnBad.Get()}) {
        // Good and fun are both sent as a like; only bad is not.
        answer->onClick.Add(this, [this, isLike = answer != btnBad] {
            SystemUI::Confirm(DataMgr::GetString("_photo_grade_msg"),
                              WhileAlive(this, [this, isLike] { GalleryVote(isLike); }));
        });
    }
}

Action Pop_UserStageReady::Closer() {
    return WhileAlive(this, [this] { Close(false); });
}

void Pop_UserStageReady::Open_Grandprix(TexturePtr icon, Rect uv, bool isBest) {
    // A cached detail opens the popup at once, without asking the server.
    if (const auto* detail = UserInfo::TryGetCustomStageDetail(Stage().uuid)) {
        return PopupSetting(*detail, std::move(icon), uv, isBest);
    }
    // A reply that comes after its wait has ended is too late to open anything.
    const auto isAwaited = std::make_shared<bool>(true);
    Request(NWMgr::senderM->GetCustomStageDetail(Stage().uuid))
        .OnRefused([](const OneMessage& reply) {
            if (reply.result() == OneMessage::RESULT_ERROR_INVALID) StageTexts::Popup("_info_customstart_failed");
        })
        .OnFailure(WhileAlive(this,
                              [this, isAwaited](ResultCode) {
                                  *isAwaited = false;
                                  CallClose();
                              }))
        .Then([=, self = Ref(this), uuid = Stage().uuid](const OneMessage& reply) {
            // Cached even when it is too late to open, so the next opening needs no request.
            UserInfo::AddCustomStageDetail(uuid, reply.customstagedetail());
            if (self && *isAwaited) self->PopupSetting(reply.customstagedetail(), icon, uv, isBest);
        });
}

void Pop_UserStageReady::PopupSetting(const OneMessage::CustomStageDetail& detail, TexturePtr icon, Rect uv,
                                      bool isBest) {
    // Comes before the rest, since voting, reporting and the author's gallery all read this copy.
    UserInfo::CustomStageDetail = detail;
    Open();
    const GalleryItem& stage = Stage();
    // Kept so that the enlarged picture in OnIconClick is drawn with the same index.
    gradationIdx = Random::Looks().Range(0, static_cast<int>(gradations.size()));
    imgRect->SetSprite(gradations.at(gradationIdx));
    imgIcon->texture = std::move(icon);
    imgIcon->uv = uv;
    imgPicture->SetActive(stage.isPicture);

    // A name that is a key in the text table is shown as that text, any other as it stands.
    txtTitle->SetText(DataMgr::FindString(stage.name).value_or(stage.name));
    txtSize->SetText(Format("{0}X{0}", stage.size));
    txtUser->SetText(StageTexts::Author(detail.username()));
    txtDifficulty->SetDifficulty(stage.difficulty);
    const std::string sizeLine = DataMgr::GetLngIdx() == kKorean ? Format("{0}x{0}\n", stage.size) : "";
    txtRewardInfo->SetText(sizeLine + DataMgr::GetString("_stageReady_reward"));
    txtMultiplyInfo->SetText(Format("X{0}", UserStageRules::RewardMultiplier(stage.size)));
    ShowPicture();
    ShowStanding(isBest);
}

void Pop_UserStageReady::ShowPicture() {
    // Without data the start button is off, which is what lets Play use frameData unchecked.
    frameData = UserStageRules::Decode(Stage().dataBuff);
    objLoading->SetActive(!frameData);
    imgIcon->color = frameData ? Color::White() : kWaitingTint;
    btnStart->SetInteractable(frameData.has_value());
    if (!frameData) {
        txtTimeLimit->SetText("-");
        txtTargetScore->SetText("-");
        return;
    }
    const auto seconds = static_cast<int>(DataMgr::RuleData.GetPuzzleWorldGameTime(*frameData));
    // 95 seconds become 01:35.
    txtTimeLimit->SetText(Format("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
    txtTargetScore->SetText(FormatValue(DataMgr::RuleData.GetFinalTargetScore(*frameData), "#,0"));
}

// Holds what a vote or a report can change, so OnFront can repeat it without decoding the picture
// again.
void Pop_UserStageReady::ShowStanding(bool isBest) {
    txtLikes->SetText(std::to_string(Stage().like));
    rootVote->SetActive(MayVote());
    btnReport->SetActive(!isBest);
    btnReport->SetInteractable(!IsOwnStage() && !UserInfo::CustomStageDetail.isvotereport());
    medalRow->SetActive(isBest);
    for (int i = 0; i < imgMedals.size(); ++i) imgMedals[i]->SetActive(isBest && i < Stage().MedalCount());
    items->Refresh();
}

void Pop_UserStageReady::OnFront() {
    // With no stage selected there is nothing to redraw, and Stage() would dereference null.
    if (UserInfo::GalleryItem_) ShowStanding(Stage().IsGrandprix());
}

void Pop_UserStageReady::OnButtonStart() {
    // Checks for one point before anything is sent; SendStart runs only from the callback of that
    // check.
    const Action start = WhileAlive(this, [this] {
        UserInfo::CheckHavePoint_AfterAD(ItemID::RedFuzzet, 1, WhileAlive(this, [this] { SendStart(); }));
    });
    // A stage cleared before needs an Ok first; a new one starts directly.
    if (!Lists(UserInfo::cleardUserStageUuid, Stage().uuid)) return start();
    SystemUI::ShowPopup(DataMgr::GetString("_reward_info_msg"), SystemPopup::Type::Start,
                        [start](SystemUI::Answer answer) {
                            if (answer == SystemUI::Answer::Ok) start();
                        });
}

void Pop_UserStageReady::SendStart() {
    // The item marks are set while the request is being built, so they agree with the ids the
    // server is told.
    Request(NWMgr::senderM->StartCustomStage(Stage().uuid, TakeUnlimitedItems()))
        .OnRefused(WhileAlive(this, [this](const OneMessage& reply) { OnStartRefused(reply.result()); }))
        .Then([self = Ref(this), stage = UserInfo::GalleryItem_](const OneMessage&) {
            // The server has accepted, so the point and the record are booked whether or not the
            // popup remains. The captured stage is used, not the selection, since that may have
            // changed.
            SystemUI::Log("Start Stage : {0}", stage->uuid);
            UserInfo::ConsumeRedFuzzet(1);
            UserInfo::AddStageRecord(stage->uuid);
            // The reply may be so late that the player has moved on.
            if (!self || !self->IsOpen() || !self->IsShow() || UserInfo::GalleryItem_ != stage) return;
            self->Play();
        });
}

void Pop_UserStageReady::Play() {
    GamePlayInfo::SetFrameDatas({*frameData}, true);
    Hide();
    // The callback brings the popup back after the stage, with the trailer if one is on.
    Navigation::Current().LoadAndStartStage(OneMessage::MyStage, WhileAlive(this, [this] {
                                                ShowTrailer(true);
                                                Show();
                                            }));
    // Hiding the trailer is left to the loading screen's action, not done here at once.
    UIMgr::Instance->loading->OpenWithAction([] { ShowTrailer(false); });
}

// An expired item leaves the popup open and redraws it after the message, so the start can be
// tried again. An invalid stage closes it after the message, and any other refusal closes it at
// once.
void Pop_UserStageReady::OnStartRefused(int result) {
    if (result == OneMessage::RESULT_EXPIRED_UNLIMITED_ITEM) {
        StageTexts::Popup("_initem_expiration", WhileAlive(this, [this] { OnFront(); }));
    } else if (result == OneMessage::RESULT_ERROR_INVALID) {
        StageTexts::Popup("_info_customstart_failed", Closer());
    } else {
        Close(false);
    }
}

void Pop_UserStageReady::OpenAuthorsGallery() {
    // When an author's gallery is already active, closing this popup is enough to get back to it.
    if (UIMgr::Instance->GetActivePopup<Pop_Gallery>()) {
        Close(false);
        return;
    }
    const auto explain = [](const auto&) { StageTexts::Toast("_info_gallery_load_feaild"); };
    Request(NWMgr::senderM->UserGallery(UserInfo::CustomStageDetail.useruuid()))
        .OnRefused(explain)
        .OnLost(explain)
        .Then(WhileAlive(this, [this](const OneMessage& reply) {
            // The player may have closed or hidden the popup meanwhile; the held list must then
            // not be replaced.
            if (!IsOpen() || !IsShow()) return;
            UserInfo::SetTempGallery(reply.usergallery().stagelist());
            // Pop_Gallery waits on this state when it starts, and this request does not go through
            // GalleryRequests, so it is set by hand before Create.
            PreLoadAddContent::ac_state = PreLoadAddContent::AC_State::ReceieveSuccess;
            Pop_Gallery::Create([close = Closer()](Pop_Gallery* gallery) {
                if (!gallery) return;
                // Closes only once the gallery exists, so a failed creation leaves this popup in
                // place.
                close();
                gallery->SetUpName(UserInfo::CustomStageDetail.username());
            });
        }));
}

void Pop_UserStageReady::OnIconClick() {
    if (!frameData) return;
    Pop_PhotoInfo* card = UIMgr::Instance->photoInfo.Get();
    card->Open_Custom(StagePreview::GetPreview(*frameData, gradationIdx), Stage());
    // The card shows the shared preview, so that is dropped when the card closes.
    card->onClose = StagePreview::Dispose_Preview;
}

void Pop_UserStageReady::OnButtonReport() {
    const auto answered = [this](SystemUI::Answer answer) {
        if (answer != SystemUI::Answer::Action) return;
        Request(NWMgr::senderM->ReportCustomStage(Stage().uuid))
            .OnRefused(WhileAlive(this, [this](const OneMessage& reply) { OnReportRefused(reply.result()); }))
            .Then([self = Ref(this), uuid = Stage().uuid](const OneMessage& reply) {
                // Recorded by uuid even if the popup has gone, so the report button stays off when
                // the stage is opened again.
                ChangeDetail(uuid, [](auto& detail) { detail.set_isvotereport(true); });
                if (self) self->OnReported(reply.customstagereport().isremove());
            });
    };
    SystemUI::ShowPopup({.symbolType = SystemPopup::SymbolType::Warnning,
                         .buttonType = SystemPopup::Type::Action,
                         .title = DataMgr::GetString("_report"),
                         .content = Format(DataMgr::GetString("_report_content"), txtUser->Text()),
                         .strBtnAction = DataMgr::GetString("_report")},
                        WhileAlive(this, answered));
}

void Pop_UserStageReady::OnReported(bool isRemove) {
    StageTexts::Toast("_report_result");
    OnFront();
    if (!isRemove) return;
    // The stage was removed, so the lists that may still show it are fetched again before this
    // popup closes.
    if (auto* gallery = UIMgr::Instance->GetActivePopup<Pop_Gallery>()) gallery->RefreshAll();
    if (auto* showRoom = UIMgr::Instance->GetActiveAddContent<AC_ShowRoom>()) showRoom->RefreshAll();
    Close(false);
}

void Pop_UserStageReady::OnReportRefused(int result) {
    // With a key the popup closes after the message; without one it closes at once.
    if (const char* key = result == OneMessage::RESULT_ERROR_FUNCTION ? "_info_grandprix_best" : RefusalKey(result)) {
        StageTexts::Popup(key, Closer());
    } else {
        Close(false);
    }
}

void Pop_UserStageReady::GalleryVote(bool isLike) {
    Request(NWMgr::senderM->VoteCustomStage(Stage().uuid, isLike))
        .OnRefused(ExplainRefusedVote)
        .Then([self = Ref(this), stage = UserInfo::GalleryItem_](const OneMessage& reply) {
            // Applied to the stage that was voted on, even if another is selected by now; OnFront
            // then redraws the likes and the vote row.
            ApplyVote(*stage, reply.customstagevote());
            if (self) self->OnFront();
        });
}

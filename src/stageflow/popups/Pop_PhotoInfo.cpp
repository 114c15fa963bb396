/*
 * One popup serves three views: a plain picture with its name, the card of a built-in stage and
 * the card of a gallery item. Each way of opening begins with ClearUI, which hides the parts of
 * all views, and then switches on its own. The picture is fitted into the size measured in OnLoad.
 * For a cleared built-in stage the score and medals follow later, when the server has replied.
 */
#include "stageflow/popups/Pop_PhotoInfo.h"

#include "board/StagePreview.h"
#include "data/DataMgr.h"
#include "engine/text/Format.h"
#include "net/NWMgr.h"
#include "net/Request.h"
#include "stageflow/StageLabels.h"
#include "stageflow/popups/StageFriendData.h"
#include "state/UserInfo.h"

REGISTER_COMPONENT(Pop_PhotoInfo);

void Pop_PhotoInfo::Configure(Attributes& attributes) {
    PopupBase::Configure(attributes);
    attributes.Read("clearedFlag", clearedFlag);
    attributes.Read("openFlag", openFlag);
    attributes.Read("openTint", openTint);
}

void Pop_PhotoInfo::OnLoad() {
    // A name is shown as it is written, without reading any of its characters as markup.
    photoSimpleNameText->SetMarkup(false);
    // Measured before FixPhotoSize first changes these sizes. All later fitting starts from these
    // two values, so the sizes do not drift from one picture to the next.
    originRect = photoImage->node->Size();
    frameMargin = frameRect->Size() - originRect;
    for (Button* button : {closeBtn.Get(), background.Get(), cardBackground.Get()}) {
        button->onClick.Add(this, &PopupBase::OnButtonClose);
    }
}

void Pop_PhotoInfo::Open(Sprite picture, const std::string& name) {
    ClearUI();
    simpleTitleBar->SetActive(true);
    closeBtn->SetActive(true);
    background->SetActive(true);
    photoSimpleNameText->SetText(DataMgr::FindString(name).value_or(name));
    SetPicture(std::move(picture), true);
    Open_Bubble(Dim::None);
}

void Pop_PhotoInfo::Open(int stageId) {
    const bool cleared = UserInfo::IsClearStage(stageId);
    OpenCard(StagePreview::GetPreview(DataMgr::GetStageData(stageId)->frameData, stageId), StageLabels::Title(stageId),
             DataMgr::GetStageName(stageId), cleared);
    // An uncleared stage asks for nothing, and its score bar stays hidden as ClearUI left it.
    if (cleared) FetchScore(stageId);
}

void Pop_PhotoInfo::Open_Custom(Sprite picture, const GalleryItem& item) {
    OpenCard(std::move(picture), "", item.name, true);
    if (item.IsGrandprix()) ShowMedals(item.MedalCount());
}

void Pop_PhotoInfo::OpenCard(Sprite picture, std::string label, std::string name, bool cleared) {
    ClearUI();
    flagRoot->SetActive(true);
    cardBackground->SetActive(true);
    stageIdText->SetText(std::move(label));
    photoNameText->SetText(std::move(name));
    for (Image* flag : flagImages) flag->color = cleared ? clearedFlag : openFlag;
    SetPicture(std::move(picture), cleared);
    Open_Fade(Dim::Clear);
}

void Pop_PhotoInfo::ClearUI() {
    ShowMedals(0);
    for (Node* part : {simpleTitleBar.Get(), scoreBar.Get(), flagRoot.Get(), closeBtn->node, background->node,
                       cardBackground->node}) {
        part->SetActive(false);
    }
}

void Pop_PhotoInfo::SetPicture(Sprite picture, bool inColour) {
    photoImage->SetSprite(std::move(picture));
    photoImage->color = inColour ? Color::White() : openTint;
    // A picture in colour gets its material set as well, so that the grey of an earlier one does
    // not stay on.
    photoImage->material = Material::GreyIf(!inColour);
    FixPhotoSize();
}

// The longer side fills its side of originRect and the other shrinks with it. In an area of 400 x
// 400 a 300 x 200 picture becomes 400 x 267, and a margin of 20 makes the frame 420 x 287. Without
// a sprite the shape of originRect itself is used. The proportions hold as long as originRect is
// square.
void Pop_PhotoInfo::FixPhotoSize() {
    const Vec2 shape = photoImage->GetSprite() ? photoImage->GetSprite().Size() : originRect;
    const Vec2 size = originRect * shape / std::max(shape.x, shape.y);
    photoImage->node->SetSize(size);
    frameRect->SetSize(size + frameMargin);
}

void Pop_PhotoInfo::FetchScore(int stageId) {
    Request(NWMgr::senderM->StageFriendData(stageId))
        .InBackground()
        .Then(WhileAlive(this, [this, stageId](const OneMessage& reply) {
            // WhileAlive covers a popup that was destroyed. This covers one that was hidden, or
            // reopened with the plain picture, where flagRoot is off.
            if (!flagRoot->ActiveInHierarchy()) return;
            const auto& list = reply.stagefrienddata().frienddata();
            const auto entries = StageFriendData::ParseAll(std::vector<std::string>(list.begin(), list.end()));
            const auto own = std::ranges::find(entries, UserInfo::Uuid(), &StageFriendData::uuid);
            if (own != entries.end()) scoreText->SetText(FormatValue(own->score, "#,0"));
            scoreBar->SetActive(true);
            // Big stages are played without a score, so their medals stay hidden.
            if (!StageLibrary::IsBigStage(stageId)) ShowMedals(UserInfo::GetStageMedal(stageId));
        }));
}

// A count beyond the number of medal nodes shows none instead of all: with three nodes, 2 lights
// the first two, while 0 and 4 light nothing.
void Pop_PhotoInfo::ShowMedals(int count) {
    for (int i = 0; i < medals.size(); ++i) medals[i]->SetActive(i < count && count <= medals.size());
}

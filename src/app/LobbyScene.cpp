#include "app/LobbyScene.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/input/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLayout.h"
#include "lobby/Panel_Lobby.h"
#include "lobby/bars/QFMainTab.h"
#include "lobby/map/StageIcons.h"
#include "stageflow/battle/matching/Tab_Versus.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"

REGISTER_COMPONENT(LobbyScene);

namespace {

// What the lobby panel and the world map read as the lobby starts, whatever the player's progress.
constexpr const char* kLobbyPanel = "scene_ui/Panel_Lobby";
constexpr std::array kFirstTemplates{"scenes/Lobby", kLobbyPanel};
constexpr std::array kFirstSheets{"capsule",    "image/icon", "box",   "image/shop_icon", "img_icon/ic_stage",
                                  "map/common", "battle",     "lobby", "image/small_icon"};
// The pages of those sheets that it draws, at whatever chapter the world map opens: every page of a sheet named, or
// the page of a sprite named (the tab bar's, the lobby's buttons', the currencies'), and whether it draws any of their
// sprites smaller than their art (a cloud, the map's patch, the shop's tab). The others' sprites are only looked up.
struct FirstPicture {
    const char* path;
    bool drawnSmall;
};
constexpr std::array kFirstPictures{FirstPicture{"map/common", true}, FirstPicture{"lobby/tab_map", true},
                                    FirstPicture{"lobby/world_item", true},
                                    FirstPicture{"image/small_icon/samll_ic_20001", false}};

std::vector<TexturePtr> PagesOf(std::string_view path) {
    if (const auto sheet = SpriteSheet::Find(path)) return sheet->Pages();
    if (const Sprite sprite = Sprite::Find(path)) return {sprite.GetTexture()};
    return {};
}
// Scripts that the title's fonts leave unopened: Japanese, whose Chinese characters take a face of their own, and
// the emoji that players may write.
constexpr std::array kLaterFontSamples{"スコア 分數", "🍉"};

void MeasureScreen(const UIMgr& manager) {
    const Vec2 reference = manager.canvasScaler.referenceResolution;
    const Vec2 canvas = manager.node->Size();
    const bool followsHeight = canvas.x - reference.x > 0.1f;
    const int axis = followsHeight ? 1 : 0;
    const int device = followsHeight ? UserInfo::ScreenHeight : UserInfo::ScreenWidth;
    UIMgr::TUresolutionRatio = reference[axis] / static_cast<float>(std::max(1, Screen::resolution[axis]));
    UIMgr::DUresolutionRatio = reference[axis] / static_cast<float>(std::max(1, device));
    SystemUI::Log("TargetToUI resolutionRatio : {0}", UIMgr::TUresolutionRatio);
    SystemUI::Log("DeviceToUI resolutionRatio : {0}", UIMgr::DUresolutionRatio);
    UIMgr::halfScreen = canvas / 2.f;
}

void SetFirstAlarms(UIMgr& manager) {
    manager.SetAlarm("pass", UserInfo::IsNewPass());
    manager.SetAlarm("achievement", UserInfo::RemainAchieveComplete());
    manager.SetAlarm("mission", UserInfo::RemainMissionComplete());
    manager.SetAlarm("grandprix", UserInfo::isGrandprixChanged());
}

}  // namespace

Routine LobbyScene::ReadAhead() {
    for (const char* path : kFirstTemplates) {
        co_await NextFrame();
        Templates::Prepare(path);
    }
    for (const char* path : kFirstSheets) {
        co_await NextFrame();
        SpriteSheet::Find(path);
    }
    for (const char* sample : kLaterFontSamples) {
        co_await NextFrame();
        TextLayout::OpenFonts(sample);
    }
    // Inflated on a worker and uploaded a level a frame, one after another, so that the lobby's first frame draws
    // them as they stand.
    for (const FirstPicture& first : kFirstPictures) {
        for (const TexturePtr& page : PagesOf(first.path)) {
            while (!Renderer::PrepareToShow(page, first.drawnSmall)) co_await NextFrame();
        }
    }
    // Of the stage buttons, the pages of those of the world that the map opens at, whichever chapter; a special stage's
    // come as a chapter draws them.
    std::vector<Sprite> buttons{StageIcons::Uncleared()};
    for (int medals = 0; medals <= StageIcons::STAR3 - StageIcons::STAR0; ++medals)
        buttons.push_back(StageIcons::Cleared(medals));
    std::vector<TexturePtr> buttonPages;
    for (const Sprite& button : buttons) {
        if (button && std::ranges::find(buttonPages, button.GetTexture()) == buttonPages.end())
            buttonPages.push_back(button.GetTexture());
    }
    for (const TexturePtr& page : buttonPages) {
        while (!Renderer::PrepareToShow(page, false)) co_await NextFrame();
    }
}

Routine LobbyScene::BuildAhead() {
    co_await NextFrame();
    Templates::Prebuild(kLobbyPanel);
}

void LobbyScene::OnStart() {
    IconMgr::Empty = Sprite::Get("ui/empty");
    IconMgr::SpExit = Sprite::Get("ui/icon_exit");
    IconMgr::SpRetry = Sprite::Get("ui/icon_retry");
    Start(StartUp());
}

Routine LobbyScene::StartUp() {
    SystemUI::Log("UImgr Start Screen : {0}, {1}", Screen::resolution.x, Screen::resolution.y);
    MeasureScreen(*UIMgr::Instance);
    UIMgr::Instance->lobby->Open(true);
    co_await NextFrame();
    UIMgr::MainTab->Move(UserInfo::VersusContinue ? LobbyPage::Versus : LobbyPage::WorldMap);
    if (UserInfo::VersusContinue) UIMgr::Instance->lobby->Page<Tab_Versus>()->ResumeBattle();
    SetFirstAlarms(*UIMgr::Instance);
}

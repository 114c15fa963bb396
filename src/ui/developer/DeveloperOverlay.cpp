/*
 * Connects the panel's widgets to their actions in InitDebug and, while the panel is shown,
 * refreshes its texts at every update. Drags come in through InputManager's events, so the unlock
 * pattern is followed while the panel is hidden. The log viewer is switched apart from the panel,
 * and its state is stored and restored by InitDebug.
 */
#include "ui/developer/DeveloperOverlay.h"

#include "assets/AssetManager.h"
#include "data/DataMgr.h"
#include "engine/core/Strings.h"
#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/Deployment.h"
#include "net/NWMgr.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"
#include "ui/UIMgr.h"
#include "ui/input/InputManager.h"
#include "ui/popups/Pop_PicturePreview.h"

REGISTER_COMPONENT(DeveloperOverlay);

namespace {

constexpr const char* kLogOnKey = "LogOn";

std::string InfoText() {
    return fmt::format("{}.{}\n{}\n{}\n{}\nDLC : {}/{}", Device::Info().appVersion, Device::Info().buildId,
                       Deployment::Current().serverLabel, NWMgr::iP_Port.GetLSString(), NWMgr::iP_Port.GetGSString(),
                       AssetManager::dlcCategoryPath, AssetManager::dlcSubPath);
}

}  // namespace

void DeveloperOverlay::InitDebug() {
    logViewer->SetActive(KeyValueStore::GetInt(kLogOnKey) > 0);
    InputManager::onDrag.Add(this, [this](Vec2 position) {
        // DebugOn is tested first, so drags over the open panel add nothing to the pattern.
        if (!DebugOn() && unlock.TouchMove(position, Deployment::Current().overlaySecret)) panel->SetActive(true);
    });
    // This one runs with the panel open as well: the drag that opened it must still be cleared, or
    // its nine cells would block the next attempt.
    InputManager::onEndDrag.Add(this, [this] { unlock.EndDrag(); });

    BindAccount();
    btnHide->onClick.Add(this, [this] { panel->SetActive(false); });
    btnCapture->onClick.Add(this, &DeveloperOverlay::ScreenShot);
    btnSendLog->onClick.Add(errorLog.Get(), &ErrorLog::SendLog);
    btnLogOn->onClick.Add(this, [this] { SetLogOn(!logViewer->ActiveSelf()); });
    btnFrames->onClick.Add(this, [this] { frameChecker->SetActive(!frameChecker->ActiveSelf()); });
}

void DeveloperOverlay::BindAccount() {
    inputId->onValueChanged.Add(this, UserInfo::SetID);
    // The stored key is never shown: the field only takes a new one.
    inputKey->onEndEdit.Add(this, [this](const std::string& text) {
        // Text that is not a number leaves the key as it was; the field is emptied in both cases,
        // so the input does not stay on screen.
        if (const auto key = ParseNumber<int64_t>(text)) UserInfo::SetKey(*key);
        inputKey->SetTextWithoutNotify("");
    });
    btnCopyAccount->onClick.Add(this, [] {
        // The ID goes on the first line and the key on the second.
        Device::GetDesktop().SetClipboard(fmt::format("{}\r\n{}", UserInfo::ID(), UserInfo::Key()));
        SystemUI::ShowToast("Copy");
    });
    btnDeleteAccount->onClick.Add(this, [] {
        UserInfo::DeleteAccountData();
        SystemUI::ShowToast("Account Delete");
    });
}

void DeveloperOverlay::OnUpdate() {
    if (!DebugOn()) return;
    txtInfo->SetText(InfoText());
    txtLogOn->SetText(Format(DataMgr::GetString("_developer_log_display"), logViewer->ActiveSelf() ? "True" : "False"));
    // A key of 0 is shown as such. Any other gets the same eight dots, so the mask does not tell
    // its length.
    txtKeyMask->SetText(UserInfo::Key() == 0 ? "0" : "••••••••");
    // Leaves the field alone while somebody types in it. The silent setter keeps this refresh from
    // coming back to UserInfo::SetID through onValueChanged.
    if (!inputId->Editing()) inputId->SetTextWithoutNotify(UserInfo::ID());
}

void DeveloperOverlay::SetLogOn(bool on) {
    logViewer->SetActive(on);
    KeyValueStore::SetInt(kLogOnKey, on);
    // Flushed at once, so the choice does not depend on a later flush.
    KeyValueStore::Flush();
}

void DeveloperOverlay::ScreenShot() {
    if (!UIMgr::Instance) return;
    // Hidden only for the capture, which hands back the finished picture before the overlay is
    // shown again. Without UIMgr there is no preview to open, so nothing is captured at all.
    node->visible = false;
    Bitmap picture = Renderer::CaptureScreen();
    node->visible = true;
    UIMgr::Instance->picturePreview->Open(Texture::Create(std::move(picture)));
}

// Makes the moves of Navigation on the lobby scene's screens. Outside the lobby scene it does nothing.
#pragma once

#include "ui/Navigation.h"

// Gives lower layers a way to move the lobby without knowing its screens: Wiring owns the
// instance, plugs it into Navigation and unplugs it on destruction. It has no fields, so one
// instance can serve lobby scenes that come and go.
class LobbyNavigation : public Navigation {
public:
    void GameStart(GameMode gameMode, Action onClose) override;
    void LoadAndStartStage(GameMode gameMode, Action onClose) override;

    void OpenLobby() override;
    void ShowPage(int page) override;
    void GlideToPage(int page) override;
    // Returns -1 while there is no tab bar.
    int CurrentPage() const override;
    void MarkPageNew(int page, bool isNew) override;
    void ShowLobbyBars(bool shown) override;
    void SlideLobbyBars(bool shown) override;
    void RefreshStateBar() override;

    void ShowWorldMap(bool shown) override;
    void RedrawWorldMap() override;
    void ShowMainYarnOnMap(int yarnId) override;

    void OpenTrailer() override;
    // An empty leave lets the visit go on.
    void VisitTrailer(const FriendData& host, std::function<bool()> leave) override;
    void ShowTrailer(bool shown) override;

    void OpenGallery(const std::string& userUuid, const std::string& userName, Action onClosed) override;
    void OpenMyGallery() override;

    bool HasShop() const override;
    void OpenShopAt(int itemId) override;
};

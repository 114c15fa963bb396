#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "foundation/Pluggable.h"

struct FriendData;
namespace com::quorvellan::qf {
enum OneMessage_GameMode : int;  // GameMode of protocol/Protocol.h, without the generated header in every feature
}

// The moves that a feature makes to the screens of another, so that the features need not include each other for
// them: which feature may include which is in docs/architecture.md. The application plugs the lobby scene in; this
// base class is a client without one, where nothing opens and nothing is shown.
class Navigation : public Pluggable<Navigation> {
public:
    using GameMode = com::quorvellan::qf::OneMessage_GameMode;

    virtual ~Navigation() = default;

    // The screens keep the callbacks, so they come by value; these defaults drop them.
    // NOLINTBEGIN(performance-unnecessary-value-param)

    // Plays the stage that GamePlayInfo holds, from its ready popup. `onClose` is the play panel's.
    virtual void GameStart(GameMode /*gameMode*/, Action /*onClose*/) {}
    // The same, behind the loading screen.
    virtual void LoadAndStartStage(GameMode /*gameMode*/, Action /*onClose*/) {}

    // Back to the lobby panel, on the page where it was.
    virtual void OpenLobby() {}
    // The lobby's pages (LobbyPage): at once, or with the cursor gliding; a dot on a page's tab.
    virtual void ShowPage(int /*page*/) {}
    virtual void GlideToPage(int /*page*/) {}
    virtual int CurrentPage() const { return -1; }
    virtual void MarkPageNew(int /*page*/, bool /*isNew*/) {}
    // The state bar and the tab bar: shown or hidden at once, or sliding; the state bar's figures anew.
    virtual void ShowLobbyBars(bool /*shown*/) {}
    virtual void SlideLobbyBars(bool /*shown*/) {}
    virtual void RefreshStateBar() {}

    // The world map behind the popups: hidden or shown, its contents anew, the main yarn that stands on it.
    virtual void ShowWorldMap(bool /*shown*/) {}
    virtual void RedrawWorldMap() {}
    virtual void ShowMainYarnOnMap(int /*yarnId*/) {}

    // The player's own trailers, behind the loading screen.
    virtual void OpenTrailer() {}
    // A friend's trailer: once the friend's gallery has come, and only if `leave` makes way for it (an empty one
    // always does). A failure shows a message.
    virtual void VisitTrailer(const FriendData& /*host*/, std::function<bool()> /*leave*/) {}
    // Hides the trailer panel while a stage is played from there.
    virtual void ShowTrailer(bool /*shown*/) {}

    // A player's gallery, and the player's own gallery page.
    virtual void OpenGallery(const std::string& /*userUuid*/, const std::string& /*userName*/, Action onClosed) {
        Call(onClosed);
    }
    virtual void OpenMyGallery() {}

    // The shop page at an entry, with whatever is open left as it is.
    virtual bool HasShop() const { return false; }
    virtual void OpenShopAt(int /*itemId*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
};

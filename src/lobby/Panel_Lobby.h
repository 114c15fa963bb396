// The lobby: five pages between the state bar and the tab bar. It greets the player whenever it is shown, and hands
// the screen over to the play panel.
#pragma once

#include <optional>

#include "engine/graphics/Sprite.h"
#include "lobby/tutorial/LobbyTutorial.h"
#include "protocol/Protocol.h"
#include "state/account/FriendData.h"
#include "ui/LobbyPage.h"
#include "ui/Lobby_TabPanel.h"
#include "ui/PanelBase.h"

class Panel_Lobby : public PanelBase {
public:
    // The least time for which the loading screen stays up on the way out of the lobby, in seconds.
    static constexpr float kLoadingSeconds = 2;

    // False when it is shown already, unless it must open.
    bool Open(bool mustOpen);
    bool Open() override { return Open(false); }
    bool IsLobby() const override { return true; }
    // Also switches the tap effect off, which only the lobby switches on.
    bool Close() override;
    using PanelBase::Close;

    void OnFront() override { LobbyAlarmCheck(); }
    // Lights the dots of the collections and the main yarn whose gifts are ready.
    void LobbyAlarmCheck();

    template <class T>
    T* Page() const {
        return node->GetInChildren<T>();
    }
    void OnVisibleTab(int index);
    void OnNotVisibleTab(int index);

    // `onClose` is the play panel's.
    void GameStart(GameMode gameMode, Action onClose = {});
    // Goes to the stage that GamePlayInfo holds, behind the loading screen.
    void LoadAndStartStage(GameMode gameMode = OneMessage::Stage, Action onClose = {});
    // Hands the screen over to the trailer panel, the player's own or a friend's, behind the loading screen.
    static void EnterTrailer(std::optional<FriendData> host);
    // Offers to go on with the stage in which the connection was lost.
    void ReConnectStage();

    void RemoveAllPooling();
    // That, and the map's scenery, the stage icons and the bundles that are no longer used; ends once they are gone.
    Routine ReleaseCaches();

    static Sprite ReduceSprite(const Sprite& sprite, float percent);

private:
    void OnLoad() override;
    Lobby_TabPanel* TabPanel(int index) const { return pageSlots[index]->GetInChildren<Lobby_TabPanel>(); }
    void ResumeStage();
    Routine LoadingRoutine(float baseTime, GameMode gameMode, Action onClose);

    Child<LobbyTutorial> lobbyTutorial{this, "lobbyTutorial"};
    Children<Node> pageSlots{this, "pageSlot"};
};

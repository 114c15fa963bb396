// What the player can do to other players. Each sends one request, books its reply in the player state and explains a
// refusal. Replies don't tell whom they are about, so the loading indicator holds off a second action meanwhile.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "state/account/FriendData.h"

class FriendActions {
public:
    // Raised when an action has changed the friends, or whom the player has asked or sent a gift.
    static inline Event<> changed;

    static bool CanSendVorava(const std::string& uuid);
    static bool CanRequest(const std::string& uuid);
    static bool IsFriend(const std::string& uuid);

    // `alreadySentKey` is the text for a friend who has had today's gift.
    static void SendVorava(const std::string& uuid, const char* alreadySentKey);
    static void SendVoravaToAll();
    static void FriendRequest(const std::string& uuid);
    static void RequestAnswer(const FriendData& requester, bool accept, Action onAnswered);
    // Asks first.
    static void Remove(const std::string& uuid);
    // Shares the player's invitation link.
    static void Invite();
    // An opened link is accepted without a word; this explains it if the next such acceptance is refused.
    static void WatchInvitation();
};

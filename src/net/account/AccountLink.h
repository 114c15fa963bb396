// Links a Google sign-in to the player's account or unlinks it, or switches to the account that it already has.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "protocol/Protocol.h"

// Each step hands a copy of it to the next.
class AccountLink {
public:
    // `ReplaceRequest` runs when the linked types may have changed, `GoTitle` after a switch.
    static void AccountConnectRequest(LoginType loginType, Action ReplaceRequest, Action GoTitle);

private:
    void AccountConnectRoutine() const;
    void OnVerdict(const OneMessage::AccountConnectCheck& verdict) const;
    void AskToLoadOtherAccount(const std::string& name) const;
    void AskToStartNewAccount() const;
    void Linked() const;
    void FailedLogOut() const;
    void SwitchAccount() const;

    std::string id;
    std::string auth;
    Action replaceRequest;
    Action goTitle;
};

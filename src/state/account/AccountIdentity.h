#pragma once

#include <cstdint>
#include <string>

#include "protocol/Protocol.h"

// Who this device signs in as. The id, the key and the linked providers are stored together on the device, in
// protected storage, and are written whole. Each set of servers has an account of its own, whose key goes to them
// alone.
class AccountIdentity {
public:
    // The servers signed in to from here on, by Deployment::ServersIdentity(); empty for the game's own, which it
    // starts until this names others. Servers never seen before are joined as a new guest, unless
    // `takesEarlierAccount`: then the one account that an earlier build kept for the device, on whichever servers it
    // played, becomes theirs, if no others have taken it.
    static void UseServers(const std::string& identity, bool takesEarlierAccount);
    // The servers in use, `from`, now go by `to`, having moved (see Deployment::FollowMovedServers): their account
    // goes with them.
    static void FollowServers(const std::string& from, const std::string& to);

    // The provider to sign in with at the next title, after an account switch.
    static inline OneMessage::LoginType RequestLoginType = OneMessage::LOGIN_NONE;
    // The authorization code that goes with the login request.
    static inline std::string Code;

    static bool IsLogined();
    // The device holds an account that it can't use, such as a key whose id is lost: it signs in afresh, as a new
    // guest or through a provider, until a sign-in replaces it.
    static bool IsUnreadable();

    // The device's identifier until a login names an account.
    static std::string ID();
    static void SetID(const std::string& id);
    // 0 when signed out.
    static int64_t Key();
    static void SetKey(int64_t key);
    // Both in one write, as a login issues them.
    static void SetIDAndKey(const std::string& id, int64_t key);
    // A mask of the linked providers' OneMessage::LoginType values.
    static int LoginType();
    static void SetLoginType(int mask);

    static bool IsConnectAccount(int loginType);
    static void AddConnectAccount(int loginType, bool isClear);
    static void DelConnectAccount(int loginType);

    static void DeleteAccountData();
    static void DelUserID();
    static void DelUserKey();
    static void DelUserLoginType();
};

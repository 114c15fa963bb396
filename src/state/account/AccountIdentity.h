#pragma once

#include <cstdint>
#include <string>

#include "protocol/Protocol.h"

// Who this device signs in as. The id, the key and the linked providers are stored together on the device, in
// protected storage, and are written whole.
class AccountIdentity {
public:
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

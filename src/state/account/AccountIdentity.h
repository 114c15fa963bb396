#pragma once

#include <cstdint>
#include <string>

#include "protocol/Protocol.h"

// Who this device signs in as. The id, the key and the linked providers are stored on the device; the key in protected
// storage.
class AccountIdentity {
public:
    // The provider to sign in with at the next title, after an account switch.
    static inline OneMessage::LoginType RequestLoginType = OneMessage::LOGIN_NONE;
    // The authorization code that goes with the login request.
    static inline std::string Code;

    static bool IsLogined();

    // The device's identifier until a login names an account.
    static std::string ID();
    static void SetID(const std::string& id);
    // 0 when signed out.
    static int64_t Key();
    static void SetKey(int64_t key);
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

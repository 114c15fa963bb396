#include "state/account/AccountIdentity.h"

#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProtectedStore.h"

namespace {

constexpr const char* ac_uid_SaveKey = "ac_uid";
constexpr const char* ac_key_SaveKey = "ac_key";
constexpr const char* ac_loginType_SaveKey = "ac_logintype";

void DeleteEntry(const char* name) {
    KeyValueStore::DeleteKey(name);
    KeyValueStore::Flush();
}

}  // namespace

bool AccountIdentity::IsLogined() {
    return Key() != 0;
}

std::string AccountIdentity::ID() {
    if (KeyValueStore::GetString(ac_uid_SaveKey).empty()) SetID(Device::Info().uniqueId);
    return KeyValueStore::GetString(ac_uid_SaveKey);
}

void AccountIdentity::SetID(const std::string& id) {
    KeyValueStore::SetString(ac_uid_SaveKey, id);
    KeyValueStore::Flush();
}

int64_t AccountIdentity::Key() {
    return ParseNumber<int64_t>(ProtectedStore::GetString(ac_key_SaveKey)).value_or(0);
}

void AccountIdentity::SetKey(int64_t key) {
    ProtectedStore::SetString(ac_key_SaveKey, std::to_string(key));
}

int AccountIdentity::LoginType() {
    return KeyValueStore::GetInt(ac_loginType_SaveKey);
}

void AccountIdentity::SetLoginType(int mask) {
    KeyValueStore::SetInt(ac_loginType_SaveKey, mask);
    KeyValueStore::Flush();
}

bool AccountIdentity::IsConnectAccount(int loginType) {
    return (LoginType() & loginType) != 0;
}

void AccountIdentity::AddConnectAccount(int loginType, bool isClear) {
    SetLoginType(isClear ? loginType : LoginType() | loginType);
}

void AccountIdentity::DelConnectAccount(int loginType) {
    SetLoginType(LoginType() & ~loginType);
}

void AccountIdentity::DeleteAccountData() {
    DelUserID();
    DelUserKey();
    DelUserLoginType();
}

void AccountIdentity::DelUserID() {
    DeleteEntry(ac_uid_SaveKey);
}

void AccountIdentity::DelUserKey() {
    ProtectedStore::DeleteKey(ac_key_SaveKey);
}

void AccountIdentity::DelUserLoginType() {
    DeleteEntry(ac_loginType_SaveKey);
}

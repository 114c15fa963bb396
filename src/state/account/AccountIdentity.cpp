#include "state/account/AccountIdentity.h"

#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProtectedStore.h"
#include "foundation/Cipher.h"
#include "foundation/Json.h"

namespace {

// The id, the key and the linked providers, in one protected file that is written whole, so that no damage to the
// settings can part an id from its key. This one holds the account on the game's own servers, and in an earlier
// build held the one account of the device, whatever servers it was made on; the account on other servers has a file
// named by their identity after a dash.
constexpr const char* kAccountSaveKey = "account";

// Deployment::ServersIdentity() of the servers signed in to; empty for the game's own.
std::string serversInUse;

std::string SaveKey() {
    return serversInUse.empty() ? kAccountSaveKey : std::string(kAccountSaveKey) + "-" + serversInUse;
}

// Where an older client kept them: the id and the links among the settings, the key in a secret of its own.
constexpr const char* ac_uid_SaveKey = "ac_uid";
constexpr const char* ac_key_SaveKey = "ac_key";
constexpr const char* ac_loginType_SaveKey = "ac_logintype";

struct StoredAccount {
    std::string id;
    int64_t key = 0;
    int loginType = 0;
    RECORD("AccountIdentity+StoredAccount", id, key, loginType)

    bool IsEmpty() const { return id.empty() && key == 0 && loginType == 0; }
    // A key is of use only with the id that it was issued for.
    bool IsWhole() const { return key == 0 || !id.empty(); }
};

void Keep(const StoredAccount& account) {
    if (account.IsEmpty()) return ProtectedStore::DeleteKey(SaveKey());
    ProtectedStore::SetString(SaveKey(), Json::ToText(account));
}

void CarryOverOlderRecord() {
    const bool hadKey = ProtectedStore::HasKey(ac_key_SaveKey);
    if (!hadKey && !KeyValueStore::HasKey(ac_uid_SaveKey) && !KeyValueStore::HasKey(ac_loginType_SaveKey)) return;

    const std::optional<int64_t> key = ParseNumber<int64_t>(ProtectedStore::GetString(ac_key_SaveKey, "0"));
    const StoredAccount account{.id = KeyValueStore::GetString(ac_uid_SaveKey),
                                .key = key.value_or(0),
                                .loginType = KeyValueStore::GetInt(ac_loginType_SaveKey)};
    if (key && account.IsWhole()) {
        ProtectedStore::SetString(kAccountSaveKey, Json::ToText(account));
    } else {
        ProtectedStore::SetString(kAccountSaveKey, "");  // read as unusable, until a sign-in replaces it
    }
    ProtectedStore::DeleteKey(ac_key_SaveKey);
    for (const char* entry : {ac_uid_SaveKey, ac_loginType_SaveKey}) KeyValueStore::DeleteKey(entry);
    KeyValueStore::Flush();
}

// None when the device holds an account that can't be used.
std::optional<StoredAccount> Read() {
    if (!ProtectedStore::HasKey(kAccountSaveKey)) CarryOverOlderRecord();
    if (!ProtectedStore::HasKey(SaveKey())) return StoredAccount{};
    const auto account = Json::TryParse<StoredAccount>(ProtectedStore::GetString(SaveKey()));
    return account && account->IsWhole() ? account : std::nullopt;
}

StoredAccount Current() {
    return Read().value_or(StoredAccount{});
}

template <class Change>
void Update(Change change) {
    StoredAccount account = Current();
    change(account);
    Keep(account);
}

// What a guest signs in with: the device's identifier on the game's own servers, and one that no other servers can
// tell from it or from what the device sends to any other.
std::string GuestId() {
    const std::string& device = Device::Info().uniqueId;
    if (serversInUse.empty()) return device;
    return Cipher::Hex(Cipher::Sha256(AsBytes(device + "/" + serversInUse))).substr(0, 32);
}

}  // namespace

void AccountIdentity::UseServers(const std::string& identity, bool takesEarlierAccount) {
    serversInUse = identity;
    if (identity.empty() || !takesEarlierAccount || ProtectedStore::HasKey(SaveKey())) return;
    if (!ProtectedStore::HasKey(kAccountSaveKey)) CarryOverOlderRecord();
    if (!ProtectedStore::HasKey(kAccountSaveKey)) return;
    ProtectedStore::SetString(SaveKey(), ProtectedStore::GetString(kAccountSaveKey));
    ProtectedStore::DeleteKey(kAccountSaveKey);  // in turn after the write
}

void AccountIdentity::FollowServers(const std::string& from, const std::string& to) {
    if (serversInUse != from || from.empty() || to.empty()) return;
    const std::string was = SaveKey();
    serversInUse = to;
    if (ProtectedStore::HasKey(SaveKey()) || !ProtectedStore::HasKey(was)) return;
    ProtectedStore::SetString(SaveKey(), ProtectedStore::GetString(was));
    ProtectedStore::DeleteKey(was);  // in turn after the write
}

bool AccountIdentity::IsLogined() {
    return Key() != 0;
}

bool AccountIdentity::IsUnreadable() {
    return !Read();
}

std::string AccountIdentity::ID() {
    const std::string id = Current().id;
    return id.empty() ? GuestId() : id;
}

void AccountIdentity::SetID(const std::string& id) {
    Update([&](StoredAccount& account) { account.id = id; });
}

int64_t AccountIdentity::Key() {
    return Current().key;
}

void AccountIdentity::SetKey(int64_t key) {
    Update([&](StoredAccount& account) { account.key = key; });
}

void AccountIdentity::SetIDAndKey(const std::string& id, int64_t key) {
    Update([&](StoredAccount& account) {
        account.id = id;
        account.key = key;
    });
}

int AccountIdentity::LoginType() {
    return Current().loginType;
}

void AccountIdentity::SetLoginType(int mask) {
    Update([&](StoredAccount& account) { account.loginType = mask; });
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
    Keep({});
}

void AccountIdentity::DelUserID() {
    // A key without its id would be of no use.
    Update([](StoredAccount& account) { account = {.loginType = account.loginType}; });
}

void AccountIdentity::DelUserKey() {
    Update([](StoredAccount& account) { account.key = 0; });
}

void AccountIdentity::DelUserLoginType() {
    Update([](StoredAccount& account) { account.loginType = 0; });
}

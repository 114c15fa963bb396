/*
 * Works directly on the account's stored record, to which each Credentials object holds a
 * reference; that is why const methods can change it. Secrets are drawn from the system's
 * randomness, returned once to the caller and stored as digests, and a check digests what the
 * client sent and compares.
 */
#include "local_servers/account/Credentials.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/Told.h"
#include "engine/device/SignInService.h"
#include "foundation/Cipher.h"
#include "local_servers/realm/Refusal.h"
#include "local_servers/store/Stored.h"

namespace servers {
namespace {

constexpr int kNotSuspended = -1;

// Overwrites the raw bytes of T, so T must be a plain type for which any bit pattern is a valid
// value.
template <class T>
T Secret() {
    T value;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) {
        throw Told("The system has no randomness to give", "_no_randomness");
    }
    return value;
}

// 16 random bytes, written as 32 hex digits.
std::string SecretText() {
    return Cipher::Hex(Secret<std::array<uint8_t, 16>>());
}

std::string Digest(const std::string& secret) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(AsBytes(secret).data(), secret.size(), digest.data());
    return Cipher::Hex(digest);
}

}  // namespace

struct Credentials::Record {
    std::string id;
    std::vector<std::string> keyDigests;
    std::string loginCodeDigest;
    bool isLoginCodeSpent = false;
    int suspension = kNotSuspended;
    RECORD("Credentials", id, keyDigests, loginCodeDigest, isLoginCodeSpent, suspension)
};

Credentials::Credentials(const Account& account) : record(Stored<Record>(account)) {
    // An empty id marks a record that is new, so the first use of an account's credentials gives
    // it a lasting id.
    if (record.id.empty()) record.id = SecretText();
}

const std::string& Credentials::Id() const {
    return record.id;
}

int64_t Credentials::IssueKey() const {
    // The shift clears the sign bit and the last bit is then set, so a key is positive and odd: a
    // draw of 4 gives 2 | 1 = 3, and a draw of 0 gives 1. LoginServer relies on this, as it takes
    // 0 to mean that the client has no key.
    const auto key = static_cast<int64_t>(Secret<uint64_t>() >> 1 | 1);
    // Added to the earlier digests, so other devices keep their keys.
    record.keyDigests.push_back(Digest(std::to_string(key)));
    return key;
}

bool Credentials::HasKey(int64_t key) const {
    return std::ranges::count(record.keyDigests, Digest(std::to_string(key))) > 0;
}

std::string Credentials::IssueLoginCode() const {
    const std::string code = SecretText();
    record.loginCodeDigest = Digest(code);
    record.isLoginCodeSpent = false;
    return code;
}

// A spent code still matches; whether it may be used again is for the caller to decide with
// IsLoginCodeSpent.
bool Credentials::HasLoginCode(const std::string& code) const {
    return record.loginCodeDigest == Digest(code);
}

bool Credentials::IsLoginCodeSpent() const {
    return record.isLoginCodeSpent;
}

void Credentials::SpendLoginCode() const {
    record.isLoginCodeSpent = true;
}

std::optional<OneMessage::StopReasonType> Credentials::Suspension() const {
    if (record.suspension == kNotSuspended) return std::nullopt;
    return static_cast<OneMessage::StopReasonType>(record.suspension);
}

// Passing no reason lifts the suspension.
void Credentials::Suspend(std::optional<OneMessage::StopReasonType> reason) const {
    record.suspension = reason ? static_cast<int>(*reason) : kNotSuspended;
}

void Credentials::RequireTestIdentity(LoginType type, const std::string& authorizationCode) {
    Require(type == OneMessage::LOGIN_GOOGLE && authorizationCode == SignInService::kTestAuthCode,
            OneMessage::RESULT_RECERTIFICATION);
}

}  // namespace servers

#include "engine/device/SignInService.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "engine/device/Device.h"

namespace {

std::string Base64Url(const std::string& text) {
    std::string encoded(EVP_ENCODE_LENGTH(text.size()), '\0');
    encoded.resize(EVP_EncodeBlock(reinterpret_cast<uint8_t*>(encoded.data()),
                                   reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size())));
    std::replace(encoded.begin(), encoded.end(), '+', '-');
    std::replace(encoded.begin(), encoded.end(), '/', '_');
    std::erase(encoded, '=');
    return encoded;
}

}  // namespace

void SignInService::SignIn(std::function<void(const SignInResult&)> done) {
    SignInResult result;
    if (!IsTestIdentity()) {
        result = {.errorName = "Unavailable", .errorMessage = "Account sign-in is not available on this device."};
    } else if (playerCancels) {
        result.status = SignInResult::Status::Cancelled;
    } else {
        result = {.status = SignInResult::Status::Succeeded, .idToken = TestToken(), .authCode = kTestAuthCode};
        signedIn = true;
    }
    Device::Complete(std::move(done), result);
}

// The token is unsigned, and its header says so.
std::string SignInService::TestToken() const {
    const nlohmann::json claims = {{"iss", kTestAuthCode}, {"aud", clientId}, {"sub", testIdentity}};
    return Base64Url(R"({"alg":"none"})") + "." + Base64Url(claims.dump()) + ".";
}

/*
 * Turns the device's sign-in result into a GoogleIdentity and hands it to the caller's callback.
 * An empty id marks every outcome but success, and the cancelled flag tells a player's choice from
 * an error.
 */
#include "net/account/GoogleLogin.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/SignInService.h"
#include "net/account/JsonWebToken.h"

namespace {

GoogleIdentity IdentityOf(const SignInResult& signIn) {
    if (signIn.status == SignInResult::Status::Cancelled) return {.cancelled = true};
    if (signIn.status == SignInResult::Status::Failed) {
        Log::Warning("Got Error: {} {}", signIn.errorName, signIn.errorMessage);
        return {};
    }
    // The id comes from the token's subject, not from a separate field, so a sign-in with an
    // unreadable token counts as failed.
    const auto sub = JsonWebToken::GetSub(signIn.idToken);
    if (!sub) {
        Log::Warning("JsonWebToken.GetSub() Error");
        return {};
    }
    return {.id = *sub, .auth = signIn.authCode};
}

}  // namespace

void GoogleLogin(std::function<void(const GoogleIdentity&)> result) {
    Device::GetSignIn().SignIn(
        [result = std::move(result)](const SignInResult& signIn) { result(IdentityOf(signIn)); });
}

// Account sign-in. No provider is at hand on a desktop: the service vouches for a test identity, which only the local
// servers accept, or reports that it is unavailable.
#pragma once

#include <functional>
#include <string>

struct SignInResult {
    enum class Status { Succeeded, Cancelled, Failed };

    Status status = Status::Failed;
    std::string idToken;  // a JSON web token whose "sub" names the account
    std::string authCode;
    std::string errorName;  // of a failure
    std::string errorMessage;
};

class SignInService {
public:
    // The authorization code that comes with a test identity.
    static constexpr const char* kTestAuthCode = "local-test-identity";

    std::string testIdentity;    // empty: sign-in is unavailable
    bool playerCancels = false;  // for tests

    void Configure(const std::string& webClientId) { clientId = webClientId; }
    // Whether a sign-in would give the test identity, which the game must then label as such.
    bool IsTestIdentity() const { return !testIdentity.empty(); }

    void SignIn(std::function<void(const SignInResult&)> done);
    void SignOut() { signedIn = false; }
    bool IsSignedIn() const { return signedIn; }

private:
    std::string TestToken() const;

    std::string clientId;
    bool signedIn = false;
};

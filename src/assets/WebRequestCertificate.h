// The certificate that is built into the app. It has no say in which servers are trusted: every request is validated
// in the normal way, and nothing can switch that off.
#pragma once

#include <string>

class WebRequestCertificate {
public:
    // A PKCS#12 file in Base64, enciphered with AES::AESEncrypt256.
    static inline std::string SSL;

    // Opens the certificate with the deployment's certCode. False when it can't be opened.
    bool Setting();
    // Its public key, in upper-case hexadecimal; empty until Setting has succeeded.
    const std::string& KeyStr() const { return keyStr; }

private:
    std::string keyStr;
};

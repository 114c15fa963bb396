// The asset library's text cipher: AES-256-CBC under the deployment's asset cipher key, with Base64 outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class AES {
public:
    // None on any error.
    static std::optional<std::string> AESEncrypt256(std::string_view plainText);
    static std::optional<std::string> AESDecrypt256(std::string_view base64Text);
};

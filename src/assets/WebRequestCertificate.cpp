/*
 * Deciphers, decodes and opens the built-in PKCS#12 file, and keeps only its certificate's public
 * key, as text.
 */
#include "assets/WebRequestCertificate.h"

#include <memory>

#include <fmt/format.h>
#include <openssl/pkcs12.h>

#include "assets/AES.h"
#include "foundation/Base64.h"
#include "foundation/Deployment.h"

bool WebRequestCertificate::Setting() {
    // A failure here leaves no bytes, hence no archive and no certificate, and so ends in the one
    // `return false`.
    const Bytes file = Base64::Decode(AES::AESDecrypt256(SSL).value_or("")).value_or(Bytes());
    const uint8_t* cursor = file.data();
    // d2i_PKCS12 advances the pointer it is given, hence the separate cursor.
    const std::unique_ptr<PKCS12, decltype(&PKCS12_free)> archive(d2i_PKCS12(nullptr, &cursor, std::ssize(file)),
                                                                  PKCS12_free);
    EVP_PKEY* privateKey = nullptr;
    X509* parsed = nullptr;
    if (archive) PKCS12_parse(archive.get(), Deployment::Current().certCode.c_str(), &privateKey, &parsed, nullptr);
    EVP_PKEY_free(privateKey);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(parsed, X509_free);
    if (!certificate) return false;

    // Points into the certificate, which must outlive its use.
    const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(certificate.get());
    keyStr = fmt::format("{:02X}", fmt::join(ByteView(key->data, key->length), ""));
    return true;
}

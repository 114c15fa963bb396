/*
 * Reuses the key and certificate in the folder if they pass every test, and otherwise makes and
 * writes a new pair. Whatever goes wrong while reading only means that the pair is made again,
 * while a failure in making or writing throws through Check. The OpenSSL objects are held by
 * Owned, which frees them on either way out.
 */
#include "local_servers/content/Certificate.h"

#include <memory>
#include <stdexcept>
#include <string_view>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/storage/Files.h"

namespace servers {
namespace {

constexpr long kDaySeconds = 24 * 60 * 60;
// In seconds this is 630,720,000, which fits a 32-bit long; 69 years would not.
constexpr long kValidDays = 20 * 365;
/// A certificate is valid from a year before it was made, so that a clock that was fast when it was made, or is put
/// back while the servers run, leaves it valid.
constexpr long kValidBeforeDays = 365;

// The deleter is a function pointer, so each object must be given the free function that matches
// its type. It isn't called for null.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The content server's certificate could not be made");
}

void AddExtension(X509* certificate, int kind, const char* value) {
    const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value), X509_EXTENSION_free);
    // X509_add_ext adds a copy, at the end for -1, so the extension here is still ours to free.
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509> SelfSigned(EVP_PKEY* key, std::time_t now) {
    Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    Check(certificate);

    // This points into the certificate and must not be freed.
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Tasselkin local servers");
    // The steps run in this order and stop at the first failure. The issuer is a copy of the
    // subject, which makes the certificate self-signed, so the common name must be in place before
    // it is copied.
    Check(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
          X509_time_adj(X509_getm_notBefore(certificate), -kValidBeforeDays * kDaySeconds, &now) &&
          X509_time_adj(X509_getm_notAfter(certificate), kValidDays * kDaySeconds, &now) &&
          X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
          X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key));
    // Clients compare the host they connect to with these names, so both ways to write the
    // loopback host are listed.
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Clients trust it, so it must not be able to vouch for any other host.
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // Signing comes last because the signature covers all the fields; a later change would make it
    // invalid.
    Check(X509_sign(certificate, key, EVP_sha256()));
    return owned;
}

template <class Writer>
void WritePem(const std::filesystem::path& file, unsigned mode, Writer write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    Check(memory && write(memory.get()));
    char* text = nullptr;
    // The text stays inside the memory BIO and isn't copied, so it must be written while that
    // lives.
    const auto size = static_cast<size_t>(BIO_get_mem_data(memory.get(), &text));
    Check(Files::WriteText(file, std::string_view(text, size), mode));
}

template <class T>
Owned<T> ReadPem(const std::filesystem::path& file, T* (*read)(BIO*, T**, pem_password_cb*, void*), void (*free)(T*)) {
    // A missing file becomes empty text, in which the reader finds nothing, so it ends as null
    // just like a damaged one. The BIO reads from this string without copying it, so the string
    // must outlive it.
    const std::string text = Files::ReadText(file).value_or("");
    const Owned<BIO> memory(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free_all);
    return Owned<T>(memory ? read(memory.get(), nullptr, nullptr, nullptr) : nullptr, free);
}

/// Whether the files hold a certificate that clients take at `now`, and its key.
bool AreSound(const Certificate& files, std::time_t now) {
    const Owned<X509> certificate = ReadPem(files.certificateFile, PEM_read_bio_X509, X509_free);
    const Owned<EVP_PKEY> key = ReadPem(files.keyFile, PEM_read_bio_PrivateKey, EVP_PKEY_free);
    // X509_cmp_time returns 0 for a time it can't read, which fails both comparisons, so such a
    // certificate is made anew.
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_time(X509_get0_notBefore(certificate.get()), &now) < 0 &&
           X509_cmp_time(X509_get0_notAfter(certificate.get()), &now) > 0;
}

}  // namespace

Certificate Certificate::FindOrMake(const std::filesystem::path& folder, std::time_t now) {
    const Certificate files{folder / "certificate.pem", folder / "key.pem"};
    if (AreSound(files, now)) return files;

    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Check(key != nullptr);
    const Owned<X509> certificate = SelfSigned(key.get(), now);
    // If the run stops between the two writes, the new key doesn't match the old certificate, and
    // the next start makes both again.
    WritePem(files.keyFile, Files::kOwnerOnly, [&](BIO* target) {
        // Written without a cipher, since ReadPem gives no password when it reads the key back.
        return PEM_write_bio_PrivateKey(target, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    WritePem(files.certificateFile, Files::kEveryone,
             [&](BIO* target) { return PEM_write_bio_X509(target, certificate.get()); });
    return files;
}

}  // namespace servers

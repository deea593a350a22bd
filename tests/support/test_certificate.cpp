/*
 * Makes a fresh P-256 key and a certificate signed with that same key, and writes both as PEM
 * files. One flag carries success from step to step, so a failure skips the writing, is logged and
 * returns false. The two paths in the result are filled in either way, so callers must go by the
 * return value.
 */
#include "support/test_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

#include "engine/core/log.h"

namespace testing_support {

namespace {

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

bool AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is given as both issuer and subject, because it signs itself.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) return false;
    bool added = X509_add_ext(cert, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not adding worked.
    X509_EXTENSION_free(extension);
    return added;
}

}  // namespace

bool MakeTestCertificate(const std::string& folder, const std::string& name, TestCertificate& out) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    bool ok = key && cert;
    if (ok) {
        // The field counts from zero: 2 means version 3, the one that allows extensions.
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        // Valid from an hour ago, so a small clock difference does not make it "not yet valid";
        // the end is seven days ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
        X509_set_pubkey(cert.get(), key.get());
        X509_NAME* subject = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // An issuer equal to the subject marks it as self-signed, so the name must be complete by
        // now.
        X509_set_issuer_name(cert.get(), subject);
        // CA:TRUE lets the same file serve clients as their trusted root, and the IP entry is what
        // they match when connecting by address. The "hash" identifier is computed from the public
        // key, which must already be set. Signing comes last because the signature covers
        // everything before it; it returns the signature's size, hence the test for more than 0.
        ok = AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") &&
             AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") &&
             AddExtension(cert.get(), NID_subject_key_identifier, "hash") &&
             AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1") &&
             X509_sign(cert.get(), key.get(), EVP_sha256()) > 0;
    }
    out.certificateFile = folder + "/" + name + ".crt";
    out.keyFile = folder + "/" + name + ".key";
    if (ok) {
        std::unique_ptr<FILE, FileCloser> certOut(std::fopen(out.certificateFile.c_str(), "w"));
        std::unique_ptr<FILE, FileCloser> keyOut(std::fopen(out.keyFile.c_str(), "w"));
        // The null cipher writes the key without a passphrase, so a server can load it unattended.
        // Both files are closed at the end of this block, before the caller opens them.
        ok = certOut && keyOut && PEM_write_X509(certOut.get(), cert.get()) == 1 &&
             PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    }
    if (!ok) engine::Log::Error("Test certificate: could not make " + name + " in " + folder);
    return ok;
}

}  // namespace testing_support

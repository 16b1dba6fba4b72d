/*
 * Fills an mbed TLS chain with trusted authorities, from a named file or, when the name is empty,
 * from the Windows certificate store.
 */
#include "backend/TrustStore.h"

#include <windows.h>
#include <wincrypt.h>

#include <mbedtls/x509_crt.h>

namespace backend {

namespace {

// Every authority of the system's "ROOT" store; entries mbed TLS cannot read are passed over.
bool loadSystemStore(mbedtls_x509_crt& into) {
    const HCERTSTORE store = CertOpenSystemStoreW(0, L"ROOT");
    if (store == nullptr) return false;
    int loaded = 0;
    // Each call frees the entry passed in, so running the loop until null leaves no context to
    // release.
    for (PCCERT_CONTEXT entry = CertEnumCertificatesInStore(store, nullptr); entry != nullptr;
         entry = CertEnumCertificatesInStore(store, entry))
        if (entry->dwCertEncodingType == X509_ASN_ENCODING &&
            mbedtls_x509_crt_parse_der(&into, entry->pbCertEncoded, entry->cbCertEncoded) == 0)
            ++loaded;
    CertCloseStore(store, 0);
    return loaded > 0;
}

}  // namespace

std::string systemCertificateFile() {
    return {};
}

bool loadTrustedCertificates(mbedtls_x509_crt& into, const std::string& file) {
    if (file.empty()) return loadSystemStore(into);
    const int result = mbedtls_x509_crt_parse_file(&into, file.c_str());
    // A positive result counts the certificates that could not be parsed, so a partly readable
    // file is accepted; a version of 0 means the chain's head was never filled.
    return result >= 0 && into.version != 0;
}

std::string noCertificatesMessage(const std::string& file) {
    return file.empty() ? "no trusted certificates in the system's store" : "no trusted certificates in " + file;
}

}  // namespace backend

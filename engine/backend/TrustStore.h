// The certificate authorities the online client trusts, as the OS keeps them.
#pragma once

#include <string>

struct mbedtls_x509_crt;

namespace backend {

// Where the OS keeps its trusted authorities as a file; empty where it keeps them in a store of its own.
std::string systemCertificateFile();

// Adds the authorities of `file` (or, when it is empty, of the OS's own store) to `into`; false when
// none at all could be read.
bool loadTrustedCertificates(mbedtls_x509_crt& into, const std::string& file);

// What the online client reports when loadTrustedCertificates found none.
std::string noCertificatesMessage(const std::string& file);

}  // namespace backend

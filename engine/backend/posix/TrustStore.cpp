#include "backend/TrustStore.h"

#include <mbedtls/x509_crt.h>

namespace backend {

std::string systemCertificateFile() {
    return "/etc/ssl/certs/ca-certificates.crt";
}

bool loadTrustedCertificates(mbedtls_x509_crt& into, const std::string& file) {
    // A store with some unreadable entries still verifies against the rest; none at all fails.
    const int result = mbedtls_x509_crt_parse_file(&into, file.c_str());
    return result >= 0 && into.version != 0;
}

std::string noCertificatesMessage(const std::string& file) {
    return "no trusted certificates in " + file;
}

}  // namespace backend

/*
 * Builds throwaway X.509 identities in memory with Mbed TLS: a self-signed authority and P-256
 * server certificates chained to it. One seeded random generator and one authority key live as
 * long as the TestAuthority object and are shared by its calls. The constructor signs the
 * authority's own certificate. After that, issue() makes a fresh key for each server, signs a
 * certificate for it with the authority's key and returns both as PEM text. A failure in key or
 * certificate making surfaces as a std::runtime_error.
 */
#include "online/TestAuthority.h"

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/ecp.h>
#include <mbedtls/entropy.h>
#include <mbedtls/pk.h>
#include <mbedtls/x509_crt.h>

#include <stdexcept>
#include <vector>

namespace online_test {

namespace {

// Mbed TLS reports success as 0 and errors as negative codes, so the thrown text carries the raw
// code for looking up.
void check(int result, const char* what) {
    if (result != 0) throw std::runtime_error(std::string(what) + " failed: " + std::to_string(result));
}

struct Random {
    Random() {
        mbedtls_entropy_init(&entropy);
        mbedtls_ctr_drbg_init(&drbg);
        check(mbedtls_ctr_drbg_seed(&drbg, mbedtls_entropy_func, &entropy, nullptr, 0), "seeding");
    }
    // The generator goes first because it holds a pointer to the entropy context, which it draws
    // from when it reseeds.
    ~Random() {
        mbedtls_ctr_drbg_free(&drbg);
        mbedtls_entropy_free(&entropy);
    }
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
};

struct Key {
    explicit Key(Random& random) {
        mbedtls_pk_init(&pk);
        check(mbedtls_pk_setup(&pk, mbedtls_pk_info_from_type(MBEDTLS_PK_ECKEY)), "key set-up");
        // mbedtls_pk_ec() gives a usable key pair only once the set-up above has chosen the EC
        // type, so the two steps can't be swapped.
        check(mbedtls_ecp_gen_key(MBEDTLS_ECP_DP_SECP256R1, mbedtls_pk_ec(pk), mbedtls_ctr_drbg_random,
                                  &random.drbg),
              "key generation");
    }
    ~Key() { mbedtls_pk_free(&pk); }
    std::string pem() {
        // The PEM writer ends its text with a zero byte, so the conversion to std::string stops
        // there and drops the rest of the buffer.
        std::vector<unsigned char> text(4096, 0);
        check(mbedtls_pk_write_key_pem(&pk, text.data(), text.size()), "key writing");
        return reinterpret_cast<const char*>(text.data());
    }
    mbedtls_pk_context pk;
};

// Passing the same key and name as subject and issuer gives a self-signed certificate. The writer
// keeps pointers to both keys, so they must outlive this call.
std::string certificate(Random& random, Key& subject, Key& issuer, const std::string& subjectName,
                        const std::string& issuerName, int serialNumber, bool isAuthority) {
    mbedtls_x509write_cert writer;
    mbedtls_x509write_crt_init(&writer);
    mbedtls_mpi serial;
    mbedtls_mpi_init(&serial);
    mbedtls_mpi_lset(&serial, serialNumber);
    mbedtls_x509write_crt_set_version(&writer, MBEDTLS_X509_CRT_VERSION_3);
    mbedtls_x509write_crt_set_md_alg(&writer, MBEDTLS_MD_SHA256);
    mbedtls_x509write_crt_set_subject_key(&writer, &subject.pk);
    mbedtls_x509write_crt_set_issuer_key(&writer, &issuer.pk);
    check(mbedtls_x509write_crt_set_subject_name(&writer, ("CN=" + subjectName).c_str()), "subject");
    check(mbedtls_x509write_crt_set_issuer_name(&writer, ("CN=" + issuerName).c_str()), "issuer");
    check(mbedtls_x509write_crt_set_serial(&writer, &serial), "serial");
    check(mbedtls_x509write_crt_set_validity(&writer, "20200101000000", "20991231235959"), "validity");
    // The -1 sets no limit on the length of the chain below the certificate.
    check(mbedtls_x509write_crt_set_basic_constraints(&writer, isAuthority ? 1 : 0, -1), "constraints");
    if (isAuthority)
        check(mbedtls_x509write_crt_set_key_usage(&writer,
                                                  MBEDTLS_X509_KU_KEY_CERT_SIGN | MBEDTLS_X509_KU_CRL_SIGN),
              "key usage");
    std::vector<unsigned char> text(4096, 0);
    // The result is checked after the two frees, so a failed write still releases the serial and
    // the writer.
    const int result =
        mbedtls_x509write_crt_pem(&writer, text.data(), text.size(), mbedtls_ctr_drbg_random, &random.drbg);
    mbedtls_mpi_free(&serial);
    mbedtls_x509write_crt_free(&writer);
    check(result, "certificate writing");
    return reinterpret_cast<const char*>(text.data());
}

}  // namespace

// Members are built in declaration order, and the key draws on the generator, so random has to
// stay above key.
struct TestAuthority::Keys {
    Random random;
    Key key{random};
};

// The authority takes serial 1 for itself, which is why nextSerial_ starts at 2.
TestAuthority::TestAuthority(const std::string& name) : keys_(new Keys), name_(name) {
    certificatePem_ = certificate(keys_->random, keys_->key, keys_->key, name_, name_, 1, true);
}

TestAuthority::~TestAuthority() {
    delete keys_;
}

// The first server gets serial 2, the next 3. The server's certificate comes first in the text
// because TLS expects a chain to start with the server's own.
ServerIdentity TestAuthority::issue(const std::string& hostName) {
    Key serverKey(keys_->random);
    ServerIdentity identity;
    identity.certificatePem =
        certificate(keys_->random, serverKey, keys_->key, hostName, name_, nextSerial_++, false) +
        certificatePem_;
    identity.keyPem = serverKey.pem();
    return identity;
}

}  // namespace online_test

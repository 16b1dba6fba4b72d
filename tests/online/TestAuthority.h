// Certificates made for one test: a certificate authority and server certificates it signs.
#pragma once

#include <string>

namespace online_test {

struct ServerIdentity {
    std::string certificatePem;  // the server's certificate, then the authority's
    std::string keyPem;
};

class TestAuthority {
public:
    explicit TestAuthority(const std::string& name);
    ~TestAuthority();
    TestAuthority(const TestAuthority&) = delete;
    TestAuthority& operator=(const TestAuthority&) = delete;

    const std::string& certificatePem() const { return certificatePem_; }
    // A certificate for the host name, signed by this authority.
    ServerIdentity issue(const std::string& hostName);

private:
    struct Keys;
    Keys* keys_;
    std::string name_;
    std::string certificatePem_;
    int nextSerial_ = 2;
};

}  // namespace online_test

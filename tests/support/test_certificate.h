#pragma once
// A self-signed certificate for 127.0.0.1, made with libcrypto when a test server starts, so no
// key is ever stored in the repository. The certificate is its own CA: clients trust it by
// reading the same file.

#include <string>

namespace testing_support {

struct TestCertificate {
    std::string certificateFile;  // PEM; also the CA file clients are given
    std::string keyFile;          // PEM private key
};

// Writes "<name>.crt" and "<name>.key" into 'folder'; false (with a logged error) on failure.
bool MakeTestCertificate(const std::string& folder, const std::string& name, TestCertificate& out);

}  // namespace testing_support

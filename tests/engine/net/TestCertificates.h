#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::test {

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
  void operator()(X509* certificate) const { X509_free(certificate); }
};

// A key pair and its certificate, made at test time so no key material is committed.
struct TestCertificate {
  std::unique_ptr<EVP_PKEY, KeyDeleter> key;
  std::unique_ptr<X509, CertificateDeleter> certificate;
  std::string Pem() const;
};

// A certificate authority for tests (CA:TRUE, may sign certificates).
TestCertificate MakeTestAuthority();
// A TLS server certificate for the given subject alternative names ("IP:127.0.0.1", "DNS:localhost"),
// signed by issuer, or self-signed when issuer is null.
TestCertificate MakeServerCertificate(const std::vector<std::string>& altNames, const TestCertificate* issuer);

}  // namespace engine::test

/*
 * Generates key pairs and X.509 certificates in memory with OpenSSL, for an authority and for
 * servers signed by it or by themselves. Both public makers use one builder, which fills in the
 * fields, adds the extensions for the role and signs last, because the signature covers all the
 * rest.
 */
#include "tests/engine/net/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/obj_mac.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace engine::test {
namespace {

std::unique_ptr<EVP_PKEY, KeyDeleter> MakeKey() {
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_EC, nullptr),
                                                                      &EVP_PKEY_CTX_free);
  EVP_PKEY* key = nullptr;
  // The steps must run in this order, and the chain stops at the first failure. These calls can
  // also return negative values, hence the test for <= 0.
  if (!context || EVP_PKEY_keygen_init(context.get()) <= 0 ||
      EVP_PKEY_CTX_set_ec_paramgen_curve_nid(context.get(), NID_X9_62_prime256v1) <= 0 ||
      EVP_PKEY_keygen(context.get(), &key) <= 0) {
    throw std::runtime_error("test key generation failed");
  }
  return std::unique_ptr<EVP_PKEY, KeyDeleter>(key);
}

void AddExtension(X509& certificate, X509& issuer, int nid, const std::string& value) {
  X509V3_CTX context;
  // Values such as "hash" and "keyid:always" are worked out from the certificates in this context,
  // not taken literally.
  X509V3_set_ctx(&context, &issuer, &certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  if (!extension || X509_add_ext(&certificate, extension, -1) != 1) {
    X509_EXTENSION_free(extension);
    throw std::runtime_error("test certificate extension failed: " + value);
  }
  // X509_add_ext() stores its own copy, so the extension is freed on success as well as on
  // failure.
  X509_EXTENSION_free(extension);
}

TestCertificate MakeCertificate(const std::string& commonName, const TestCertificate* issuer, bool authority,
                                const std::vector<std::string>& altNames) {
  static long serial = 1;
  TestCertificate made{MakeKey(), std::unique_ptr<X509, CertificateDeleter>(X509_new())};
  X509& certificate = *made.certificate;
  // The version field counts from zero: 2 means version 3, the one that allows extensions.
  X509_set_version(&certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(&certificate), serial++);
  X509_gmtime_adj(X509_getm_notBefore(&certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(&certificate), 24 * 3600);
  X509_set_pubkey(&certificate, made.key.get());
  X509_NAME* subject = X509_get_subject_name(&certificate);
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                             -1, -1, 0);
  // Without an issuer the certificate signs itself. Its subject must already be set here, since
  // the issuer name is copied from the signer's subject.
  X509& signer = issuer ? *issuer->certificate : certificate;
  EVP_PKEY* signingKey = issuer ? issuer->key.get() : made.key.get();
  X509_set_issuer_name(&certificate, X509_get_subject_name(&signer));

  // The identifier is a hash of the public key, so the key must be set before this. The authority
  // key identifier below reads the signer's copy of it.
  AddExtension(certificate, signer, NID_subject_key_identifier, "hash");
  if (authority) {
    AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(certificate, signer, NID_basic_constraints, "CA:FALSE");
    AddExtension(certificate, signer, NID_key_usage, "critical,digitalSignature");
    AddExtension(certificate, signer, NID_ext_key_usage, "serverAuth");
    std::string names;
    for (const std::string& name : altNames) names += (names.empty() ? "" : ",") + name;
    if (!names.empty()) AddExtension(certificate, signer, NID_subject_alt_name, names);
  }
  if (issuer) AddExtension(certificate, signer, NID_authority_key_identifier, "keyid:always");
  if (X509_sign(&certificate, signingKey, EVP_sha256()) <= 0) throw std::runtime_error("test signing failed");
  return made;
}

}  // namespace

std::string TestCertificate::Pem() const {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  PEM_write_bio_X509(bio.get(), certificate.get());
  char* data = nullptr;
  // data points into memory the BIO still owns, so the text is copied into the string before the
  // BIO is freed.
  const long size = BIO_ctrl(bio.get(), BIO_CTRL_INFO, 0, &data);
  return std::string(data, static_cast<std::size_t>(size));
}

TestCertificate MakeTestAuthority() { return MakeCertificate("Test Authority", nullptr, true, {}); }

TestCertificate MakeServerCertificate(const std::vector<std::string>& altNames, const TestCertificate* issuer) {
  return MakeCertificate("Test Server", issuer, false, altNames);
}

}  // namespace engine::test

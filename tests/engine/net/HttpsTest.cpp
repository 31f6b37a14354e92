/*
 * Checks which server certificates the client accepts, using a real TLS server on the loopback
 * address. One set of certificates is generated for the suite, while each test has its own client
 * and its own directory for the CA file. Trust must be in place before the fetch, given by a call
 * or by the environment when the client is built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/PollUntilDone.h"
#include "tests/engine/net/TempDirectory.h"
#include "tests/engine/net/TestCertificates.h"
#include "tests/engine/net/TestHttpServer.h"

namespace engine {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

// A test CA, certificates for 127.0.0.1, and the CA written where the client can read it.
class HttpsTest : public ::testing::Test {
 protected:
  // The authority must stay the first member: members are initialised in order, and two of the
  // later ones are signed with it through its address.
  struct Certificates {
    test::TestCertificate authority = test::MakeTestAuthority();
    test::TestCertificate signedByAuthority = test::MakeServerCertificate({"IP:127.0.0.1"}, &authority);
    test::TestCertificate selfSigned = test::MakeServerCertificate({"IP:127.0.0.1"}, nullptr);
    test::TestCertificate wrongHost = test::MakeServerCertificate({"DNS:elsewhere.test"}, &authority);
  };

  static void SetUpTestSuite() { certificates_ = std::make_unique<Certificates>(); }
  static void TearDownTestSuite() { certificates_.reset(); }

  // Fetches "/" from an HTTPS server with the given identity.
  static std::shared_ptr<const HttpRequest> Fetch(HttpClient& client, const test::TestCertificate& identity) {
    // The server lives only for this call. The returned request keeps its results after the server
    // has stopped.
    test::TestHttpServer server(identity);
    server.Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("secure", "text/plain");
    });
    server.Start();
    auto request = client.Get(server.Url("/"));
    test::PollUntilDone(client, *request);
    return request;
  }

  // Writes only the authority's certificate, not its key, into this test's directory.
  std::string CaFile() const { return files_.Write("ca.pem", certificates_->authority.Pem()).string(); }

  static inline std::unique_ptr<Certificates> certificates_;
  test::TempDirectory files_;
};

TEST_F(HttpsTest, ServerSignedByAnAddedCaIsAccepted) {
  HttpClient client;
  ASSERT_TRUE(client.AddTrustedCaFile(CaFile()));
  auto request = Fetch(client, certificates_->signedByAuthority);
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Text(), "secure");
}

TEST_F(HttpsTest, UntrustedOrMismatchedCertificatesAreRefused) {
  struct Case {
    const char* name;
    const test::TestCertificate* identity;
    bool trustTestCa;
  };
  // Each row breaks one condition. The self-signed row trusts the test CA to show that this admits
  // no unrelated certificate, and the host name row has a valid signature, so only the name is
  // wrong.
  for (const Case& c : {Case{"self-signed", &certificates_->selfSigned, true},
                        Case{"CA not trusted", &certificates_->signedByAuthority, false},
                        Case{"other host name", &certificates_->wrongHost, true}}) {
    SCOPED_TRACE(c.name);
    HttpClient client;
    if (c.trustTestCa) {
      ASSERT_TRUE(client.AddTrustedCaFile(CaFile()));
    }
    auto request = Fetch(client, *c.identity);
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_THAT(request->Error(), Not(IsEmpty()));
    EXPECT_THAT(request->Text(), IsEmpty());
  }
}

TEST_F(HttpsTest, CaFileFromTheEnvironmentIsTrusted) {
  const std::string caFile = CaFile();
  // The optional delays construction until the variable is set. The variable is gone again before
  // the fetch, so the client must have picked it up while being built.
  std::optional<HttpClient> client;
  setenv("MORVO_CA_FILE", caFile.c_str(), 1);
  client.emplace();
  unsetenv("MORVO_CA_FILE");
  auto request = Fetch(*client, certificates_->signedByAuthority);
  EXPECT_TRUE(request->Succeeded()) << request->Error();
}

TEST_F(HttpsTest, UnreadableCaFileIsRejectedAndVerificationStaysOn) {
  HttpClient client;
  EXPECT_FALSE(client.AddTrustedCaFile((files_.Path() / "missing.pem").string()));
  // This file exists and can be read but holds no certificate, unlike the missing one above.
  // Neither failed attempt may weaken the check that follows.
  EXPECT_FALSE(client.AddTrustedCaFile(files_.Write("junk.pem", "not a certificate").string()));
  EXPECT_FALSE(Fetch(client, certificates_->selfSigned)->Succeeded());
}

}  // namespace
}  // namespace engine

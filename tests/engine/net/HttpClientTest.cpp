/*
 * Runs the HTTP client against a loopback server and bare sockets, and pins down what a finished
 * request reports: status, body, error text and callback. The fixture registers small routes whose
 * numbers and query values choose the reply, so a test shapes the response through its URL alone.
 * Requests advance only as the client is polled, by the shared helper or by hand where the exact
 * poll matters. Each test gets a fresh server and client.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/PollUntilDone.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/engine/net/TestImages.h"

namespace engine {
namespace {

using test::PollUntilDone;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Body limit expected when a request sets none, 8388608 bytes. The cap test leaves the option
// untouched for this value, so it must equal the client's own default.
constexpr std::size_t kDefaultBodyCap = 8 * 1024 * 1024;

// Reads the first capture group of the route's pattern, so it suits only routes containing (\d+).
// The pattern lets nothing but digits reach stoul.
std::size_t NumberIn(const httplib::Request& request) { return std::stoul(request.matches[1].str()); }

class HttpClientTest : public ::testing::Test {
 protected:
  // Every route is registered before Start(), because the server begins answering on its own
  // thread from then on.
  void SetUp() override {
    httplib::Server& routes = server_.Routes();
    routes.Get("/text", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello", "text/plain");
    });
    routes.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.status = static_cast<int>(NumberIn(request));
      response.set_content("status body", "text/plain");
    });
    // The number is the count of redirects still to come: /redirect/2 leads to /redirect/1, then
    // to /redirect/0, which answers. A request for /redirect/N therefore takes exactly N hops.
    routes.Get(R"(/redirect/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      const std::size_t left = NumberIn(request);
      if (left == 0) {
        response.set_content("arrived", "text/plain");
      } else {
        response.set_redirect("/redirect/" + std::to_string(left - 1));
      }
    });
    routes.Get("/redirect-to", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(request.get_param_value("target"));
    });
    // set_content() sends a Content-Length, so the client can learn the size before the body
    // arrives.
    routes.Get(R"(/bytes/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(std::string(NumberIn(request), 'x'), "application/octet-stream");
    });
    // Sends the same kind of body without announcing its length. The provider is called again with
    // the offset reached so far: 200000 bytes go out as three chunks of 65536 and one of 3392, and
    // the next call finds nothing left and ends the stream.
    routes.Get(R"(/chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      const std::size_t total = NumberIn(request);
      response.set_chunked_content_provider(
          "application/octet-stream", [total](std::size_t offset, httplib::DataSink& sink) {
            const std::string chunk(std::min<std::size_t>(total - offset, 65536), 'x');
            if (!chunk.empty()) return sink.write(chunk.data(), chunk.size());
            sink.done();
            return true;
          });
    });
    routes.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_param_value("v"), "text/plain");
    });
    routes.Get("/picture", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(png_.begin(), png_.end()), "image/png");
    });
    server_.Start();
  }

  // Returns the request even if polling gave up before it finished, which is why callers check
  // IsDone() before trusting the other results.
  std::shared_ptr<const HttpRequest> GetAndWait(const std::string& url, HttpRequestOptions options = {}) {
    auto request = client_.Get(url, {}, options);
    PollUntilDone(client_, *request);
    return request;
  }

  // Member order matters: png_ is encoded from picture_, and the server's picture route reads
  // png_, so both are built before server_ and destroyed after it. The client goes first, while
  // the server still exists.
  const DecodedImage picture_ = test::MakeGradient(5, 3);
  const std::vector<std::uint8_t> png_ = test::EncodeImage(picture_, test::TestImageFormat::Png);
  test::TestHttpServer server_;
  HttpClient client_;
};

TEST_F(HttpClientTest, SuccessfulGetGivesBodyAndStatusAndCallsBackOnceFromPoll) {
  int calls = 0;
  const HttpRequest* seen = nullptr;
  auto request = client_.Get(server_.Url("/text"), [&](const HttpRequest& done) {
    ++calls;
    seen = &done;
    EXPECT_TRUE(done.IsDone());
  });
  // Get() must not finish a request by itself; completion is seen only through Poll().
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(client_.PendingCount(), 1u);

  PollUntilDone(client_, *request);
  // One more poll after completion, so that a callback delivered twice would show in the count.
  client_.Poll();

  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Text(), "hello");
  EXPECT_EQ(request->Bytes().size(), 5u);
  EXPECT_THAT(request->Error(), IsEmpty());
  EXPECT_EQ(calls, 1);
  // The callback receives the very object that Get() returned, not a copy.
  EXPECT_EQ(seen, request.get());
  EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, StatusesFrom400AreErrorsAndKeepTheirBody) {
  struct Case {
    int status;
    bool isError;
  };
  // 399 and 400 sit on either side of the error boundary. A failed status still counts as an
  // answer, so both its number and its body stay readable.
  for (const Case& c : {Case{204, false}, Case{399, false}, Case{400, true}, Case{404, true}, Case{500, true}}) {
    SCOPED_TRACE(c.status);
    auto request = GetAndWait(server_.Url("/status/" + std::to_string(c.status)));
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Status(), c.status);
    EXPECT_EQ(request->Succeeded(), !c.isError);
    if (c.isError) {
      EXPECT_THAT(request->Error(), HasSubstr(std::to_string(c.status)));
    }
    // A 204 response has no body under HTTP, so there is no text to compare.
    if (c.status != 204) {
      EXPECT_EQ(request->Text(), "status body");
    }
  }
}

TEST_F(HttpClientTest, RefusedConnectionIsAnErrorWithoutStatus) {
  // The socket is bound but does not listen. This keeps the port from being taken by another
  // server while connections to it are refused.
  const test::RawPort refusing = test::RawPort::Refusing();
  auto request = GetAndWait(refusing.Url("/"));
  ASSERT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Succeeded());
  EXPECT_THAT(request->Error(), Not(IsEmpty()));
  EXPECT_EQ(request->Status(), 0);
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
  // The socket listens but nothing accepts or replies, so a connection can be made and then stays
  // quiet. The 300 ms limit is far below the helper's 20 seconds, so the request's own timeout
  // ends the wait.
  const test::RawPort silent = test::RawPort::Silent();
  HttpRequestOptions options;
  options.totalTimeout = std::chrono::milliseconds(300);
  auto request = GetAndWait(silent.Url("/"), options);
  ASSERT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Succeeded());
  EXPECT_THAT(request->Error(), HasSubstr("timed out"));
}

TEST_F(HttpClientTest, SlowRequestDoesNotHoldBackOthers) {
  const test::RawPort silent = test::RawPort::Silent();
  auto slow = client_.Get(silent.Url("/"));
  std::vector<std::shared_ptr<const HttpRequest>> fast;
  for (int i = 0; i < 4; ++i) fast.push_back(client_.Get(server_.Url("/echo?v=" + std::to_string(i))));

  // If the silent request blocked the others, this helper would give up and the texts below would
  // be missing.
  for (const auto& request : fast) PollUntilDone(client_, *request);

  for (int i = 0; i < 4; ++i) EXPECT_EQ(fast[static_cast<std::size_t>(i)]->Text(), std::to_string(i));
  // Holds only while the client's default timeout is longer than the four loopback requests take.
  EXPECT_FALSE(slow->IsDone());
  EXPECT_EQ(client_.PendingCount(), 1u);
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimit) {
  struct Case {
    int hops;
    int maxRedirects;
    bool arrives;
  };
  // The limit is inclusive: 5 hops pass with a limit of 5 and 6 do not. A limit of 0 still allows
  // a direct answer, but not a single hop.
  for (const Case& c : {Case{5, 5, true}, Case{6, 5, false}, Case{0, 0, true}, Case{1, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.hops << " hops, limit " << c.maxRedirects);
    HttpRequestOptions options;
    options.maxRedirects = c.maxRedirects;
    auto request = GetAndWait(server_.Url("/redirect/" + std::to_string(c.hops)), options);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Succeeded(), c.arrives) << request->Error();
    if (c.arrives) {
      EXPECT_EQ(request->Text(), "arrived");
    }
  }
}

// Sets no options, so this pins the client's default rather than a value passed in.
TEST_F(HttpClientTest, DefaultRedirectLimitIsFive) {
  EXPECT_TRUE(GetAndWait(server_.Url("/redirect/5"))->Succeeded());
  EXPECT_FALSE(GetAndWait(server_.Url("/redirect/6"))->Succeeded());
}

TEST_F(HttpClientTest, RedirectToAnotherSchemeIsNotFollowed) {
  for (const std::string target : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
    SCOPED_TRACE(target);
    auto request = GetAndWait(server_.Url("/redirect-to?target=" + target));
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    // An empty body shows that nothing was read from the target; for the file URL a client that
    // followed it could return local file content.
    EXPECT_THAT(request->Text(), IsEmpty());
  }
}

TEST_F(HttpClientTest, BodyOverTheCapAbortsTheTransfer) {
  struct Case {
    std::string path;
    std::size_t cap;
    bool fits;
  };
  // Each size is tried at the cap and one byte above it: 1000 bytes fit a cap of 1000, 1001 do
  // not. Both routes are needed because only one of them announces its length.
  const std::vector<Case> cases = {
      {"/bytes/1000", 1000, true},
      {"/bytes/1001", 1000, false},  // announced length
      {"/chunked/1000", 1000, true},
      {"/chunked/1001", 1000, false},  // no length: caught while receiving
      {"/chunked/200000", 1000, false},
      {"/chunked/" + std::to_string(kDefaultBodyCap), kDefaultBodyCap, true},
      {"/chunked/" + std::to_string(kDefaultBodyCap + 1), kDefaultBodyCap, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpRequestOptions options;
    // Rows at the default cap leave the option unset, so they test the client's built-in limit.
    if (c.cap != kDefaultBodyCap) options.maxBodyBytes = c.cap;
    auto request = GetAndWait(server_.Url(c.path), options);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Succeeded(), c.fits) << request->Error();
    if (c.fits) {
      // Each fitting row asks for exactly as many bytes as its cap, so the cap doubles as the
      // expected size.
      EXPECT_EQ(request->Bytes().size(), c.cap);
    } else {
      EXPECT_THAT(request->Error(), HasSubstr("larger than"));
      // Bytes received before the abort must not be left behind as a partial body.
      EXPECT_THAT(request->Text(), IsEmpty());
    }
  }
}

TEST_F(HttpClientTest, NonWebUrlsAreRefusedBeforeAnyTransferAndCompleteOnPoll) {
  // Besides foreign schemes, the list covers an empty URL, one without a scheme, one without a
  // host, and one with a raw space that otherwise points at a working route.
  const std::vector<std::string> urls = {
      "file:///etc/passwd", "ftp://127.0.0.1/", "javascript:alert(1)", "",
      "127.0.0.1/text",     "http://",          server_.Url("/te xt"), "dict://127.0.0.1:1/"};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    int calls = 0;
    auto request = client_.Get(url, [&](const HttpRequest&) { ++calls; });
    // Even a refusal known at once is held back until Poll(), so callers never get a callback from
    // inside Get(). One poll is enough, as no network is involved.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(calls, 0);
    client_.Poll();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(request->Error(), HasSubstr("refused"));
    EXPECT_EQ(request->Status(), 0);
  }
}

TEST_F(HttpClientTest, CancelledRequestIsDoneAndNeverCallsBack) {
  const test::RawPort silent = test::RawPort::Silent();
  bool called = false;
  auto request = client_.Get(silent.Url("/"), [&](const HttpRequest&) { called = true; });
  // Gives the client a chance to start the transfer, so the cancel meets a request in progress.
  client_.Poll();

  client_.Cancel(*request);
  // Further polls would deliver a callback that the cancel had left waiting.
  for (int i = 0; i < 3; ++i) client_.Poll();

  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "cancelled");
  EXPECT_FALSE(called);
  EXPECT_EQ(client_.PendingCount(), 0u);
  client_.Cancel(*request);  // done already: nothing happens
  EXPECT_EQ(request->Error(), "cancelled");
}

TEST_F(HttpClientTest, CancelFromACallbackStopsARequestFinishedInTheSamePoll) {
  // Two refused requests complete in the same Poll(); the first callback cancels the second.
  std::shared_ptr<const HttpRequest> second;
  bool secondCalled = false;
  // Captures second by reference because it is assigned only on the next line. This works since
  // callbacks wait for Poll(), and the test relies on the first request being completed first.
  auto first = client_.Get("file:///a", [&](const HttpRequest&) { client_.Cancel(*second); });
  second = client_.Get("file:///b", [&](const HttpRequest&) { secondCalled = true; });

  client_.Poll();

  EXPECT_TRUE(first->IsDone());
  EXPECT_FALSE(secondCalled);
}

TEST_F(HttpClientTest, CallbackMayStartTheNextRequest) {
  std::shared_ptr<const HttpRequest> next;
  auto first = client_.Get(server_.Url("/echo?v=one"), [&](const HttpRequest& done) {
    // Calls Get() while Poll() is still delivering callbacks, so the client's request list may
    // grow during that pass. The first answer "one" becomes part of the second URL, which echoes
    // "one-two".
    next = client_.Get(server_.Url("/echo?v=" + done.Text() + "-two"));
  });
  PollUntilDone(client_, *first);
  ASSERT_TRUE(next);
  PollUntilDone(client_, *next);
  EXPECT_EQ(next->Text(), "one-two");
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsWhatIsRunning) {
  const test::RawPort silent = test::RawPort::Silent();
  bool called = false;
  std::shared_ptr<const HttpRequest> running;
  std::shared_ptr<const HttpRequest> queued;
  {
    // The inner scope destroys the client while the shared pointers live on, so the final state of
    // both requests can still be read.
    HttpClient client;
    running = client.Get(silent.Url("/"), [&](const HttpRequest&) { called = true; });
    client.Poll();
    // No poll follows, so this refused request is still waiting for its completion when the client
    // is destroyed.
    queued = client.Get("file:///etc/passwd", [&](const HttpRequest&) { called = true; });
  }
  EXPECT_TRUE(running->IsDone());
  EXPECT_EQ(running->Error(), "cancelled");
  EXPECT_TRUE(queued->IsDone());
  EXPECT_FALSE(queued->Succeeded());
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, DownloadedPngDecodesToItsPixels) {
  auto request = GetAndWait(server_.Url("/picture"));
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  const std::optional<DecodedImage> decoded = request->DecodeImage();

  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 5);
  EXPECT_EQ(decoded->height, 3);
  EXPECT_EQ(decoded->rgba, picture_.rgba);
  // A successful response that is not an image gives an empty result.
  EXPECT_FALSE(GetAndWait(server_.Url("/text"))->DecodeImage());
}

}  // namespace
}  // namespace engine

/*
 * Checks IsWebUrl against one table: absolute http and https URLs with a host pass in either
 * letter case, while other schemes, relative forms, spaces, control characters and overlong input
 * are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/WebUrl.h"

namespace engine {
namespace {

TEST(WebUrlTest, AcceptsOnlyAbsoluteHttpAndHttpsUrls) {
  struct Case {
    std::string url;
    bool accepted;
  };
  // The embedded null needs an explicit length: 19 characters of URL, the null and 4 of tail make
  // 24.
  const Case cases[] = {
      {"http://example.com/", true},
      {"https://example.com:20001/status?x=1#top", true},
      {"HTTPS://Example.com/path", true},
      {"http://127.0.0.1:8080/", true},
      {"https://[::1]/", true},
      {"file:///etc/passwd", false},
      {"ftp://example.com/", false},
      {"javascript:alert(1)", false},
      {"data:text/html,hi", false},
      {"mailto:someone@example.com", false},
      {"//example.com/", false},
      {"example.com", false},
      {"/relative/path", false},
      {"", false},
      {"http://", false},
      {"https:///no-host", false},
      {"http:/one-slash", false},
      {"http://\\\\evil.example/", false},
      {"http://example.com/a b", false},
      {"http://example.com/\nInjected: header", false},
      {std::string("http://example.com/\0tail", 24), false},
      {"http://example.com/" + std::string(10000, 'a'), false},
      {"-help", false},
  };
  for (const Case& c : cases) {
    // Names the URL in a failure, since one loop runs the whole table.
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsWebUrl(c.url), c.accepted);
  }
}

}  // namespace
}  // namespace engine

/*
 * Decides whether a text is an acceptable web address and shortens URLs for logging. IsWebUrl lets
 * libcurl parse the text, checks the scheme and host it found, then looks at the original text
 * again for the slashes.
 */
#include "engine/net/WebUrl.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;
constexpr std::size_t kMaxLoggedUrlLength = 160;

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct CurlStringDeleter {
  void operator()(char* text) const { curl_free(text); }
};

using CurlString = std::unique_ptr<char, CurlStringDeleter>;

// Gives null when the URL lacks the part. The string is the caller's own and is released with
// curl_free.
CurlString GetPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
  return CurlString(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, so the locale has no influence.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
  // An embedded NUL would end the C string early, and libcurl would judge only the text before it.
  if (url.empty() || url.size() > kMaxUrlLength || url.find('\0') != std::string_view::npos) return false;
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed) return false;
  // Default flags: a scheme is required, spaces and control characters are rejected.
  const std::string text(url);
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return false;
  const CurlString scheme = GetPart(parsed.get(), CURLUPART_SCHEME);
  const CurlString host = GetPart(parsed.get(), CURLUPART_HOST);
  if (!scheme || !host || *host.get() == '\0') return false;
  const std::string_view schemeName = scheme.get();
  if (!EqualsIgnoringCase(schemeName, "http") && !EqualsIgnoringCase(schemeName, "https")) return false;
  // libcurl also takes "https:/host" and "https:///host"; browsers may read those otherwise. Require "//host".
  const std::string_view rest = url.substr(schemeName.size());
  return rest.size() > 3 && rest.starts_with("://") && rest[3] != '/' && rest[3] != '\\';
}

// The result points into the caller's text and is valid only as long as that is.
std::string_view UrlForLog(std::string_view url) { return url.substr(0, kMaxLoggedUrlLength); }

}  // namespace engine

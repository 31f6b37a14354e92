#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/net/ImageDecoder.h"

namespace engine {

// Limits of one GET. The defaults suit small web resources such as status files and profile pictures.
struct HttpRequestOptions {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};  // the whole transfer, redirects included
  std::size_t maxBodyBytes = 8 * 1024 * 1024;      // a longer body aborts the transfer with an error
  int maxRedirects = 5;                            // one more is an error
};

// One GET started by HttpClient. It is filled in and marked done only inside HttpClient::Poll() (or by
// HttpClient::Cancel()), on the thread that polls; read it from that thread.
class HttpRequest {
 public:
  const std::string& Url() const { return url_; }
  bool IsDone() const { return done_; }
  // Done, transferred completely, and the final status is below 400.
  bool Succeeded() const { return done_ && error_.empty(); }
  // Empty on success; otherwise why the request failed: refused URL, transport or TLS error, time-out,
  // body over the cap, HTTP status >= 400, or "cancelled".
  const std::string& Error() const { return error_; }
  // Final HTTP status after redirects; 0 when no response arrived.
  long Status() const { return status_; }
  // The body (also kept for error statuses; empty after a transport error).
  const std::string& Text() const { return body_; }
  std::span<const std::uint8_t> Bytes() const;
  // The body decoded as a PNG or JPEG picture; empty (and logged) when it is not one.
  std::optional<DecodedImage> DecodeImage() const;

 private:
  friend class HttpClient;
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}
  void Finish(long status, std::string body, std::string error);

  std::string url_;
  std::string body_;
  std::string error_;
  long status_ = 0;
  bool done_ = false;
};

}  // namespace engine

/*
 * Hands out a finished body as bytes or as a picture, and records the outcome.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

namespace engine {

// The span points into body_, so it must not outlive the request.
std::span<const std::uint8_t> HttpRequest::Bytes() const {
  return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

std::optional<DecodedImage> HttpRequest::DecodeImage() const { return engine::DecodeImage(Bytes()); }

void HttpRequest::Finish(long status, std::string body, std::string error) {
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  done_ = true;
}

}  // namespace engine

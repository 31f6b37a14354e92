#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

// HTTP GET on libcurl's multi interface, advanced by Poll() once per frame; nothing here waits.
// Only http and https are allowed (redirects included), redirects are limited, TLS peers and host names are
// always verified against the system's CA store, bodies are capped.
// Single-threaded: create it, start, poll and cancel requests on one thread. Callbacks run inside Poll().
class HttpClient {
 public:
  using Callback = std::function<void(const HttpRequest&)>;

  // Trusts the CA file named by the environment variable MORVO_CA_FILE too, when it is set.
  HttpClient();
  // Cancels every request still running (they read as done with the error "cancelled").
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET. A URL that is not http or https is refused without any transfer: the request completes
  // with an error on the next Poll(). onDone (optional) is called from Poll() once the request is done.
  std::shared_ptr<const HttpRequest> Get(std::string url, Callback onDone = {}, HttpRequestOptions options = {});

  // Moves every transfer on without blocking, completes the finished ones and calls their callbacks.
  // A callback may start or cancel requests; it must not poll or destroy the client.
  void Poll();

  // Stops a request that is not done: it reads as done with the error "cancelled" and its callback is never
  // called. Does nothing for a done request.
  void Cancel(const HttpRequest& request);

  // Requests started and not completed yet.
  std::size_t PendingCount() const;

  // Trusts the CA certificates of this PEM file in addition to the system's store, for requests started
  // afterwards. Returns false (and logs) when the file cannot be read; the system's store stays in use.
  bool AddTrustedCaFile(const std::string& path);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

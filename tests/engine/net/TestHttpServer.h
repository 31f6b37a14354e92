#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "tests/engine/net/TestCertificates.h"

namespace engine::test {

// An HTTP or HTTPS server on 127.0.0.1 running on its own thread. Add routes with Routes(), then Start().
class TestHttpServer {
 public:
  TestHttpServer();                                          // plain HTTP
  explicit TestHttpServer(const TestCertificate& identity);  // HTTPS with this certificate
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  httplib::Server& Routes() { return *server_; }
  void Start();
  // "http://127.0.0.1:<port><path>" (https for a TLS server).
  std::string Url(std::string_view path) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = -1;
  std::thread thread_;
};

// A port on 127.0.0.1 with no HTTP server behind it.
class RawPort {
 public:
  // Connections are accepted (by the kernel's backlog) and never answered.
  static RawPort Silent();
  // Bound but not listening: connections are refused.
  static RawPort Refusing();
  ~RawPort();
  RawPort(RawPort&& other) noexcept;
  RawPort& operator=(RawPort&&) = delete;

  std::string Url(std::string_view path) const;

 private:
  explicit RawPort(bool listening);
  int socket_ = -1;
  int port_ = -1;
};

}  // namespace engine::test

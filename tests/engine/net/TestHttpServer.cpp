#include "tests/engine/net/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <utility>

#if defined(__SANITIZE_THREAD__)
// Debian's libcpp-httplib is not built with ThreadSanitizer: its function-local statics are guarded by inline
// checks TSan cannot see, so the first requests its workers serve in parallel are reported as races inside it.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
#endif

namespace engine::test {

TestHttpServer::TestHttpServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") {}

TestHttpServer::TestHttpServer(const TestCertificate& identity)
    : server_(std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get())), scheme_("https") {}

TestHttpServer::~TestHttpServer() {
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

void TestHttpServer::Start() {
  // One request per connection: a client that outlives the server leaves no worker waiting on keep-alive.
  server_->set_keep_alive_max_count(1);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ < 0) throw std::runtime_error("test server cannot bind");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() is lost on a server whose loop has not started yet, so wait for it.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_->is_running()) {
    if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("test server does not start");
    std::this_thread::yield();
  }
}

std::string TestHttpServer::Url(std::string_view path) const {
  return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

RawPort RawPort::Silent() { return RawPort(true); }
RawPort RawPort::Refusing() { return RawPort(false); }

RawPort::RawPort(bool listening) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      (listening && ::listen(socket_, 8) != 0) ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("test port cannot be set up");
  }
  port_ = ntohs(address.sin_port);
}

RawPort::RawPort(RawPort&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)), port_(std::exchange(other.port_, -1)) {}

RawPort::~RawPort() {
  if (socket_ >= 0) ::close(socket_);
}

std::string RawPort::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace engine::test

/*
 * Checks the rule that decides whether a device has a usable network, on invented interface lists
 * instead of the machine's own. A builder turns flags and address text into a linked list like
 * that of getifaddrs(), and a table test passes its head to the function under test. The list
 * points into the builder, which must outlive its use.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/net/NetworkReachability.h"

namespace engine {
namespace {

struct FakeInterface {
  unsigned flags;
  std::string address;  // IPv4 or IPv6 text; empty for none
};

// Up means the interface is enabled, running that it is operational. The table drops each flag in
// turn to show that both are required.
constexpr unsigned kUpRunning = IFF_UP | IFF_RUNNING;

// Builds a getifaddrs()-like list over storage it owns.
class FakeInterfaceList {
 public:
  explicit FakeInterfaceList(const std::vector<FakeInterface>& interfaces) {
    for (const FakeInterface& fake : interfaces) {
      // The new entry is zeroed, so one without an address keeps a null ifa_addr and the last one
      // a null ifa_next.
      ifaddrs& entry = entries_.emplace_back();
      entry.ifa_name = name_.data();
      entry.ifa_flags = fake.flags;
      if (!fake.address.empty()) entry.ifa_addr = MakeAddress(fake.address);
    }
    // Links the entries once all exist. Writing the bound as i + 1 avoids the wrap-around that
    // size() - 1 would give for an empty list.
    for (std::size_t i = 0; i + 1 < entries_.size(); ++i) entries_[i].ifa_next = &entries_[i + 1];
  }
  const ifaddrs* Head() const { return entries_.empty() ? nullptr : &entries_.front(); }

 private:
  sockaddr* MakeAddress(const std::string& text) {
    sockaddr_storage& storage = addresses_.emplace_back();
    auto* ipv4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&storage);
    // inet_pton() returns 1 only for text valid in the given family, so IPv4 is tried first and
    // IPv6 next.
    if (inet_pton(AF_INET, text.c_str(), &ipv4->sin_addr) == 1) {
      ipv4->sin_family = AF_INET;
    } else if (inet_pton(AF_INET6, text.c_str(), &ipv6->sin6_addr) == 1) {
      ipv6->sin6_family = AF_INET6;
    } else {
      ADD_FAILURE() << "bad test address " << text;
    }
    return reinterpret_cast<sockaddr*>(&storage);
  }

  std::string name_ = "test0";
  // Adding at the end of a deque does not move its elements, so pointers to earlier entries and
  // addresses stay valid. A growing vector would break them.
  std::deque<ifaddrs> entries_;
  std::deque<sockaddr_storage> addresses_;
};

TEST(NetworkReachabilityTest, OnlyAnUpInterfaceWithARoutableAddressCounts) {
  struct Case {
    const char* name;
    std::vector<FakeInterface> interfaces;
    bool reachable;
  };
  // In the last row only the third entry qualifies, so the search must go on past unusable
  // interfaces.
  const std::vector<Case> cases = {
      {"no interfaces", {}, false},
      {"loopback only", {{kUpRunning | IFF_LOOPBACK, "127.0.0.1"}, {kUpRunning | IFF_LOOPBACK, "::1"}}, false},
      {"ethernet with IPv4", {{kUpRunning, "192.168.1.20"}}, true},
      {"ethernet with global IPv6", {{kUpRunning, "2001:db8::5"}}, true},
      {"interface down", {{IFF_RUNNING, "192.168.1.20"}}, false},
      {"up but no carrier", {{IFF_UP, "192.168.1.20"}}, false},
      {"IPv4 link-local only", {{kUpRunning, "169.254.7.1"}}, false},
      {"IPv6 link-local only", {{kUpRunning, "fe80::1"}}, false},
      {"no address", {{kUpRunning, ""}}, false},
      {"loopback flag on another address", {{kUpRunning | IFF_LOOPBACK, "10.0.0.1"}}, false},
      {"loopback then ethernet",
       {{kUpRunning | IFF_LOOPBACK, "127.0.0.1"}, {kUpRunning, "fe80::2"}, {kUpRunning, "10.1.2.3"}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FakeInterfaceList list(c.interfaces);
    EXPECT_EQ(HasRoutableInterface(list.Head()), c.reachable);
  }
}

}  // namespace
}  // namespace engine

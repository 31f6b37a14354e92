/*
 * Looks through the system's interface list for one that could carry traffic, without sending
 * anything. IsNetworkReachable obtains the list, lets HasRoutableInterface walk it and frees it
 * afterwards; failing to get the list counts as unreachable.
 */
#include "engine/net/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsRoutableAddress(const sockaddr& address) {
  if (address.sa_family == AF_INET) {
    in_addr ipv4{};
    std::memcpy(&ipv4, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, sizeof ipv4);
    const std::uint32_t host = ntohl(ipv4.s_addr);
    const bool loopback = (host >> 24) == 127;
    const bool linkLocal = (host >> 16) == 0xA9FE;  // 169.254.0.0/16
    return host != 0 && !loopback && !linkLocal;
  }
  if (address.sa_family == AF_INET6) {
    in6_addr ipv6{};
    std::memcpy(&ipv6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, sizeof ipv6);
    return !IN6_IS_ADDR_LOOPBACK(&ipv6) && !IN6_IS_ADDR_LINKLOCAL(&ipv6) && !IN6_IS_ADDR_UNSPECIFIED(&ipv6);
  }
  return false;
}

}  // namespace

bool HasRoutableInterface(const ifaddrs* interfaces) {
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
    // An entry may have no address, and one interface can appear once per address, so an
    // unsuitable entry does not end the search.
    if (entry->ifa_addr && IsRoutableAddress(*entry->ifa_addr)) return true;
  }
  return false;
}

bool IsNetworkReachable() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) {
    Log::Warning(std::string("network: getifaddrs failed: ") + std::strerror(errno));
    return false;
  }
  const bool reachable = HasRoutableInterface(interfaces);
  freeifaddrs(interfaces);
  return reachable;
}

}  // namespace engine

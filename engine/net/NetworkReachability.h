#pragma once

struct ifaddrs;

namespace engine {

// A cheap first check before any request: true when a network interface other than loopback is up and running
// with an IPv4 or IPv6 address that is not link-local. It says nothing about the internet beyond; a real
// request does that.
bool IsNetworkReachable();

// The same test over a getifaddrs() list (tests pass their own).
bool HasRoutableInterface(const ifaddrs* interfaces);

}  // namespace engine

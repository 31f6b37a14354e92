#pragma once

#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"

namespace engine::test {

// Polls the client like a game loop until the request is done; gives up after a generous safety limit so a
// broken client fails the test instead of hanging it.
inline void PollUntilDone(HttpClient& client, const HttpRequest& request) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace engine::test

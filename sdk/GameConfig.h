#pragma once

#include <string>

// The SDK's creation settings. Minimal until the SDK bridge is built: the fields the game reads.
struct GameConfig {
  std::string client_id;
  std::string zgi;
  std::string version;
};

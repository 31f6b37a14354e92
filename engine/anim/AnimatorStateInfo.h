#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer of an animator plays. An empty name means no state.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // passes through the state: 0.5 halfway through the first, 2.25 into the third
  float length = 0;          // seconds of one pass at speed 1
  bool loop = false;
  float speed = 0;  // the state's speed with its speed parameter (the animator's own speed not included)

  bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

}  // namespace engine

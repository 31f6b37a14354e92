#pragma once

namespace engine {

// Registers Animator and Animation with their scene-file fields:
//   {"type": "Animator", "controller": "bobber", "updateMode": "unscaled", "speed": 1}
//   {"type": "Animation", "clips": ["shrink", "unshrink"], "clip": "shrink", "playAutomatically": false,
//    "wrapMode": "once", "updateMode": "normal"}
void RegisterAnimationComponents();

}  // namespace engine

#pragma once

#include "engine/core/Math.h"

namespace engine {

class World;

// Application events a back end reports before a frame.
struct PlatformEvents {
  bool quit = false;
  bool pause = false;   // the application goes to the background
  bool resume = false;  // and comes back
};

// Where frames come from and go to: a window, or a headless run. The frame loop asks it, in order,
// for this frame's events (it feeds engine::Input), for the frame's time, and to present the frame.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Open() = 0;
  virtual PlatformEvents Poll(long frame) = 0;
  virtual float FrameDelta() = 0;
  virtual void Present(World& world, long frame) = 0;
  // The logical screen in pixels (540 x 960 portrait).
  virtual Vec2 screenSize() const = 0;
};

// Runs frames until maxFrames (none when negative) or a quit; returns the number of frames run.
long RunFrames(World& world, Backend& backend, long maxFrames);

}  // namespace engine

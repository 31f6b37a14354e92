/*
 * Drives the frame loop: each pass polls the back end, passes on pause and resume, prepares Input,
 * steps the world and presents it.
 */
#include "engine/platform/Backend.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"

namespace engine {

long RunFrames(World& world, Backend& backend, long maxFrames) {
  long frame = 0;
  while (maxFrames < 0 || frame < maxFrames) {
    ++frame;
    const PlatformEvents events = backend.Poll(frame);
    if (events.pause) world.BroadcastAppPause(true);
    if (events.resume) world.BroadcastAppPause(false);
    Input::SetScreenSize(backend.screenSize());
    Input::BeginFrame();
    world.Step(backend.FrameDelta());
    backend.Present(world, frame);
    // Tested last, so the frame that asks to quit is still stepped and presented.
    if (events.quit || Application::quitRequested()) break;
  }
  world.BroadcastAppQuit();
  return frame;
}

}  // namespace engine
